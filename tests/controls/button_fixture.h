/*
 * Gives tests of drawn buttons a real window, a real pointer and a record of events. The
 * constructor shows the window and connects the button's events to a list; mouse helpers act at
 * the pointer's place, so MoveTo comes before a press, and Events hands over the list and empties
 * it. Program starts become entries in the same list. Shown, At and Where read the painted result.
 */
#pragma once

#include <QTest>
#include <QWindow>

#include "controls/drawn_button.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "platform/system/desktop.h"
#include "support/screen_test.h"

namespace lumivar::test {

/// A button between two text boxes in a window of its own. Input goes in through the window and
/// the pointer really moves, so Qt's own focus, grab and double-click handling take part.
template <std::derived_from<DrawnButton> Button>
class ButtonFixture : public SuiteTest {
 protected:
  struct Screen : Form {
    Screen() : Form("Screen", {}, Kind::kOwnWindow) {}
    TextBox& before = Add<TextBox>("before");
    Button& button = Add<Button>("Button1");
    TextBox& after = Add<TextBox>("after");
  };

  static constexpr QPoint kInside{20, 20};
  // To the right of the 120-pixel-wide button but still within the window.
  static constexpr QPoint kOutside{220, 20};
  static constexpr Colour32 kRed = 0x0000FF;

  ButtonFixture() {
    screen.resize(300, 220);
    screen.before.setGeometry(10, 5, 100, 22);
    button.setGeometry(10, 40, 120, 40);
    screen.after.setGeometry(10, 190, 100, 22);
    screen.Show();
    screen.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    MoveTo(kOutside);

    button.Click += [this] { events_ << "Click"; };
    button.MouseDown += [this](Mouse&) { events_ << "Down"; };
    button.MouseUp += [this](Mouse&) { events_ << "Up"; };
    // The replaced calls find every command, note the arguments of a start and report success, so
    // no program runs.
    TheDesktop().find_command = [](const QString& command) { return "/bin/" + command; };
    TheDesktop().start_program = [this](const QString&, const QStringList& arguments) {
      events_ << arguments;
      return true;
    };
  }

  ~ButtonFixture() override {
    // The screen goes first, deferred deletions included, because its handlers refer to this
    // fixture; only then is the copied desktop put back.
    Form::UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TheDesktop() = desktop_;
  }

  void Note(const QString& event) { events_ << event; }
  /// What has happened since the last call.
  std::string Events() { return std::exchange(events_, {}).join(' ').toStdString(); }

  /// Places are in the button's pixels.
  void MoveTo(QPoint place) {
    QCursor::setPos(button.mapToGlobal(place));
    LetHoverTimerRun();
  }
  void LetHoverTimerRun() {
    QTest::qWait(25);
    QCoreApplication::processEvents();
  }
  void Press(Qt::MouseButton which = Qt::LeftButton, Qt::KeyboardModifiers held = {}) {
    QTest::mousePress(Window(), which, held, Pointer());
  }
  void Release(Qt::MouseButton which = Qt::LeftButton) {
    QTest::mouseRelease(Window(), which, {}, Pointer());
  }
  void Click(Qt::MouseButton which = Qt::LeftButton) {
    Press(which);
    Release(which);
  }
  void DoubleClick() { QTest::mouseDClick(Window(), Qt::LeftButton, {}, Pointer()); }
  void KeyDown(Qt::Key key) { QTest::keyPress(Window(), key); }
  void KeyUp(Qt::Key key) { QTest::keyRelease(Window(), key); }
  void Type(Qt::Key key) { QTest::keyClick(Window(), key); }
  void RepeatHeldKey(Qt::Key key) {
    // Sends the release and the press that a held key produces, both flagged as repeats. They go
    // straight to the button, unlike the other key input, which goes to the window.
    for (const bool press : {false, true}) QTest::simulateEvent(&button, press, key, {}, {}, true);
  }

  QImage Shown() { return screen.grab(button.geometry()).toImage(); }
  /// As 0x00BBGGRR, with a system colour resolved.
  static Colour32 Plain(const QColor& c) { return c.red() | c.green() << 8 | c.blue() << 16; }
  static Colour32 Plain(Colour32 colour) { return Plain(ToQColor(colour)); }
  Colour32 At(int x, int y) { return Plain(Shown().pixelColor(x, y)); }

  /// The smallest rectangle around the pixels of this colour.
  QRect Where(Colour32 colour) {
    // One picture serves all the pixels, while At would take a new one each time. Without a match
    // the rectangle stays null; matches at (3, 4) and (7, 9) alone give one of 5 by 6.
    const QImage shown = Shown();
    QRect found;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (Plain(shown.pixelColor(x, y)) == Plain(colour)) found |= QRect(x, y, 1, 1);
      }
    }
    return found;
  }

  static QPixmap Square(int size, Colour32 colour = kRed) {
    QPixmap square(size, size);
    square.fill(ToQColor(colour));
    return square;
  }

  Screen& screen = Load<Screen>();
  // Must follow screen, which it refers into, because members are initialised in the order of
  // their declaration.
  Button& button = screen.button;

 private:
  QWindow* Window() { return screen.windowHandle(); }
  QPoint Pointer() { return screen.mapFromGlobal(QCursor::pos()); }

  QStringList events_;
  // Copied before the constructor's body replaces the desktop's calls, so the destructor has the
  // former ones to restore.
  Desktop desktop_ = TheDesktop();
};

}  // namespace lumivar::test
