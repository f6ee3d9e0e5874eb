// Where XPButton puts its picture and caption, and how it paints them.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "controls/painting.h"
#include "controls/xp_button.h"

namespace lumivar {
namespace {

constexpr Colour32 kBorder = 0x984E00;
constexpr Colour32 kHotRing = 0x89D8FD;
constexpr Colour32 kFocusRing = 0xEFC5A9;
constexpr Colour32 kDisabledFace = 0xE0E7E7;
constexpr Colour32 kDisabledInk = 0x759797;
constexpr Colour32 kBlack = 0;

constexpr int kGap = 6;  // between the picture and the caption, and beside them
constexpr double kCornerRadius = 2.5;
constexpr int kRingWidth = 2;
constexpr int kFocusInset = 4;
// The least width and height that sizeHint counts for the contents, equal to the constructor's
// default picture_size.
constexpr int kUsualPictureSize = 22;
constexpr int kSmallestCaptionedWidth = 84;

// Rounds the three changed channels and builds an opaque colour from them; the alpha of `colour`
// is not carried over. `change` is a plain function pointer, so a lambda passed here cannot
// capture.
QColor EachChannel(const QColor& colour, double (*change)(int)) {
  return {Nearest(change(colour.red())), Nearest(change(colour.green())),
          Nearest(change(colour.blue()))};
}

QColor Halved(const QColor& colour) {
  return EachChannel(colour, [](int channel) { return channel / 2.0; });
}

// Halfway to white, then slightly darker.
QColor DisabledTint(const QColor& colour) {
  // A channel of 0 becomes 121 (127.5 * 0.95) and one of 255 becomes 242, so the tint stays
  // between these two.
  return EachChannel(colour, [](int channel) { return (255 + channel) / 2.0 / 10 * 9.5; });
}

int LineWidth(const QFont& font, const QString& text) {
  return WrappedText(font, text).Size().width();
}

// A rounded button leaves its last column and row to the screen.
QRect RoundedBody(const QSize& size) { return {0, 0, size.width() - 1, size.height() - 1}; }

// The line through the middle of its outermost pixels.
QPainterPath RoundedOutline(const QSize& size) {
  QPainterPath outline;
  // For a button of 100 by 30 the path runs from 0.5 to 98.5 across and from 0.5 to 28.5 down. A
  // pen one pixel wide then covers columns 0 and 98 exactly, not half of two columns each.
  outline.addRoundedRect(QRectF(RoundedBody(size)).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                         kCornerRadius);
  return outline;
}

}  // namespace

/// Both rectangles stay empty under an unknown PictureAlignment.
struct XPButton::Layout {
  Layout(const State& state, const QFont& font, const QSize& size);
  QRect icon;
  QRect caption;
  WrappedText text;
};

// Wraps the caption first, because its height decides where everything else goes, then centres
// picture and caption as one group. An empty caption takes no gap, so the picture is centred
// alone.
XPButton::Layout::Layout(const State& state, const QFont& font, const QSize& size) {
  const int width = size.width();
  const int height = size.height();
  const QSize picture = SizeOf(state.picture);
  const int alignment = state.picture_alignment;
  const bool beside = alignment == kPictureLeft || alignment == kPictureRight;
  const int gap = state.caption.isEmpty() ? 0 : kGap;

  // Beside a picture the caption gives up three gaps: at both edges and in between. A width of 100
  // with a picture of 22 leaves 100 - (22 + 18) = 60.
  const int room =
      beside ? width - (state.picture.isNull() ? 0 : picture.width() + 3 * gap) : width - 2 * gap;
  text = WrappedText(font, state.caption, room);
  const int text_height = text.Size().height();
  const double text_middle = (height - text_height) / 2.0;
  // This return comes before the alignment is looked at, so a caption without a picture is placed
  // under every alignment, over the full width and without the shift of one pixel below.
  if (state.picture.isNull()) {
    caption = {0, Nearest(text_middle), width, text_height};
    return;
  }

  // Beside a picture the rectangle shrinks to a short caption, so that the pair is centred. With a
  // width of 100, a picture of 22 and a caption of 40, row_left is (100 - 68) / 2 = 16 and the
  // caption starts at 44.
  const int text_width = beside ? std::min(room, LineWidth(font, state.caption)) : room;
  const double row_left = (width - (picture.width() + gap + text_width)) / 2.0;
  const double stack_top = (height - (picture.height() + gap + text_height)) / 2.0;
  QPointF icon_at((width - picture.width()) / 2.0, (height - picture.height()) / 2.0);
  QPointF text_at(gap, text_middle);
  switch (alignment) {
    case kPictureLeft:
      icon_at.setX(row_left);
      text_at.setX(row_left + picture.width() + gap);
      break;
    case kPictureRight:
      text_at.setX(row_left);
      icon_at.setX(row_left + text_width + gap);
      break;
    case kPictureAbove:
      icon_at.setY(stack_top);
      text_at.setY(stack_top + picture.height() + gap);
      break;
    case kPictureBelow:
      text_at.setY(stack_top);
      icon_at.setY(stack_top + text_height + gap);
      break;
    case kPictureBehind:
      break;
    default:
      return;
  }
  // One pixel up, which is where the middle of the rounded body looks to be.
  icon = {QPoint(Nearest(icon_at.x()), Nearest(icon_at.y() - 1)), picture};
  caption = {Nearest(text_at.x()), Nearest(text_at.y()) - 1, text_width, text_height};
}

/// Paints one look of a button.
class XPButton::Painter {
 public:
  explicit Painter(XPButton& button)
      : look_(button.look_),
        rect_(button.rect()),
        layout_(look_, button.font(), button.size()),
        painter_(&button) {}

