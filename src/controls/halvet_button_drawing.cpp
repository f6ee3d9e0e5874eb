// Where HalvetButton puts its picture and caption, and how it paints them.

#include <algorithm>
#include <span>

#include "controls/halvet_button.h"
#include "controls/painting.h"

namespace lumivar {
namespace {

using colours::kButtonShadow;
using colours::kDarkShadow3D;
using colours::kHighlight3D;
using colours::kLight3D;

// Free space between the button's edge and its contents. DrawCaption subtracts it again, so both
// uses must agree.
constexpr int kMargin = 4;
constexpr int kGap = 4;  // between the picture and the caption
constexpr int kPictureIndent = 3;
constexpr int kFocusInset = 3;

// A box from the pixel (first, first) to the pixel (width + last, height + last). A border is
// several of them, each over those before it; a side that lies outside the button does not show.
struct Outline {
  int first;
  int last;
  Colour32 colour;
};

// The button's final pixel is at width - 1, so last = -1 puts a side on it and last = 0 puts it
// just outside. Here shadow runs all round, then highlight covers the top and left only.
constexpr Outline kRaisedEdge[] = {{0, -1, kButtonShadow}, {0, 0, kHighlight3D}};
// From the outside in, this leaves dark shadow and then shadow at the top and left, and highlight
// and then light at the bottom and right. The order counts, as later boxes cover sides of the
// earlier ones.
constexpr Outline kSunkenEdge[] = {
    {1, -1, kButtonShadow}, {0, -2, kLight3D}, {0, 0, kDarkShadow3D}, {-1, -1, kHighlight3D}};
constexpr Outline kDefaultFrame[] = {
    {0, -2, kButtonShadow}, {0, 0, kHighlight3D}, {-1, -1, kDarkShadow3D}};
// On a button 100 wide the shadow box spans 0 to 98, and highlight remains at 1 and 99, which
// looks like a groove.
constexpr Outline kEtchedFrame[] = {
    {1, -2, kHighlight3D}, {0, -1, kHighlight3D}, {0, -2, kButtonShadow}};
constexpr Outline kEtchedSunken[] = {
    {1, -1, kButtonShadow}, {0, 0, kDarkShadow3D}, {-1, -1, kHighlight3D}, {1, -2, kDarkShadow3D}};
constexpr Outline kEtchedLifted[] = {{0, -3, kDarkShadow3D}};

void DrawOutlines(QPainter& painter, const QSize& size, std::span<const Outline> outlines) {
  for (const auto& [first, last, colour] : outlines) {
    DrawBox(painter, {first, first}, {size.width() + last, size.height() + last}, colour);
  }
}

// A caption keeps the width of a character free on either side.
int TextMargins(const QFont& font) { return 2 * QFontMetrics(font).averageCharWidth(); }

WrappedText Wrap(const QFont& font, const QString& caption, int width) {
  return {font, caption, width - TextMargins(font), Qt::TextShowMnemonic};
}

QSize MeasureCaption(const QFont& font, const QString& caption, int width) {
  return Wrap(font, caption, width).Size() + QSize(TextMargins(font), 0);
}

}  // namespace

// Setters write state_ and painting reads look_, so a change stays out of sight until this copy.
// Size, font, the enabled state and isDefault() are read live instead.
void HalvetButton::Refresh() {
  look_ = state_;
  update();
}

QSize HalvetButton::sizeHint() const {
  // Measured in bold, so that a header does not move its neighbours when it is highlighted.
  QFont bold = font();
  bold.setBold(true);
  const QSize text = MeasureCaption(bold, Caption(), WrappedText::kUnlimited);
  // A default QSize is -1 by -1 and would shrink the sums below, hence the explicit zeros.
  const QSize picture = Picture().isNull() ? QSize(0, 0) : state_.picture_extent;

  QSize contents = picture.expandedTo(text);
  if (PicturePosition() == kPictureAbove || PicturePosition() == kPictureBelow) {
    contents.setHeight(picture.height() + kGap + text.height());
  } else {
    contents.setWidth(picture.width() + kGap + text.width());
  }
  // A 32 by 32 picture beside a text of 80 by 13 makes 116 by 32, and 124 by 41 with these
  // margins.
  return contents.grownBy({kMargin, kMargin, kMargin, kMargin + 1});
}

void HalvetButton::paintEvent(QPaintEvent*) {
  const Layout layout = ComputeLayout(look_);
  const QPoint shift = look_.is_pressed ? QPoint(1, 1) : QPoint();

  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(look_.back_color));
  DrawPicture(painter, layout.picture.translated(shift));
  // The dots invert what lies beneath, so they follow the ground and the picture, and precede the
  // caption to leave its letters whole. They do not move with a press.
  if (look_.has_focus && look_.show_focus_rect) {
    DrawDottedOutline(painter,
                      rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
  }
  DrawCaption(painter, layout.caption.translated(shift));
  DrawBorder(painter);
}

HalvetButton::Layout HalvetButton::ComputeLayout(const State& state) const {
  const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
  const auto centred_left = [&](int width) { return inner.left() + (inner.width() - width) / 2; };
  const auto centred_top = [&](int height) { return inner.top() + (inner.height() - height) / 2; };

  const QSize text = MeasureCaption(font(), state.caption, inner.width());
  QRect caption({centred_left(text.width()), centred_top(text.height())}, text);
  // Passing the old rectangle through lets SetPicturePosition keep it while there is no picture.
  // DrawPicture paints nothing then.
  if (state.picture.isNull()) return {state.last_picture_rect, caption};

  const QSize extent = state.picture_extent;
  QRect picture({kPictureIndent, centred_top(extent.height())}, extent);
  if (state.caption.isEmpty()) return {picture, {}};

  // In a height of 60, a picture 32 high and a text 13 high stack to 49, so the stack starts at 4
  // + (52 - 49) / 2 = 5 and a caption below the picture at 41.
  const int stack_top = centred_top(extent.height() + kGap + text.height());
  switch (state.picture_position) {
    case kPictureAbove:
      picture.moveTop(stack_top);
      caption.moveTop(stack_top + extent.height() + kGap);
      break;
    case kPictureLeft:
      caption.moveLeft(kPictureIndent + extent.width() + kGap);
      break;
    case kPictureRight:
      caption.moveLeft(centred_left(text.width() + kGap + extent.width()));
      picture.moveLeft(caption.left() + text.width() + kGap);
      break;
    case kPictureBelow:
      caption.moveTop(stack_top);
      picture.moveTop(stack_top + text.height() + kGap);
      break;
    default:
      picture = state.last_picture_rect;
  }
  return {picture, caption};
}

void HalvetButton::DrawPicture(QPainter& painter, const QRect& place) const {
  if (look_.picture.isNull() || place.isEmpty()) return;
  // Transparent parts of the picture show this ground, which can differ from back_color.
  painter.fillRect(place, ToQColor(look_.picture_ground));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(place, isEnabled() ? look_.picture : Embossed(look_.picture));
}

void HalvetButton::DrawCaption(QPainter& painter, const QRect& place) const {
  // This width must equal inner.width() in ComputeLayout, or lines would break elsewhere than
  // where they were measured.
  const WrappedText text = Wrap(font(), look_.caption, width() - 2 * kMargin);
  if (isEnabled()) {
    text.Draw(painter, place, ToQColor(look_.fore_color));
  } else {
    text.DrawEngraved(painter, place);
  }
}

void HalvetButton::DrawBorder(QPainter& painter) const {
  const auto draw = [&](std::span<const Outline> edge) { DrawOutlines(painter, size(), edge); };
  if (Ambient().design_mode) draw(kRaisedEdge);  // or a flat button could not be seen

  if (look_.border_edged) {
    draw(kEtchedFrame);
    if (look_.is_pressed) {
      draw(kEtchedSunken);
    } else if (look_.is_hovering || look_.has_focus) {
      DrawBox(painter, {2, 2}, {width() - 4, 2}, kHighlight3D);
      DrawBox(painter, {2, 2}, {2, height() - 3}, kHighlight3D);
      draw(kEtchedLifted);
    }
    // Leaving here keeps the default frame off an edged button.
    return;
  }

  if (look_.is_pressed) {
    draw(kSunkenEdge);
  } else if (look_.is_hovering || look_.raised) {
    draw(kRaisedEdge);
  }
  // A press hides the focus frame, while isDefault() draws its frame even over the sunken edge.
  const bool marks_focus =
      look_.raised && look_.show_border_on_focus && look_.has_focus && !look_.is_pressed;
  if (isDefault() || marks_focus) draw(kDefaultFrame);
}

}  // namespace lumivar
