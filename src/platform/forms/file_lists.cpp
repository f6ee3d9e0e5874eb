/*
 * Fills the lists of drives, folders and files and keeps them in step. The open folder is held by
 * FolderList: its SetPath refills the list and raises Change, on which Browse's handler selects
 * the drive and refills the files. A chosen drive takes the same way, through FolderList::SetPath.
 */
#include "platform/forms/file_lists.h"

#include <QDir>
#include <QRegularExpression>
#include <QStorageInfo>

#include "platform/forms/pictures.h"
#include "platform/system/files.h"

namespace lumivar {
namespace {

constexpr int kIconSize = 16;
constexpr int kBlanksPerLevel = 3;

QStringList DriveRoots() {
  // Drops /run/user/1000 but keeps /run/media/disk, and keeps /variant, since a name must end at a
  // slash or at the end.
  static const QRegularExpression kOfTheSystem("^/(boot|dev|proc|snap|sys|var|run(?!/media))(/|$)");
  QStringList roots = {QDir::rootPath()};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString root = volume.rootPath();
    if (!root.contains(kOfTheSystem) && QFileInfo(root).isDir()) roots << root;
  }
  roots.removeDuplicates();
  // Puts a mount point after the one that holds it, as ShowDriveOf needs.
  roots.sort();
  return roots;
}

}  // namespace

DriveList::DriveList() {
  for (const QString& root : DriveRoots()) {
    AddItem(root);
    setItemIcon(ListCount() - 1, NamedPicture("drive-harddisk", kIconSize));
  }
}

// The added slashes make whole names match: /mnt/usb2 is not taken to lie in /mnt/usb. Entry 0 is
// the fallback and is not compared, since "/" with a slash added would match nothing.
void DriveList::ShowDriveOf(const QString& folder) {
  int index = ListCount() - 1;  // from the end, since a drive comes after the one it is mounted in
  while (index > 0 && !(folder + '/').startsWith(List(index) + '/')) --index;
  SetListIndex(index);
}

FolderList::FolderList() {
  const auto open_selected = [this] {
    if (HasSelection()) SetPath(paths_.value(ListIndex()));
  };
  DblClick += open_selected;
  KeyDown += [open_selected](Key& key) {
    if (key.code == Qt::Key_Return) open_selected();
  };
  SetPath(QDir::currentPath());
}

void FolderList::SetPath(const QString& folder) {
  const QFileInfo found(ResolvePath(folder));
  const QString path = QDir::cleanPath(found.absoluteFilePath());
  // Returning for the folder already open spares a refill and a Change.
  if (!found.isDir() || path == path_) return;
  path_ = path;
  Fill();
  Raise(Change);
}

// For /home/work the rows "/", "home" and "work" get depths 0 to 2 and leave depth at 3, which its
// sub-folders share; row 2, the open folder, is then selected.
void FolderList::Fill() {
  const QIcon open = NamedPicture("document-open-folder", kIconSize);
  const QIcon closed = NamedPicture("folder", kIconSize);
  Clear();
  paths_.clear();

  int depth = 0;
  AddFolder(QDir::rootPath(), QDir::rootPath(), depth++, open);
  for (const QString& name : path_.split('/', Qt::SkipEmptyParts)) {
    AddFolder(QDir(paths_.last()).filePath(name), name, depth++, open);
  }
  const QDir folder(path_);
  for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    AddFolder(folder.filePath(name), name, depth, closed);
  }
  SetListIndex(depth - 1);
}

// Each entry needs its path at the same index, since a double click looks it up by ListIndex.
void FolderList::AddFolder(const QString& path, const QString& name, int depth, const QIcon& icon) {
  paths_ << path;
  const Entry entry = {QString(depth * kBlanksPerLevel, ' ') + name, 0, icon};
  AddItems({&entry, 1});
}

void FileList::SetPath(const QString& folder) {
  folder_ = folder;
  Fill();
}

void FileList::SetPattern(const QString& pattern) {
  pattern_ = pattern;
  Fill();
}

QString FileList::FilePath() const {
  return HasSelection() ? QDir(folder_).filePath(FileName()) : QString();
}

void FileList::Fill() {
  Clear();
  // Without patterns QDir lists every file; "*.*" itself would leave out names without a dot, such
  // as README.
  const QStringList patterns = pattern_ == "*.*" ? QStringList() : pattern_.split(';');
  for (const QString& name : QDir(folder_).entryList(patterns, QDir::Files)) AddItem(name);
  Raise(Change);
}

// The handlers keep references to the lists, so all three must live as long as these events can be
// raised.
void Browse(DriveList& drives, FolderList& folders, FileList& files) {
  const auto follow = [&] {
    drives.ShowDriveOf(folders.Path());
    files.SetPath(folders.Path());
  };
  drives.Chosen += [&] { folders.SetPath(drives.Drive()); };
  folders.Change += follow;
  // FolderList opened its first folder in its constructor, before this handler was connected.
  follow();
}

}  // namespace lumivar
