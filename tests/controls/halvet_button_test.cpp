/*
 * Drives one HalvetButton with mouse, keys and property calls, then checks the pixels it paints
 * and the log of what it raised. Handlers add words to a shared log through Note, and Events
 * returns that log and empties it, so an expectation covers what happened since the last read. At
 * samples one pixel, Where gives the bounds of a colour, and Plain turns a system colour into the
 * value a pixel shows.
 */
#include "controls/halvet_button.h"

#include "controls/button_fixture.h"

namespace lumivar::test {
namespace {

using colours::kButtonFace;
using colours::kButtonShadow;
using colours::kDarkShadow3D;
using colours::kHighlight3D;
using colours::kLight3D;

constexpr Colour32 kBlue = 0xFF0000;

class HalvetButtonTest : public ButtonFixture<HalvetButton> {
 protected:
  HalvetButtonTest() {
    button.MouseIn += [this](int) { Note("In"); };
    // The number is the argument of MouseOut: 0 for a plain move, 2 after a press with Control
    // held.
    button.MouseOut += [this](int shift) { Note("Out" + QString::number(shift)); };
  }
  // Of the edges that DrawsItsBorders checks, the two pressed ones alone have this colour in the
  // leftmost column, so one pixel is enough.
  bool LooksPressed() { return At(0, 20) == Plain(kDarkShadow3D); }

