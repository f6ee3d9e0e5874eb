#pragma once

#include "core/screen.h"
#include "platform/forms/file_lists.h"

namespace lumivar {

/// The file of a panel's picture. Its name alone ties it to the panel; deleting the panel leaves
/// it.
QString PanelPicture(int panel_id);

/// Shows a panel's picture, and replaces it from the clipboard, from a file chosen in the browser
/// that it holds, or by a capture of the screen; or deletes it. Each change is written at once,
/// whether or not the panel is saved afterwards.
class PanelPictureFrame : public Frame {
 public:
  /// `screen` is disabled while a capture is made.
  explicit PanelPictureFrame(Form& screen);

  /// Of the panel in the edit frame; 0 for none, which makes every action do nothing.
  void ShowPictureOf(int panel_id);
  /// Opens or closes the frame. Opening it puts the browser at the root.
  void Toggle();

 private:
  void ShowPicture();
  void PasteFromClipboard();
  void DeletePicture();
  void CapturePicture();
  void PreviewChosenFile();
  void TakeChosenFile();

  ImageBox& Image1 = Add<ImageBox>("Image1");  // the panel's picture
  Label& no_picture_ = Add<Label>("Label1(10)", "X");
  CommandButton& Command12 = Add<CommandButton>("Command12", QString(), "camera-photo");
  CommandButton& Command15 = Add<CommandButton>("Command15", QString(), "document-open");
  CommandButton& Command16 = Add<CommandButton>("Command16", QString(), "edit-paste");
  CommandButton& Command9 = Add<CommandButton>("Command9", QString(), icons::kDelete);

  Frame& Frame7 = Add<Frame>("Frame7");  // the file browser
  DriveList& Drive1 = Add<DriveList>("Drive1");
  FolderList& Dir1 = Add<FolderList>("Dir1");
  /// Windows metafiles are listed, as the suite's other programs may leave them, but this program
  /// cannot read them, so it shows no preview and takes none.
  FileList& File1 = Add<FileList>("File1", "*.bmp;*.jpg;*.gif;*.wmf;*.emf");
  ImageBox& Image2 = Add<ImageBox>("Image2");  // the chosen file
  CommandButton& Command8 = Add<CommandButton>("Command8", QString(), icons::kOk);
  CommandButton& Command14 = Add<CommandButton>("Command14", QString(), "window-close");
  CommandButton& Command10 = Add<CommandButton>("Command10", QString(), "go-home");

  Form& screen_;
  int panel_id_ = 0;
};

}  // namespace lumivar
