#pragma once

#include "core/screen.h"
#include "platform/forms/scroll_bar.h"
#include "profiles/capture/captured_picture.h"

namespace lumivar {

/// Takes a picture of what lies behind the program on the desktop, and saves the part of it that
/// the user marks with the mouse:
///
///     Open<Form49>(drawing_file, [this] { ShowDrawing(); });
class Form49 : public Form {
 public:
  /// `file` gets bitmap data, whatever its extension. `on_saved` runs once it has been written.
  Form49(QString file, std::function<void()> on_saved);

 private:
  void PlaceControls();
  void CaptureScreen();
  void ScrollPicture();
  void StartRectangle(const Mouse& mouse);
  void DragRectangle(const Mouse& mouse);
  void Save();

  Panel& Picture1 = Add<Panel>("Picture1");  // the viewport
  CapturedPicture& FormScreenCapture = Picture1.Add<CapturedPicture>("FormScreenCapture");
  static constexpr int kSmallStep = 100, kLargeStep = 1000;  // twips
  ScrollBar& HScroll1 = Add<ScrollBar>("HScroll1", Qt::Horizontal, kSmallStep, kLargeStep);
  ScrollBar& VScroll1 = Add<ScrollBar>("VScroll1", Qt::Vertical, kSmallStep, kLargeStep);
  CommandButton& Command2 = Add<CommandButton>("Command2");  // back to the top left corner

  enum { kCapture = 1, kBack = 4 };
  ControlArray<CommandButton> Command1{"Command1"};
  CommandButton& Command3 = Add<CommandButton>("Command3", "Save Picture", icons::kSave);
  CheckBox& Check1 = Add<CheckBox>("Check1", "Box");  // keeps the rectangle square
  Label& hint_ = Add<Label>("Hint");

  QImage Picture2;  // the marked part; null while nothing is marked
  const QString file_;
  const std::function<void()> on_saved_;
};

}  // namespace lumivar