  /// The two outermost columns on the left and the two on the right.
  void ExpectEdge(const char* look, std::array<Colour32, 4> colours) {
    for (Colour32& colour : colours) colour = Plain(colour);
    EXPECT_EQ((std::array{At(0, 20), At(1, 20), At(118, 20), At(119, 20)}), colours) << look;
  }
};

TEST_F(HalvetButtonTest, TellsWhenThePointerComesAndGoes) {
  button.SetPicture(Square(32));
  button.SetPictureHover(Square(32, kBlue));
  QPointF place;
  button.MouseMove += [&](Mouse& mouse) { place = {mouse.x, mouse.y}; };
  MoveTo(kInside);
  MoveTo({50, 10});
  EXPECT_EQ(place, QPointF(50, 10));
  EXPECT_EQ(At(20, 20), kBlue);
  MoveTo(kOutside);
  EXPECT_EQ(At(20, 20), kRed);
  EXPECT_EQ(Events(), "In Out0");
}

TEST_F(HalvetButtonTest, AHeldButtonLiftsWhileThePointerIsAway) {
  MoveTo(kInside);
  Press(Qt::LeftButton, Qt::ControlModifier);
  MoveTo(kOutside);
  EXPECT_FALSE(LooksPressed());
  MoveTo(kInside);
  EXPECT_TRUE(LooksPressed());
  MoveTo(kOutside);
  Release();
  // A click comes with a release over the button, before Up. The release outside therefore ends in
  // Up with no Click.
  EXPECT_EQ(Events(), "In Down Out2 In Out2 Up");
}

TEST_F(HalvetButtonTest, EveryMouseButtonButTheRightOneClicksAndOpensTheAddress) {
  MoveTo(kInside);
  DoubleClick();
  EXPECT_EQ(Events(), "In Down Click Up Down Click Up");
  button.SetURL("mailto:a@example.org");
  Click(Qt::MiddleButton);
  EXPECT_EQ(Events(), "Down Click mailto:a@example.org Up");
  Click(Qt::RightButton);
  EXPECT_EQ(Events(), "Down Up");
}

TEST_F(HalvetButtonTest, EnterAndSpaceClickOnceAsTheyGoDown) {
  button.SetFocus();
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    KeyDown(key);
    RepeatHeldKey(key);
    // The auto-repeat adds no second Click, and of the three keys Space alone also shows the
    // button pressed.
    EXPECT_EQ(LooksPressed(), key == Qt::Key_Space);
    EXPECT_EQ(Events(), "Click") << key;
    KeyUp(key);
    EXPECT_FALSE(LooksPressed());
  }
  KeyDown(Qt::Key_Shift);
  Type(Qt::Key_Return);
  KeyUp(Qt::Key_Shift);
  EXPECT_EQ(Events(), "");
}

TEST_F(HalvetButtonTest, ADefaultOrCancelButtonTakesItsKeyFromTheScreen) {
  const auto clicks = [this](Qt::Key key) {
    Type(key);
    return Events() == "Click";
  };
  screen.before.SetFocus();
  EXPECT_FALSE(clicks(Qt::Key_Return));
  button.SetDefault(true);
  EXPECT_TRUE(clicks(Qt::Key_Return));
  EXPECT_FALSE(clicks(Qt::Key_Escape));
  button.SetCancel(true);
  EXPECT_TRUE(clicks(Qt::Key_Escape));
  button.SetEnabled(false);
  EXPECT_FALSE(clicks(Qt::Key_Return));
}

TEST_F(HalvetButtonTest, DrawsItsBorders) {
  const std::array at_rest = {kButtonFace, kButtonFace, kButtonFace, kButtonFace};
  const std::array raised = {kHighlight3D, kButtonFace, kButtonFace, kButtonShadow};
  ExpectEdge("at rest", at_rest);
  MoveTo(kInside);
  ExpectEdge("hovered", raised);
  MoveTo(kOutside);
  button.SetDesignMode(true);
  ExpectEdge("being designed", raised);
  button.SetDesignMode(false);
  // SetRaised leaves the painted picture as it is until Refresh, while SetBorderEdged further down
  // shows at once.
  button.SetRaised(true);
  ExpectEdge("raised, before a redraw", at_rest);
  button.Refresh();
  ExpectEdge("raised", raised);
  button.SetFocus();
  ExpectEdge("raised and focused", {kHighlight3D, kButtonFace, kButtonShadow, kDarkShadow3D});
  // The dotted focus outline, three pixels in.
  const Colour32 face = Plain(kButtonFace);
  // The samples fit dots that invert the pixels with an odd x + y: 3 + 20 = 23 is inverted, 3 + 21
  // = 24 and 116 + 20 = 136 keep the face colour.
  EXPECT_EQ((std::array{At(3, 20), At(3, 21), At(116, 20)}),
            (std::array{face ^ 0xFFFFFF, face, face}));
  KeyDown(Qt::Key_Space);
  ExpectEdge("pressed", {kDarkShadow3D, kButtonShadow, kLight3D, kHighlight3D});
  button.SetBorderEdged(true);
  ExpectEdge("edged and pressed", {kDarkShadow3D, kDarkShadow3D, kDarkShadow3D, kHighlight3D});
  // Space is still down here; losing the focus is what ends the pressed look and removes the dots.
  screen.after.SetFocus();
  ExpectEdge("edged", {kButtonShadow, kHighlight3D, kButtonShadow, kHighlight3D});
  EXPECT_EQ(At(3, 20), face);
}

TEST_F(HalvetButtonTest, PlacesThePictureByItsPosition) {
  button.SetPicture(Square(16));
  button.SetCaption("Ab");
  button.resize(120, 41);
  EXPECT_EQ(Where(kRed), QRect(3, 4, 32, 32));

  button.resize(120, 100);
  const int line = button.fontMetrics().height();
  // Picture, gap of 4 and one text line are centred as a block in 100 - 2 * 4 = 92 rows. With a
  // line of 16 the block is 52 high and starts at 4 + 20 = 24; below the text the picture starts
  // at 24 + 16 + 4 = 44.
  const int top = 4 + (92 - (32 + 4 + line)) / 2;
  button.SetPicturePosition(HalvetButton::kPictureAbove);
  EXPECT_EQ(Where(kRed), QRect(3, top, 32, 32));
  button.SetPicturePosition(HalvetButton::kPictureBelow);
  EXPECT_EQ(Where(kRed), QRect(3, top + line + 4, 32, 32));
  button.SetPicturePosition(HalvetButton::kPictureRight);
  const QRect right = Where(kRed);
  EXPECT_GT(right.left(), 50);
  button.SetPicturePosition(7);
  EXPECT_EQ(Where(kRed), right);

  button.SetCaption({});
  button.SetEnabled(false);
  // Without a caption the position no longer counts: the picture is back at the left, with its top
  // at (100 - 32) / 2 = 34.
  EXPECT_EQ(Where(kButtonShadow), QRect(3, 34, 32, 32));
}

TEST_F(HalvetButtonTest, ACaptionThatFitsStaysOnOneLine) {
  button.resize(250, 60);
  button.SetCaption("Προφίλ &Α && Β");
  const int below = 30 + button.fontMetrics().height() / 2 + 2;
  QImage blank = Shown().copy(0, below, 250, 60 - below);
  // QImage copies on write, so this keeps the painted pixels when blank is filled.
  const QImage lower_part = blank;
  blank.fill(ToQColor(kButtonFace));
  EXPECT_EQ(lower_part, blank);

  const QImage regular = Shown();
  button.Font().SetBold(true);
  EXPECT_NE(Shown(), regular);
}

TEST_F(HalvetButtonTest, TheGroundBehindThePictureKeepsTheColourItWasFirstShownWith) {
  QPixmap clear(32, 32);
  clear.fill(Qt::transparent);
  HalvetButton& header = screen.Add<HalvetButton>("Button2");
  header.setGeometry(button.geometry());
  header.SetPicture(clear);
  header.SetBackColor(kRed);
  header.show();
  // The transparent picture lets its ground show through; the red set before the first show must
  // survive this change.
  header.SetBackColor(kBlue);
  EXPECT_EQ(Where(kRed), QRect(3, 4, 32, 32));
}

TEST_F(HalvetButtonTest, SizesFollowTheirRules) {
  const auto extent = [this] { return QSize(button.PictureWidth(), button.PictureHeight()); };
  button.SetPictureSize(HalvetButton::kSmallPicture);
  button.SetPictureSize(5);
  EXPECT_EQ(extent(), QSize(16, 16));
  button.SetPictureSize(HalvetButton::kOwnSizePicture);
  EXPECT_EQ(extent(), QSize(32, 32));
  QPixmap dense = Square(48);
  dense.setDevicePixelRatio(2);
  button.SetPicture(dense);
  // Own size counts in device-independent pixels: 48 / 2 = 24.
  EXPECT_EQ(extent(), QSize(24, 24));

  button.resize(5, 40);
  EXPECT_EQ(button.size(), QSize(10, 40));
}

TEST_F(HalvetButtonTest, StoresWhatDiffersFromTheDefaultsAndAlwaysEnabled) {
  // With an empty bag the button reads as disabled, so Enabled has to be written even when it is
  // true.
  button.ReadProperties({});
  EXPECT_FALSE(button.Enabled());
  EXPECT_EQ(button.Caption(), "Button1");

  button.SetEnabled(true);
  button.SetCaption("Profil");
  button.SetPicture(Square(32));
  button.SetPictureWidth(20);
  button.SetBold(true);
  button.SetBorderEdged(true);
  button.SetForeColor(kBlue);
  PropertyBag bag;
  button.WriteProperties(bag);
  EXPECT_EQ(bag.Keys().join(' ').toStdString(),
            "Caption Picture PictureWidth Enabled Font BorderEdged ForeColor");

  HalvetButton& copy = screen.Add<HalvetButton>("Button2");
  copy.ReadProperties(bag);
  copy.resize(button.size());
  EXPECT_EQ(copy.grab().toImage(), button.grab().toImage());
}

}  // namespace
}  // namespace lumivar::test
