/*
 * Takes a picture of the desktop, lets the user mark a part of it with the mouse, and writes that
 * part to a file. CaptureScreen puts the picture into FormScreenCapture, which the scroll bars
 * move about inside the viewport Picture1. Pressing and dragging shape the rectangle, and
 * releasing the button copies what lies under it to Picture2. Save works from Picture2 alone, so a
 * rectangle counts only once the button has been released.
 */
#include "profiles/capture/capture_screen.h"

#include <QScopeGuard>

#include "platform/forms/pictures.h"
#include "platform/forms/waiting.h"
#include "platform/system/desktop.h"

namespace lumivar {
namespace {

constexpr Colour32 kViewportColour = 0x404000;  // dark teal
constexpr float kSecondsToLeaveTheScreen = 0.3f;
constexpr int kLeftButton = 1;

// Rectangles are kept in logical pixels, so mouse positions are converted here before they are
// used.
QPoint PlaceOf(const Mouse& mouse) { return {Pixels(qRound(mouse.x)), Pixels(qRound(mouse.y))}; }

QImage GrabScreenBehind(QWidget& window) {
  // A maximised window comes back maximised: a capture should not leave the user rearranging.
  const Qt::WindowStates before = window.windowState();
  // The window has to be off the screen before the grab, or it would cover what the user wants to
  // capture.
  window.showMinimized();
  // Runs on every way out, also when the grab throws. The returned image is made before the guard
  // fires, so the window comes back only after the picture is taken.
  const auto come_back = qScopeGuard([&] {
    window.setWindowState(before & ~Qt::WindowMinimized);
    window.show();
    window.activateWindow();
  });
  Pause(kSecondsToLeaveTheScreen);
  return GrabScreen(window.screen());
}

}  // namespace

Form49::Form49(QString file, std::function<void()> on_saved)
    : Form("Form49", "Capture picture"), file_(std::move(file)), on_saved_(std::move(on_saved)) {
  Picture1.Add(Command1, kCapture, "Capture Screen", "camera-photo");
  Add(Command1, kBack, "Back", icons::kReturn);
  PlaceControls();
  Picture1.SetBackColor(kViewportColour);
  FormScreenCapture.SetVisible(false);
  Command2.SetToolTipText(Translate("To the top left corner"));
  Check1.SetToolTipText(Translate("Keeps the rectangle square"));
  hint_.SetForeColor(colours::kMuted);
  hint_.setWordWrap(true);

  Command1[kCapture].Click += [this] { CaptureScreen(); };
  FormScreenCapture.MouseDown += [this](Mouse& mouse) { StartRectangle(mouse); };
  FormScreenCapture.MouseMove += [this](Mouse& mouse) { DragRectangle(mouse); };
  // A click without a drag leaves an empty rectangle, for which MarkedPart gives a null image;
  // that also clears an earlier Picture2.
  FormScreenCapture.MouseUp += [this](Mouse&) { Picture2 = FormScreenCapture.MarkedPart(); };
  HScroll1.Change += [this] { ScrollPicture(); };
  VScroll1.Change += [this] { ScrollPicture(); };
  Command2.Click += [this] {
    HScroll1.SetValue(0);
    VScroll1.SetValue(0);
  };
  Command3.Click += [this] { Save(); };
  Command1[kBack].Click += [this] { Unload(); };
}

void Form49::PlaceControls() {
  SetClientSize(14895, 10245);
  Move(0, 0);
  Picture1.Place(0, 0, 14520, 8880);
  Command1[kCapture].Place(6240, 3840, 2055, 735);
  Command1[kCapture].lower();  // behind the picture, once there is one
  VScroll1.Place(14520, 0, 375, 8880);
  HScroll1.Place(0, 8880, 14520, 375);
  Command2.Place(14520, 8880, 375, 375);
  Command3.Place(120, 9360, 2055, 735);
  Check1.Place(4680, 9480, 1200, 495);
  hint_.Place(6000, 9480, 6600, 495);
  Command1[kBack].Place(12720, 9360, 2055, 735);
}

void Form49::CaptureScreen() {
  const QImage screen = GrabScreenBehind(*window());
  if (screen.isNull()) throw Error("This desktop does not allow taking a picture of the screen.");
  FormScreenCapture.SetPicture(screen);
  FormScreenCapture.SetVisible(true);
  // The range is the part of the picture that the viewport cannot show, in twips; ScrollPicture
  // turns the value back into pixels.
  HScroll1.SetMax(Twips(FormScreenCapture.width() - Picture1.width()));
  VScroll1.SetMax(Twips(FormScreenCapture.height() - Picture1.height()));
  hint_.SetCaption(Translate("Drag over the part that you want to save."));
  hint_.SetBold(false);
}

void Form49::ScrollPicture() {
  // Scrolling right or down moves the picture left or up, hence the minus signs.
  FormScreenCapture.move(-Pixels(HScroll1.Value()), -Pixels(VScroll1.Value()));
}

void Form49::StartRectangle(const Mouse& mouse) {
  // The start becomes the top left corner, and DragRectangle measures each extent from it.
  FormScreenCapture.SetRectangle({PlaceOf(mouse), QSize(0, 0)});
}

void Form49::DragRectangle(const Mouse& mouse) {
  if (mouse.button != kLeftButton) return;
  QRect rectangle = FormScreenCapture.Rectangle();
  QPoint extent = PlaceOf(mouse) - rectangle.topLeft();
  // The longer side wins: an extent of 30 by 50 becomes 50 by 50, and -10 by 40 becomes 40 by 40.
  if (Check1.Ticked()) extent.rx() = extent.ry() = std::max(extent.x(), extent.y());
  // The rectangle grows only to the right of and below its start.
  if (extent.x() >= 0) rectangle.setWidth(extent.x());
  // Each side is tested on its own: at -10 by 40 without the tick, the width stays as it was and
  // the height becomes 40.
  if (extent.y() >= 0) rectangle.setHeight(extent.y());
  FormScreenCapture.SetRectangle(rectangle);
}

void Form49::Save() {
  if (Picture2.isNull()) {
    // A blank picture must not replace the one that is there; the user is told what is missing.
    hint_.SetCaption(
        FormScreenCapture.Visible()
            ? Translate("Nothing is marked yet. Drag over the part that you want to save.")
            : Translate("Press Capture Screen first."));
    hint_.SetBold(true);
    return;
  }
  // The callback comes last, when the file has been written; an exception from the writing leaves
  // the form open and the callback uncalled.
  SavePicture(Picture2, file_);
  Unload();
  on_saved_();
}

}  // namespace lumivar
