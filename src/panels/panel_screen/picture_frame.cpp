/*
 * Shows the picture file of one panel and lets the user replace, capture or delete it. Paste,
 * delete and file choice work directly on the path made from panel_id_, then call ShowPicture to
 * read the result back from disk. A file from the browser goes through a preview first: choosing
 * it loads Image2, and TakeChosenFile copies the file only if that preview holds a picture.
 */
#include "panels/panel_screen/picture_frame.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "platform/forms/pictures.h"
#include "platform/system/files.h"
#include "profiles/capture/capture_screen.h"

namespace lumivar {
namespace {

constexpr uint8_t kCalledByPanelScreen = 14;
// At 15 twips to the pixel, 615 / 15 = 41.
constexpr int kButtonSize = 41;  // 615 twips
constexpr QSize kPictureSize(Pixels(2295), Pixels(3135));
// About: the preview takes what room the browser leaves it.
constexpr QSize kPreviewSize(Pixels(3015), Pixels(3255));

}  // namespace

// The id is padded with zeros to five digits: panel 42 has the file 00042.bmp.
QString PanelPicture(int panel_id) {
  return DataFolder() + "/panel/" + Format(panel_id, "00000") + ".bmp";
}

PanelPictureFrame::PanelPictureFrame(Form& screen) : Frame("~Eikona"), screen_(screen) {
  Image1.SetStretch(true);
  Image1.SetBackColor(colours::kWindow);
  Image1.setFrameShape(QFrame::StyledPanel);
  Image2.SetStretch(true);
  Image2.SetBackColor(colours::kWindow);
  Image2.setFrameShape(QFrame::StyledPanel);
  // In the picture's place while there is none.
  no_picture_.SetForeColor(colours::kOutline);
  no_picture_.SetBackColor(colours::kWindow);
  no_picture_.setFrameShape(QFrame::StyledPanel);
  no_picture_.setAlignment(Qt::AlignCenter);
  QFont large = no_picture_.font();
  large.setPixelSize(64);
  no_picture_.setFont(large);
  Command12.SetToolTipText("Capture");
  Command15.SetToolTipText("File");
  Command16.SetToolTipText("Paste");
  Command9.SetToolTipText("Delete");
  Command8.SetToolTipText("Take the chosen file as the panel's picture");
  Command14.SetToolTipText("Close the file list");
  Command10.SetToolTipText("To the data folder");

  const auto button = [](CommandButton& command) {
    return Height(Width(command, kButtonSize), kButtonSize);
  };
  Frame7.Lay(Row({Column({Drive1, Grow(Dir1)}), Column({Grow(File1), Grow(Image2)}),
                  Column({button(Command8), button(Command14), button(Command10), Stretch()})}));
  Frame7.SetVisible(false);
  // Image1 and the "X" label share one place, and ShowPicture decides which of them is seen.
  Lay(Row({Height(Width(Stack({Image1, no_picture_}), kPictureSize.width()), kPictureSize.height()),
           Column({button(Command12), button(Command15), button(Command16), Gap(30),
                   button(Command9), Stretch()}),
           Grow(Frame7, 3)}));

  Browse(Drive1, Dir1, File1);
  // The preview must belong to the file chosen in File1, since TakeChosenFile judges that file by
  // it. A change of folder or of the file list therefore empties it, or an old picture would vouch
  // for another file.
  Dir1.Change += [this] { Image2.SetPicture({}); };
  File1.Click += [this] { PreviewChosenFile(); };
  File1.Change += [this] { Image2.SetPicture({}); };
  Command8.Click += [this] { TakeChosenFile(); };
  Command14.Click += [this] { Frame7.SetVisible(false); };
  Command10.Click += [this] { Dir1.SetPath(DataFolder()); };
  Command15.Click += [this] { Frame7.SetVisible(true); };
  Command16.Click += [this] { PasteFromClipboard(); };
  Command9.Click += [this] { DeletePicture(); };
  Command12.Click += [this] { CapturePicture(); };
}

void PanelPictureFrame::ShowPictureOf(int panel_id) {
  panel_id_ = panel_id;
  ShowPicture();
}

void PanelPictureFrame::Toggle() {
  SetVisible(!Visible());
  if (Visible()) Dir1.SetPath(QDir::rootPath());
}

void PanelPictureFrame::ShowPicture() {
  Image1.SetPicture(panel_id_ == 0 ? QPixmap()
                                   : LoadPicture(PanelPicture(panel_id_), kPictureSize));
  // A null picture, as for panel 0, gives way to the "X".
  Image1.SetVisible(!Image1.Picture().isNull());
  no_picture_.SetVisible(!Image1.Visible());
}

void PanelPictureFrame::PasteFromClipboard() {
  const QImage pasted = QGuiApplication::clipboard()->image();
  // The clipboard gives a null image when it holds something else, such as text; the panel then
  // keeps the picture it has.
  if (panel_id_ == 0 || pasted.isNull()) return;
  SavePicture(pasted, PanelPicture(panel_id_));
  ShowPicture();
}

void PanelPictureFrame::DeletePicture() {
  if (panel_id_ == 0 || Image1.Picture().isNull()) return;
  if (!Confirm(Translate("diagrafi"), Translate("Prosoxi"))) return;
  const QString file = ResolvePath(PanelPicture(panel_id_));
  // QFile::remove also fails for a missing file, so the test for existence comes first: a file
  // already gone counts as deleted. On a real failure the throw skips ShowPicture, and the picture
  // stays on show like its file.
  if (QFile::exists(file) && !QFile::remove(file)) {
    throw Error("The file %1 could not be deleted.", {PanelPicture(panel_id_)});
  }
  ShowPicture();
}

void PanelPictureFrame::CapturePicture() {
  if (panel_id_ == 0) return;
  // Set before Form49 opens, so that the value is in place when that screen starts.
  PictureCaptureCaller = kCalledByPanelScreen;
  // The path is fixed now, but the callback shows whatever panel_id_ holds when it runs. The two
  // agree because the panel screen is disabled during the capture.
  screen_.Open<Form49>(PanelPicture(panel_id_), [this] { ShowPicture(); });
}

void PanelPictureFrame::PreviewChosenFile() {
  // Emptied first, so that a lost selection or an error while loading leaves no earlier picture
  // behind.
  Image2.SetPicture({});
  if (File1.HasSelection()) Image2.SetPicture(LoadPicture(File1.FilePath(), kPreviewSize));
}

// Needs PreviewChosenFile to have run for the current choice. The tests come before the write, so
// a file that is turned down leaves the panel's picture as it was.
void PanelPictureFrame::TakeChosenFile() {
  if (panel_id_ == 0 || !File1.HasSelection()) return;
  // A file that shows no picture is passed over, but a picture too large to show is worth a word.
  if (Image2.Picture().isNull()) return RefuseTooLargePicture(File1.FilePath(), kPreviewSize);
  // Unchanged, whatever its kind: readers go by the content, not by the name.
  WriteFile(PanelPicture(panel_id_), ReadFile(File1.FilePath()));
  // Read again from the panel's own file, as the preview was loaded for a box of another size.
  ShowPicture();
}

}  // namespace lumivar
