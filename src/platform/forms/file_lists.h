#pragma once

#include "platform/forms/lists.h"

// The three lists of a file browser that is built into a screen. Browse joins them.

namespace lumivar {

/// The root folder and the disks and shares that are mounted.
class DriveList : public ComboBox {
 public:
  DriveList();

  /// The folder at which the selected drive begins.
  QString Drive() const { return Text(); }
  void ShowDriveOf(const QString& folder);
};

/// The open folder below those that hold it, and its sub-folders. A double click or Enter opens
/// one. It starts in the current folder.
class FolderList : public ListBox {
 public:
  FolderList();

  /// Another folder has been opened.
  Event<> Change;

  const QString& Path() const { return path_; }
  /// Does nothing when there is no such folder.
  void SetPath(const QString& folder);

 private:
  void Fill();
  void AddFolder(const QString& path, const QString& name, int depth, const QIcon& icon);

  QString path_;
  QStringList paths_;  // of the entries
};

/// The files of a folder that match a pattern such as "*.bmp;*.jpg"; "*.*" matches every file.
class FileList : public ListBox {
 public:
  explicit FileList(QString pattern) : pattern_(std::move(pattern)) {}

  /// The list has been filled anew, and nothing is selected.
  Event<> Change;

  void SetPath(const QString& folder);
  void SetPattern(const QString& pattern);
  /// Of the selected file; empty when there is none.
  QString FileName() const { return Text(); }
  QString FilePath() const;

 private:
  void Fill();

  QString folder_;
  QString pattern_;
};

/// From now on the chosen drive opens in `folders`, and `files` lists the open folder.
void Browse(DriveList& drives, FolderList& folders, FileList& files);

}  // namespace lumivar
