#pragma once

#include "core/screen.h"

namespace lumivar {

/// The file of a profile's drawing. Its name alone ties it to the profile.
QString ProfileDrawing(int profile_id);

/// Shows a profile's drawing, and replaces it by a chosen file or a capture of the screen. The file
/// is written at once, whether or not the profile is saved afterwards.
class DrawingFrame : public Frame {
 public:
  explicit DrawingFrame(Form& editor);

  void ShowDrawingOf(int profile_id);

 private:
  void ChooseProfilePicture();
  void CaptureDrawing();
  /// Refuses for a profile that has no `ID` yet.
  QString DrawingToReplace() const;

  Label& heading_ = Add<Label>("Label1(4)", "~sxima");  // a click is one on Command16
  ImageBox& Image1 = Add<ImageBox>("Image1");
  XPButton& Command16 = Add<XPButton>("Command16", "~Sxima", "document-open", 16);
  XPButton& Command15 = Add<XPButton>("Command15", "Capture", "camera-photo", 16);

  Form& editor_;
  int profile_id_ = 0;
  QString LastPictureFolder = DataFolder();
};

}  // namespace lumivar
