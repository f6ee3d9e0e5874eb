/*
 * Tests the screen that saves a part of the desktop, using a generated image in place of a real
 * grab. The fixture replaces the desktop's grab, opens Form49 over a file that already holds text,
 * and sends mouse events to the picture by hand. A saving test captures, drags and saves in that
 * order, then compares the file with a copy() of the same image. The image, the file and the save
 * count are members, so tests can change the image between steps and tell a save from a refusal.
 */
#include "profiles/capture/capture_screen.h"

#include "platform/forms/pictures.h"
#include "platform/system/files.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

/// A screen on which every pixel's colour tells its place.
QImage NumberedScreen() {
  QImage screen(1600, 1000, QImage::Format_RGB32);
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      // x / 256 stays below 7 and y / 256 below 4, so blue holds both without overlap: (1400, 800)
      // gets red 120, green 32 and blue 5 * 16 + 3 = 83.
      screen.setPixel(x, y, qRgb(x % 256, y % 256, x / 256 * 16 + y / 256));
    }
  }
  return screen;
}

class CaptureScreen : public ScreenTest {
 protected:
  CaptureScreen() {
    WriteFile(file, "earlier drawing");
    // Reads the member at the moment of the grab, so a test may swap or rescale the image after
    // construction.
    TheDesktop().grab_screen = [this](QScreen*) {
      EXPECT_TRUE(suite.MainWindow().isMinimized());
      return screen;
    };
  }

  void Open() {
    FrontScreen().Open<Form49>(file, [this] { ++saves; });
  }
  void OpenAndCapture() {
    Open();
    Click("Command1(1)");
  }
  static void Drag(const std::vector<QPoint>& way, Qt::MouseButton button = Qt::LeftButton) {
    QWidget& picture = FindWidget("FormScreenCapture");
    PressMouse(picture, way.front(), button);
    for (const QPoint place : way) {
      // A move event names no button as its cause; the held one belongs in the buttons argument.
      QMouseEvent move(QEvent::MouseMove, place, picture.mapToGlobal(place), {}, button, {});
      QApplication::sendEvent(&picture, &move);
    }
    ReleaseMouse(picture, way.back(), button);
  }
  QImage SaveAndRead() const {
    Click("Command3");
    return LoadPicture(file, screen.size()).toImage();
  }

  const QString file = DataFolder() + "/ppic/PlomrasProf/00012.JPG";
  QImage screen = NumberedScreen();
  int saves = 0;
};

TEST_F(CaptureScreen, SavesTheMarkedPartOfTheScrolledPictureAsABitmap) {
  OpenAndCapture();
  EXPECT_FALSE(suite.MainWindow().isMinimized());
  // The value lies far beyond the range, so the bar stops at its end.
  Find<ScrollBar>("HScroll1").SetValue(100000);
  Find<ScrollBar>("VScroll1").SetValue(100000);
  EXPECT_EQ(FindWidget("FormScreenCapture").pos(), QPoint(968 - 1600, 592 - 1000));
  Drag({{1400, 800}, {1520, 890}});
  Click("Command2");
  EXPECT_EQ(FindWidget("FormScreenCapture").pos(), QPoint(0, 0));

  EXPECT_EQ(SaveAndRead(), screen.copy(1400, 800, 120, 90));
  EXPECT_TRUE(ReadFile(file).startsWith("BM"));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
}

TEST_F(CaptureScreen, TheMainWindowComesBackAsItWas) {
  for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowNoState}) {
    suite.MainWindow().setWindowState(state);
    OpenAndCapture();
    EXPECT_EQ(suite.MainWindow().windowState(), state);
    Click("Command1(4)");
  }
}

TEST_F(CaptureScreen, TheRectangleGrowsRightAndDownAndBoxKeepsItSquare) {
  OpenAndCapture();
  // The last point lies left of the start: the width of 50 from the second point stays, while the
  // height grows to 170 - 100 = 70.
  Drag({{100, 100}, {150, 130}, {60, 170}});
  EXPECT_EQ(SaveAndRead(), screen.copy(100, 100, 50, 70));

  OpenAndCapture();
  Click("Check1");
  Drag({{100, 100}, {60, 140}});
  EXPECT_EQ(SaveAndRead(), screen.copy(100, 100, 40, 40));
}

TEST_F(CaptureScreen, KeepsTheResolutionOfADenseScreenAndStopsAtItsEdge) {
  screen.setDevicePixelRatio(2);
  OpenAndCapture();
  // At a ratio of 2 the picture is 800 by 500 units, so the drag ends at x = 800. Its 100 by 50
  // units are 200 by 100 pixels from (1400, 200).
  Drag({{700, 100}, {900, 150}});
  screen.setDevicePixelRatio(1);
  EXPECT_EQ(SaveAndRead(), screen.copy(1400, 200, 200, 100));
}

TEST_F(CaptureScreen, WritesNothingWithoutAMarkedRectangleAndSaysWhatIsMissing) {
  Open();
  Click("Command3");
  EXPECT_EQ(TextOf("Hint"), "Press «Capture Screen» first.");
  Click("Command1(1)");
  EXPECT_EQ(TextOf("Hint"), "Drag over the part that you want to save.");
  Click("Command3");
  EXPECT_TRUE(TextOf("Hint").startsWith("Nothing is marked yet."));
  // A drag straight down has no width and so marks nothing.
  Drag({{100, 100}, {100, 200}});
  Click("Command3");
  Drag({{100, 100}, {200, 200}});
  // The right button marks nothing, and after it the mark of the left drag no longer counts
  // either.
  Drag({{300, 300}, {400, 400}}, Qt::RightButton);
  Click("Command3");
  Click("Command1(4)");
  EXPECT_EQ(ReadFile(file), "earlier drawing");
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
}

TEST_F(CaptureScreen, SaysWhenTheGrabOrTheSaveFailsAndStaysOpen) {
  const QImage allowed = std::exchange(screen, {});
  ExpectMessage("does not allow");
  OpenAndCapture();
  EXPECT_FALSE(suite.MainWindow().isMinimized());

  screen = allowed;
  Click("Command1(1)");
  Drag({{100, 100}, {200, 200}});
  // Without its folder the file cannot be written, although the capture and the mark are good.
  QDir(DataFolder() + "/ppic").removeRecursively();
  ExpectMessage("could not be written");
  Click("Command3");
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(FrontScreen().objectName(), "Form49");
}

}  // namespace
}  // namespace lumivar::test