  void DrawRounded();
  void DrawRoundedDisabled();
  void DrawClassic();
  void DrawClassicDisabled();

 private:
  bool HasSystemColours() const { return look_.color_scheme == kSystemColors; }
  bool ShowsFocus() const { return look_.show_focus_rect && look_.has_focus; }
  void DrawBody(const QBrush& fill);
  void DrawBorder(Colour32 colour);
  void DrawGradient(const QColor& top, const QColor& bottom);
  void DrawRing(Colour32 colour);
  void DrawClassicFrame(bool pressed);
  void DrawFocusRectangle();
  void DrawContents();
  void DrawGreyedIcon();

  // Must stay declared before layout_, whose initializer reads it. The layout thus follows the
  // last DrawButton, while font and size are those at the time of painting.
  const Look& look_;
  QRect rect_;
  Layout layout_;
  QPainter painter_;
};

void XPButton::Painter::DrawRounded() {
  const QColor bottom = ToQColor(HasSystemColours() ? colours::kButtonFace : look_.color_end);
  if (look_.pressed) {
    // Pressed, the gradient starts dark: from the system shadow colour, or from ColorEnd at half
    // brightness. ColorBegin plays no part then.
    DrawGradient(HasSystemColours() ? ToQColor(colours::kButtonShadow) : Halved(bottom), bottom);
  } else {
    DrawGradient(ToQColor(HasSystemColours() ? colours::kHighlight3D : look_.color_begin), bottom);
  }
  DrawContents();

  // The hot ring takes precedence over the focus ring, and a held mouse button suppresses it.
  // Rings come after the contents because they mask what is already there, and before the border,
  // which lies just outside them.
  if (look_.hot && !look_.mouse_is_down) {
    DrawRing(kHotRing);
    // The border darkens along with the ring: 0x984E00 & 0x89D8FD is 0x884800.
    return DrawBorder(kBorder & kHotRing);
  }
  if (ShowsFocus() && !look_.pressed) DrawRing(kFocusRing);
  DrawBorder(kBorder);
}

void XPButton::Painter::DrawRoundedDisabled() {
  const QColor tint = DisabledTint(ToQColor(look_.color_end));
  DrawBody(HasSystemColours() ? ToQColor(kDisabledFace) : tint);
  DrawGreyedIcon();
  layout_.text.Draw(painter_, layout_.caption,
                    HasSystemColours() ? ToQColor(kDisabledInk) : Halved(tint));
  DrawBorder(kDisabledInk);
}

void XPButton::Painter::DrawClassic() {
  // paintEvent sends every style but kRounded here; one that is not kClassic either gets its
  // contents without a frame.
  if (look_.style == kClassic) DrawClassicFrame(look_.pressed);
  DrawContents();
  if (ShowsFocus()) DrawFocusRectangle();
}

void XPButton::Painter::DrawClassicDisabled() {
  DrawClassicFrame(false);
  DrawGreyedIcon();
  layout_.text.DrawEngraved(painter_, layout_.caption);
}

void XPButton::Painter::DrawBody(const QBrush& fill) {
  // Smoothing is for the rounded path alone. It goes off again because the same painter draws the
  // straight-edged parts next.
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.fillPath(RoundedOutline(rect_.size()), fill);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void XPButton::Painter::DrawBorder(Colour32 colour) {
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.strokePath(RoundedOutline(rect_.size()), QPen(ToQColor(colour), 1));
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void XPButton::Painter::DrawGradient(const QColor& top, const QColor& bottom) {
  // Half a pixel up, so that the first row is one step on and the last has the bottom colour.
  QLinearGradient gradient(0, -0.5, 0, rect_.height() - 0.5);
  gradient.setStops({{0, top}, {1, bottom}});
  DrawBody(gradient);
}

// The ring masks what lies beneath instead of covering it, so the gradient shows through.
void XPButton::Painter::DrawRing(Colour32 colour) {
  const QRect outer = RoundedBody(rect_.size()).adjusted(1, 1, -1, -1);
  const QRect inner = outer.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
  // A bitwise AND per channel: white takes the ring's colour and black stays black. The mode must
  // go back to SourceOver, or the border drawn next would be masked as well.
  painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  // The region difference yields rectangles that do not overlap. For a button of 100 by 30, outer
  // is 97 by 27 at (1, 1) and inner 93 by 23 at (3, 3).
  for (const QRect& side : QRegion(outer) - inner) painter_.fillRect(side, ToQColor(colour));
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void XPButton::Painter::DrawClassicFrame(bool pressed) {
  // With the focus, or as a toggle that is down, the button gets a black outline, and the bevel
  // moves in by one pixel to make room for it.
  const bool framed = look_.has_focus || (look_.checkbox_behaviour && look_.value);
  const QPoint one(1, 1);
  const QPoint first = framed ? one : QPoint();
  const QPoint last = rect_.bottomRight() - first;

  painter_.fillRect(rect_, ToQColor(look_.color_end));
  if (pressed) {
    DrawBox(painter_, first, last, colours::kButtonShadow);
  } else {
    // Each box shows two of its sides; the others lie outside or are drawn over.
    DrawBox(painter_, first + one, last + one, colours::kLight3D);
    // The order matters. Unframed at 100 by 30, this box ends at (98, 28) and keeps its right and
    // bottom sides; the highlight covers its top and left, and the dark shadow then takes column
    // 99 and row 29.
    DrawBox(painter_, first, last - one, colours::kButtonShadow);
    DrawBox(painter_, first, rect_.bottomRight() + one, colours::kHighlight3D);
    DrawBox(painter_, -one, last, colours::kDarkShadow3D);
  }
  if (framed) DrawBox(painter_, rect_.topLeft(), rect_.bottomRight(), kBlack);
}

void XPButton::Painter::DrawFocusRectangle() {
  DrawDottedOutline(painter_, rect_.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
}

void XPButton::Painter::DrawContents() {
  const QPoint shift = look_.pressed ? QPoint(1, 1) : QPoint();
  // The greyed picture needs no shift, since this branch is never taken while pressed.
  if (look_.hover_effect && !look_.hot && !look_.pressed) {
    DrawGreyedIcon();
  } else if (!layout_.icon.isEmpty()) {
    painter_.drawPixmap(layout_.icon.topLeft() + shift, look_.picture);
  }
  layout_.text.Draw(painter_, layout_.caption.translated(shift), ToQColor(look_.fore_color));
}

void XPButton::Painter::DrawGreyedIcon() {
  if (!layout_.icon.isEmpty()) painter_.drawPixmap(layout_.icon.topLeft(), Greyed(look_.picture));
}

void XPButton::DrawButton(bool hot, bool pressed) {
  // Copies the state, so a property changed without a call to this method stays unseen even if Qt
  // repaints in between. update() only schedules the painting, so several calls in a row can end
  // in one paint event.
  look_ = {state_, hot, pressed};
  update();
}

void XPButton::Reshape() {
  // The mask depends on style and size, so a change of either has to come through here. Other
  // styles drop the mask, or their corners would stay cut off.
  Style() == kRounded ? MakeRoundRegion() : clearMask();
  DrawPlain();
}

void XPButton::MakeRoundRegion() {
  const QRect body = RoundedBody(size());
  // One rectangle lacks the outer columns, the other the outer rows, so their union is the body
  // without its four corner pixels. Qt neither shows the widget nor gives it mouse events outside
  // the mask.
  setMask(QRegion(body.adjusted(1, 0, -1, 0)) + body.adjusted(0, 1, 0, -1));
}

void XPButton::paintEvent(QPaintEvent*) {
  Painter painter(*this);
  if (look_.style == kRounded) {
    isEnabled() ? painter.DrawRounded() : painter.DrawRoundedDisabled();
  } else {
    isEnabled() ? painter.DrawClassic() : painter.DrawClassicDisabled();
  }
}

QSize XPButton::sizeHint() const {
  const QSize picture = SizeOf(Picture());
  const QSize text = WrappedText(font(), Caption()).Size();
  // The gap counts only between two things that are both there.
  const int gap = picture.isEmpty() || text.isEmpty() ? 0 : kGap;

  // Buttons with and without a picture stand in one row, so they are equally high.
  QSize contents = picture.expandedTo(text).expandedTo({kUsualPictureSize, kUsualPictureSize});
  if (PictureAlignment() == kPictureLeft || PictureAlignment() == kPictureRight) {
    // A picture of 32 by 32 beside a text of 50 by 16 gives a width of 32 + 6 + 50 = 88, and with
    // the margins below a hint of 108 by 44. Layout then has 108 - 50 = 58 for the caption, enough
    // for one line.
    contents.setWidth(std::max(contents.width(), picture.width() + gap + text.width()));
  } else if (PictureAlignment() != kPictureBehind) {
    contents.setHeight(std::max(contents.height(), picture.height() + gap + text.height()));
  }
  if (text.isEmpty()) return contents.grownBy({kGap, kGap, kGap, kGap});
  const int side = kGap + 4;
  return contents.grownBy({side, kGap, side, kGap}).expandedTo({kSmallestCaptionedWidth, 0});
}

bool XPButton::CaptionFits() const {
  // Measures state_ and not look_, so the answer holds for the current properties even before they
  // are drawn.
  const Layout layout(state_, font(), size());
  // Under an unknown alignment the icon rectangle is null, which QRect never counts as contained,
  // so the answer is no.
  if (!Picture().isNull() && !rect().contains(layout.icon)) return false;
  if (Caption().isEmpty()) return true;
  const auto fits = [&](const QString& word) {
    return LineWidth(font(), word) <= layout.caption.width();
  };
  // The rectangle alone does not tell whether a word is wider than its line, so each word is
  // measured too. simplified() turns line breaks and runs of blanks into single spaces, which
  // keeps empty words out of the split.
  return rect().contains(layout.caption) &&
         std::ranges::all_of(Caption().simplified().split(' '), fits);
}

}  // namespace lumivar
