/*
 * Checks how an XPButton answers mouse, keyboard, focus and property changes, through sampled
 * pixels and a log of raised events. The fixture makes the face white, so that the hot ring and
 * the pressed shade can each be told from one pixel. Hover is also watched by a timer, which tests
 * run with LetHoverTimerRun where no mouse move would tell the button. Events empties the log it
 * returns, so each expected string starts where the last read ended.
 */
#include "controls/xp_button.h"

#include <QTemporaryFile>

#include "controls/button_fixture.h"

namespace lumivar::test {
namespace {

constexpr Colour32 kBorder = 0x984E00;
constexpr Colour32 kHotRing = 0x89D8FD;
constexpr Colour32 kFocusRing = 0xEFC5A9;
constexpr Colour32 kWhite = 0xFFFFFF;

// Flat white at rest, so that the rings show their own colours and a pressed button is darker.
class XPButtonTest : public ButtonFixture<XPButton> {
 protected:
  XPButtonTest() {
    button.SetColorScheme(XPButton::kCustomColors);
    button.SetColorEnd(kWhite);
    button.MouseEnter += [this] { Note("Enter"); };
    button.MouseExit += [this] { Note("Exit"); };
  }
  bool LooksPressed() { return At(8, 5) != kWhite; }
  bool LooksHot() { return At(60, 2) == kHotRing; }
};

TEST_F(XPButtonTest, IsHotWhileThePointerIsOnItAndNothingCoversIt) {
  MoveTo(kInside);
  MoveTo({30, 20});
  EXPECT_TRUE(LooksHot());
  MoveTo(kOutside);
  EXPECT_FALSE(LooksHot());
  EXPECT_EQ(Events(), "Enter Exit");

  MoveTo(kInside);
  // The neighbour is laid over the resting pointer without a mouse move, so the timer has to find
  // that the button is covered and raise Exit.
  screen.after.setGeometry(10, 55, 50, 22);
  LetHoverTimerRun();
  EXPECT_FALSE(LooksHot());
  EXPECT_EQ(Events(), "Enter Exit");
}

TEST_F(XPButtonTest, ANewButtonRaisesOneExit) {
  // The timer raises Exit on the new button although no Enter came before, so a handler cannot
  // count on the two coming in pairs.
  screen.Add<XPButton>("Button2").MouseExit += [this] { Note("NewExit"); };
  LetHoverTimerRun();
  EXPECT_EQ(Events(), "NewExit");
}

TEST_F(XPButtonTest, ClicksOnALeftReleaseOverIt) {
  MoveTo(kInside);
  Press();
  EXPECT_TRUE(LooksPressed());
  Release();
  EXPECT_TRUE(LooksHot());
  EXPECT_EQ(Events(), "Enter Down Up Click");

  DoubleClick();
  EXPECT_EQ(Events(), "Down Up Click Down Up Click");

  for (const auto other : {Qt::RightButton, Qt::MiddleButton}) {
    Press(other);
    EXPECT_FALSE(LooksPressed());
    Release(other);
    EXPECT_EQ(Events(), "Down");
  }
}

TEST_F(XPButtonTest, DraggingOutLiftsItAndCancelsTheClick) {
  MoveTo(kInside);
  Press();
  MoveTo(kOutside);
  EXPECT_FALSE(LooksPressed());
  MoveTo(kInside);
  EXPECT_TRUE(LooksPressed());
  MoveTo(kOutside);
  // Reading the log discards the moves so far. The release outside then raises nothing, not even
  // Up.
  Events();
  Release();
  EXPECT_EQ(Events(), "");
}

TEST_F(XPButtonTest, SpaceClicksOnReleaseAndLeavesItDown) {
  button.SetFocus();
  Type(Qt::Key_Return);
  KeyDown(Qt::Key_Space);
  RepeatHeldKey(Qt::Key_Space);
  EXPECT_EQ(Events(), "");
  KeyUp(Qt::Key_Space);
  EXPECT_EQ(Events(), "Click");
  // The click does not lift the button: the pressed look stays until the focus leaves, as it does
  // with Tab below.
  EXPECT_TRUE(LooksPressed());
  Type(Qt::Key_Tab);
  EXPECT_TRUE(screen.after.hasFocus());
  EXPECT_FALSE(LooksPressed());
}

// The mouse that holds a button hides the hot ring; a Space release over it shows the ring on
// the pressed look, and the button stays so.
TEST_F(XPButtonTest, TheHotRingShowsOnAPressUnlessTheMouseHoldsIt) {
  button.SetFocus();
  KeyDown(Qt::Key_Space);
  const QImage pressed = Shown();
  KeyUp(Qt::Key_Space);
  MoveTo(kInside);
  Press();
  EXPECT_EQ(Shown(), pressed);
  button.SetCaption(button.Caption());  // which redraws it as hot and pressed
  EXPECT_EQ(Shown(), pressed);
  Release();
  EXPECT_TRUE(LooksHot());

  KeyDown(Qt::Key_Space);
  EXPECT_EQ(Shown(), pressed);
  KeyUp(Qt::Key_Space);
  const auto then = [&](int x, int y) { return Plain(pressed.pixelColor(x, y)); };
  // The ring is combined with the pressed shade bit by bit. On white, 0xFFFFFF & 0x89D8FD gives
  // the plain ring colour that LooksHot looks for; a darker shade gives a darker ring.
  EXPECT_EQ(At(60, 2), then(60, 2) & kHotRing);
  EXPECT_EQ(At(60, 20), then(60, 20));
  EXPECT_EQ(Events(), "Click Enter Down Up Click Click");
}

TEST_F(XPButtonTest, ArrowsMoveTheFocus) {
  for (const auto key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
    button.SetFocus();
    Type(key);
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    EXPECT_TRUE((forward ? screen.after : screen.before).hasFocus()) << key;
  }
}

TEST_F(XPButtonTest, ActsOnWhatHandlersLeaveInTheEvent) {
  // Handlers get the event by reference. A key code of 0 makes the button drop the key, so the
  // arrow does not move the focus and Space does not click. The changed mouse button likewise
  // keeps the press from counting as a left one.
  button.KeyDown += [](Key& key) { key.code = 0; };
  button.KeyUp += [](Key& key) { key.code = 0; };
  button.MouseDown += [](Mouse& mouse) { mouse.button = 2; };
  button.SetFocus();
  Type(Qt::Key_Right);
  Type(Qt::Key_Space);
  EXPECT_TRUE(button.hasFocus());
  EXPECT_EQ(Events(), "");
  MoveTo(kInside);
  Press();
  EXPECT_FALSE(LooksPressed());
  Release();
}

TEST_F(XPButtonTest, TogglesOnlyWithCheckboxBehaviour) {
  button.SetValue(true);
  EXPECT_FALSE(button.Value());

  button.SetCheckboxBehaviour(true);
  // The value has changed by the time Click is raised, so the handler sees the new state: the
  // mouse gives on, Space off, click() on again.
  button.Click += [this] { Note(button.Value() ? "on" : "off"); };
  MoveTo(kInside);
  Click();
  MoveTo(kOutside);
  EXPECT_TRUE(LooksPressed());
  const QImage checked = Shown();
  MoveTo(kInside);
  EXPECT_EQ(Shown(), checked);  // no hover look on a checked toggle
  MoveTo(kOutside);
  Type(Qt::Key_Space);
  EXPECT_FALSE(LooksPressed());
  button.click();
  EXPECT_EQ(Events(), "Enter Down Up Click on Exit Enter Exit Click off Click on");
}

TEST_F(XPButtonTest, PlaysItsSoundFileBeforeTheClick) {
  QTemporaryFile sound;
  ASSERT_TRUE(sound.open());
  button.SetSoundFile(sound.fileName());
  button.SetSoundOnClick(XPButton::kResourceSound);
  button.click();
  EXPECT_EQ(Events(), "Click");
  button.SetSoundOnClick(XPButton::kFileSound);
  button.click();
  EXPECT_EQ(Events(), sound.fileName().toStdString() + " Click");
}

TEST_F(XPButtonTest, RecoversFromItsScreenBeingDisabledUnderThePointer) {
  const QImage at_rest = Shown();
  MoveTo(kInside);
  Press();
  // Disabling the screen keeps the release from the button. No Up is logged, and the press must
  // still be forgotten before the screen is enabled again.
  screen.SetEnabled(false);
  Release();
  EXPECT_EQ(At(60, 0), 0x759797u);
  Click();
  MoveTo(kOutside);
  screen.SetEnabled(true);
  EXPECT_FALSE(LooksPressed());
  // The press moved the focus to the button, and its ring would spoil the comparison with the
  // picture at rest.
  screen.before.SetFocus();
  EXPECT_EQ(Shown(), at_rest);
  EXPECT_EQ(Events(), "Enter Down Exit");
}

TEST_F(XPButtonTest, AClickMayUnloadItsScreenAndThenShowAMessage) {
  // Unload leads to the button being destroyed, after which the reference must not be used; a
  // QPointer turns null when its object goes.
  const QPointer<XPButton> alive = &button;
  button.Click += [this] {
    screen.Unload();
    MessageBox("Closed", {});
  };
  ExpectMessage("Closed");
  MoveTo(kInside);
  Click();
  LetHoverTimerRun();
  EXPECT_FALSE(alive);
  EXPECT_EQ(Events(), "Enter Down Up Click");
}

TEST_F(XPButtonTest, DrawsGradientBorderAndFocusRing) {
  button.SetColorBegin(0x0000C8);
  button.SetColorEnd(0x000028);
  // The red falls from 200 to 40 over 40 rows, so row 9 has 200 - 10 * 4 = 160 and row 34 has 200
  // - 35 * 4 = 60.
  EXPECT_NEAR(At(60, 9), 160, 1);  // four less in each row
  EXPECT_NEAR(At(60, 34), 60, 1);
  EXPECT_EQ(Where(kBorder), QRect(0, 0, 119, 39));
  MoveTo(kInside);
  Press();
  // Half of 40 is 20. Rising to 40 over 40 rows adds 0.5 a row, so row 9 has 20 + 10 * 0.5 = 25.
  EXPECT_NEAR(At(60, 9), 25, 1);  // pressed, from half of the end colour to the end colour
  Release();
  MoveTo(kOutside);
  screen.before.SetFocus();  // which the press gave to the button

  button.SetColorScheme(XPButton::kResetColors);
  EXPECT_EQ(button.ColorScheme(), XPButton::kResetColors);
  EXPECT_EQ(button.ColorBegin(), colours::kHighlight3D);
  EXPECT_EQ(button.ColorEnd(), colours::kButtonFace);
  button.SetColorScheme(2);
  const QImage before = Shown();
  button.SetColorEnd(kWhite);
  EXPECT_EQ(Shown(), before);  // until the next redraw
  button.SetFocus();
  // The ring lies one pixel inside the border on each side: 119 - 2 = 117 and 39 - 2 = 37.
  EXPECT_EQ(Where(kFocusRing), QRect(1, 1, 117, 37));
  button.SetShowFocusRect(false);
  EXPECT_TRUE(Where(kFocusRing).isEmpty());
}

TEST_F(XPButtonTest, PlacesThePictureByItsAlignment) {
  button.SetPicture(Square(20));
  button.resize(120, 80);
  // Across, (120 - 20) / 2 = 50; down, the picture sits one row above the middle, 30 - 1 = 29.
  // Without a caption the alignment makes no difference.
  const QRect centred(50, 29, 20, 20);
  for (int alignment = 0; alignment <= XPButton::kPictureBehind; ++alignment) {
    button.SetPictureAlignment(alignment);
    EXPECT_EQ(Where(kRed), centred) << alignment;
  }

  // The picture moves aside by half of the caption and the gap.
  button.SetCaption("Ab");
  // Half of the text size plus 6 is the shift: a text of 14 by 16 gives 20 by 22 and moves the
  // picture 10 sideways, or 11 up or down.
  const QSize room = button.fontMetrics().size(0, "Ab") + QSize(6, 6);
  const std::pair<int, QPoint> moves[] = {{XPButton::kPictureLeft, {-room.width() / 2, 0}},
                                          {XPButton::kPictureRight, {room.width() / 2, 0}},
                                          {XPButton::kPictureAbove, {0, -room.height() / 2}},
                                          {XPButton::kPictureBelow, {0, room.height() / 2}}};
  for (const auto& [alignment, move] : moves) {
    button.SetPictureAlignment(alignment);
    EXPECT_LE((Where(kRed).topLeft() - centred.topLeft() - move).manhattanLength(), 1) << alignment;
  }

  const QRect at_rest = Where(kRed);
  button.SetFocus();
  KeyDown(Qt::Key_Space);
  EXPECT_EQ(Where(kRed), at_rest.translated(1, 1));
}

TEST_F(XPButtonTest, GreysThePictureWhenDisabledOrWaitingForTheHover) {
  button.SetPicture(Square(20));
  button.SetHoverEffect(true);
  // The grey is the mean of pure red's channels, 255 / 3 = 85 = 0x55.
  EXPECT_EQ(At(60, 20), 0x555555u);
  MoveTo(kInside);
  EXPECT_EQ(At(60, 20), kRed);

  button.SetColorEnd(0x2D91F5);
  button.SetEnabled(false);
  EXPECT_EQ(At(60, 20), 0x555555u);
  EXPECT_EQ(At(10, 20), 0x8EBEEEu);
  button.SetColorScheme(XPButton::kSystemColors);
  EXPECT_EQ(At(10, 20), 0xE0E7E7u);
}

TEST_F(XPButtonTest, TheClassicBevelMovesInForTheFocus) {
  button.SetStyle(XPButton::kClassic);
  button.SetColorEnd(kRed);
  EXPECT_EQ(Where(kRed), QRect(2, 2, 116, 36));
  EXPECT_EQ(At(0, 20), Plain(colours::kHighlight3D));
  EXPECT_EQ(At(1, 20), Plain(colours::kLight3D));
  EXPECT_EQ(At(118, 20), Plain(colours::kButtonShadow));
  EXPECT_EQ(At(119, 20), Plain(colours::kDarkShadow3D));

  button.SetFocus();
  // A black frame takes the outermost pixel and pushes the two pixel bevel in, so the face shrinks
  // from 116 by 36 to 114 by 34.
  EXPECT_EQ(Where(kRed), QRect(3, 3, 114, 34));
  EXPECT_EQ(Where(0), button.rect());
  EXPECT_EQ(Where(0xFFFF00), QRect(4, 4, 112, 32));  // the dots, in inverted red
}

TEST_F(XPButtonTest, ADisabledButtonGreysOnlyThePictureItHas) {
  constexpr Colour32 kGrey = 0x555555;  // the red square, greyed
  const QRect icon(50, 9, 20, 20);
  button.SetColorEnd(kRed);
  button.SetEnabled(false);
  for (const int style : {XPButton::kRounded, XPButton::kClassic}) {
    button.SetStyle(style);
    button.SetPicture(Square(20));
    EXPECT_EQ(Where(kGrey), icon) << style;
    button.SetPicture({});
    EXPECT_TRUE(Where(kGrey).isEmpty()) << style;
  }
  // The classic face is flat inside its bevel, with nothing drawn where the picture was.
  QImage inside = Shown().copy(2, 2, 116, 36);
  const QImage shown = inside;
  inside.fill(ToQColor(kRed));
  EXPECT_EQ(shown, inside);
}

TEST_F(XPButtonTest, TheRoundedOutlineFollowsEitherDimension) {
  // The sum of width and height stays 160, which must not keep the old outline.
  button.resize(100, 60);
  // The outline leaves out the last column and row, as the border does.
  EXPECT_EQ(button.mask().boundingRect(), QRect(0, 0, 99, 59));
  EXPECT_FALSE(button.mask().contains(QPoint(0, 0)));
  button.resize(100, 30);
  EXPECT_EQ(button.mask().boundingRect(), QRect(0, 0, 99, 29));

  button.SetStyle(XPButton::kClassic);
  EXPECT_TRUE(button.mask().isEmpty());
  button.SetStyle(XPButton::kRounded);
  EXPECT_EQ(button.mask().boundingRect(), QRect(0, 0, 99, 29));
}

TEST_F(XPButtonTest, ItsSizeHintFitsTheCaptionAndLessWrapsIt) {
  button.SetPicture(Square(22));
  button.SetCaption("Εταιρίες & σειρές");
  EXPECT_EQ(button.sizeHint().height(), 34);
  for (int alignment = 0; alignment <= XPButton::kPictureBehind; ++alignment) {
    button.SetPictureAlignment(alignment);
    button.resize(button.sizeHint());
    EXPECT_TRUE(button.CaptionFits()) << alignment;
  }

  button.SetPictureAlignment(XPButton::kPictureLeft);
  // The second size has the width of the first but lacks height; the third has height to spare but
  // is too narrow.
  const std::pair<QSize, bool> sizes[] = {{{115, 40}, true}, {{115, 24}, false}, {{70, 99}, false}};
  for (const auto& [size, fits] : sizes) {
    button.resize(size);
    EXPECT_EQ(button.CaptionFits(), fits) << size.width() << 'x' << size.height();
  }
}

TEST_F(XPButtonTest, StoresWhatDiffersFromTheDefaults) {
  button.SetCaption("Button1");
  button.SetPicture(Square(20));
  button.SetForeColor(kRed);
  button.SetCheckboxBehaviour(true);
  button.SetValue(true);
  PropertyBag bag;
  button.WriteProperties(bag);
  // Caption is absent because it equals the button's own name; the colour scheme and the end
  // colour come from the fixture's constructor.
  EXPECT_EQ(bag.Keys().join(' ').toStdString(),
            "Picture ForeColor ColorScheme ColorEnd CheckboxBehaviour Value");

  XPButton& copy = screen.Add<XPButton>("Button2");
  QStringList reported;
  copy.PropertyChanged += [&](const QString& name) { reported << name; };
  copy.ReadProperties(bag);
  // Reading reports 16 properties although the bag holds six.
  EXPECT_EQ(reported.size(), 16);
  EXPECT_EQ(copy.text(), "Button2");
  copy.SetCaption("Button1");
  copy.SetValue(true);
  copy.resize(button.size());
  EXPECT_EQ(copy.grab().toImage(), button.grab().toImage());

  // Names in the bag ignore case: this replaces CheckboxBehaviour, and the Value still stored as
  // true is then refused.
  bag.Write("checkboxbehaviour", false);
  XPButton plain;
  plain.ReadProperties(bag);
  EXPECT_FALSE(plain.Value());
}

}  // namespace
}  // namespace lumivar::test
