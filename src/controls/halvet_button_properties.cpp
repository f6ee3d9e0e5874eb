// The setters of HalvetButton, and its stored properties.

#include <array>

#include "controls/halvet_button.h"
#include "controls/painting.h"

namespace lumivar {
namespace {

// For MousePointer 1 to 15.
constexpr std::array kPointerShapes = {Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
                                       Qt::ArrowCursor,   Qt::SizeAllCursor,   Qt::SizeBDiagCursor,
                                       Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeHorCursor,
                                       Qt::UpArrowCursor, Qt::WaitCursor,      Qt::ForbiddenCursor,
                                       Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};

}  // namespace

void HalvetButton::SetEnabled(bool enabled) {
  setEnabled(enabled);
  Report("Enabled");
  Refresh();
}

// Passes on just these attributes through g_Font. The weight shrinks to bold or not, so a DemiBold
// font, which Qt counts as bold, arrives as plain bold.
void HalvetButton::SetFont(const QFont& font) {
  const QFont wanted = font;  // the argument may be the font that is being changed
  g_Font.SetName(wanted.family());
  // QFont holds its size in one unit and gives -1 for the other, so a positive pixel size tells
  // which one was set.
  if (wanted.pixelSize() > 0) {
    g_Font.SetPixelSize(wanted.pixelSize());
  } else {
    g_Font.SetPointSize(wanted.pointSizeF());
  }
  g_Font.SetBold(wanted.bold());
  g_Font.SetItalic(wanted.italic());
  g_Font.SetUnderline(wanted.underline());
  g_Font.SetStrikethrough(wanted.strikeOut());
  Report("Font");
}

// Any number is kept and reported back. One without a shape, such as 40, shows the parent's
// cursor.
void HalvetButton::SetMousePointer(int pointer) {
  mouse_pointer_ = static_cast<int16_t>(pointer);
  ApplyPointer();
  Report("MousePointer");
}

// The icon shows only while MousePointer is kCustomPointer. Both setters apply the pointer, so
// they can be called in either order.
void HalvetButton::SetMouseIcon(const QPixmap& icon) {
  mouse_icon_ = icon;
  ApplyPointer();
  Report("MouseIcon");
}

void HalvetButton::SetShowBorderOnFocus(bool show) {
  state_.show_border_on_focus = show;
  Report("ShowBorderOnFocus");
  Refresh();
}

void HalvetButton::SetShowFocusRect(bool show) {
  state_.show_focus_rect = show;
  Report("ShowFocusRect");
  Refresh();
}

// As look_ is left alone here, the new edge can also appear through another setter that refreshes,
// such as SetCaption.
void HalvetButton::SetRaised(bool raised) {
  state_.raised = raised;
  Report("Raised");
}

void HalvetButton::SetBorderEdged(bool edged) {
  state_.border_edged = edged;
  Report("BorderEdged");
  Refresh();
}

void HalvetButton::SetURL(const QString& url) {
  url_ = url;
  Report("URL");
}

void HalvetButton::SetCaption(const QString& caption) {
  state_.caption = caption;
  MirrorCaption(caption);
  Report("Caption");
  Refresh();
}

void HalvetButton::SetPicturePosition(int position) {
  // Must run before the position changes, as it records where the old one puts the picture. Going
  // from kPictureLeft to an unknown 7 thus leaves the picture at x = 3, and going on to 8 hands
  // the same rectangle along.
  state_.last_picture_rect = ComputeLayout(state_).picture;
  state_.picture_position = position;
  updateGeometry();
  Report("PicturePosition");
  Refresh();
}

// Replaces the shown picture at once, even if that was the hover picture, and keeps a second copy
// as the one to be stored.
void HalvetButton::SetPicture(const QPixmap& picture) {
  state_.picture = normal_picture_ = picture;
  // Reads the new picture, so it follows the assignment. The other sizes are not applied again,
  // which lets a PictureWidth set by hand survive a change of picture.
  if (picture_size_ == kOwnSizePicture) ApplyPictureSize();
  updateGeometry();
  Report("Picture");
  Refresh();
}

// Stretches the picture without regard to its proportions: 32 by 32 becomes 48 by 32 for a width
// of 48. Zero or less leaves nothing to paint. PictureSize keeps its value.
void HalvetButton::SetPictureWidth(int width) {
  state_.picture_extent.setWidth(width);
  updateGeometry();
  Report("PictureWidth");
  Refresh();
}

void HalvetButton::SetPictureHeight(int height) {
  state_.picture_extent.setHeight(height);
  updateGeometry();
  Report("PictureHeight");
  Refresh();
}

void HalvetButton::SetPictureSize(int size) {
  picture_size_ = size;
  ApplyPictureSize();
  updateGeometry();
  Report("PictureSize");
  Refresh();
}

// Only stores the picture. The one on show is untouched, so there is nothing to refresh.
void HalvetButton::SetPictureHover(const QPixmap& picture) {
  picture_hover_ = picture;
  Report("PictureHover");
}

void HalvetButton::SetForeColor(Colour32 colour) {
  state_.fore_color = colour;
  Report("ForeColor");
  Refresh();
}

void HalvetButton::SetBackColor(Colour32 colour) {
  state_.back_color = colour;
  // InitProperties, ReadProperties and the first showing set loaded_. Until then both colours move
  // together.
  if (!loaded_) state_.picture_ground = colour;
  Report("BackColor");
  Refresh();
}

void HalvetButton::InitProperties() {
  const AmbientValues ambient = Ambient();
  // Members not named here fall back to their defaults in State, including focus, press and hover.
  // The default extent matches the kLargePicture set below.
  state_ = {.caption = ambient.display_name, .picture_ground = ambient.back_color};
  MirrorCaption(state_.caption);
  setFont(ambient.font);
  normal_picture_ = picture_hover_ = {};
  picture_size_ = kLargePicture;
  url_.clear();
  loaded_ = true;
}

// Mostly fills the fields directly, so that one Refresh at the end shows them together. Focus,
// press and hover are not stored and stay as they are.
void HalvetButton::ReadProperties(const PropertyBag& bag) {
  const State fresh;
  state_.back_color = state_.picture_ground = bag.Read("BackColor", fresh.back_color);
  state_.show_focus_rect = bag.Read("ShowFocusRect", fresh.show_focus_rect);
  state_.show_border_on_focus = bag.Read("ShowBorderOnFocus", fresh.show_border_on_focus);
  state_.caption = bag.Read("Caption", Ambient().display_name);
  state_.picture_position = bag.Read("PicturePosition", fresh.picture_position);
  state_.picture = normal_picture_ = bag.Read<QPixmap>("Picture");
  // The stored extent wins over PictureSize, which is read without being applied: a width of 48
  // saved with kLargePicture loads as 48.
  state_.picture_extent = {bag.Read("PictureWidth", kLargeExtent.width()),
                           bag.Read("PictureHeight", kLargeExtent.height())};
  picture_size_ = bag.Read<int>("PictureSize", kLargePicture);
  setFont(bag.Read("Font", Ambient().font));
  picture_hover_ = bag.Read<QPixmap>("PictureHover");
  SetMouseIcon(bag.Read<QPixmap>("MouseIcon"));
  setEnabled(bag.Read("Enabled", false));
  mouse_pointer_ = static_cast<int16_t>(bag.Read<int>("MousePointer", kDefaultPointer));
  state_.fore_color = bag.Read("ForeColor", fresh.fore_color);
  state_.raised = bag.Read("Raised", fresh.raised);
  state_.border_edged = bag.Read("BorderEdged", fresh.border_edged);
  url_ = bag.Read<QString>("URL");

  loaded_ = true;
  MirrorCaption(state_.caption);
  // SetMouseIcon ran before the stored MousePointer was read, so the pointer has to be applied
  // again.
  ApplyPointer();
  updateGeometry();
  Refresh();
}

// A value equal to its fallback is left out, so each fallback must match the one in
// ReadProperties. Changing a default in State also changes what bags without that key load as.
void HalvetButton::WriteProperties(PropertyBag& bag) const {
  const State fresh;
  // A caption equal to the display name is not stored, and takes whatever the name is at loading.
  bag.Write("Caption", Caption(), Ambient().display_name);
  bag.Write("PicturePosition", PicturePosition(), fresh.picture_position);
  // Picture() may be the hover picture at this moment, so the normal one is stored.
  bag.Write("Picture", normal_picture_, {});
  bag.Write("PictureWidth", PictureWidth(), kLargeExtent.width());
  bag.Write("PictureHeight", PictureHeight(), kLargeExtent.height());
  bag.Write("PictureSize", PictureSize(), kLargePicture);
  bag.Write("PictureHover", PictureHover(), {});
  // Written without a fallback, because a bag that lacks the key loads as disabled.
  bag.Write("Enabled", Enabled());
  bag.Write("Font", font(), Ambient().font);
  bag.Write("MouseIcon", MouseIcon(), {});
  bag.Write("MousePointer", MousePointer(), kDefaultPointer);
  bag.Write("ShowBorderOnFocus", ShowBorderOnFocus(), fresh.show_border_on_focus);
  bag.Write("ShowFocusRect", ShowFocusRect(), fresh.show_focus_rect);
  bag.Write("Raised", Raised(), fresh.raised);
  bag.Write("BorderEdged", BorderEdged(), fresh.border_edged);
  bag.Write("URL", URL(), {});
  bag.Write("BackColor", BackColor(), fresh.back_color);
  bag.Write("ForeColor", ForeColor(), fresh.fore_color);
}

// Shape 11 is at index 10, the wait cursor. kCustomPointer without an icon fails both tests and
// drops to the parent's cursor.
void HalvetButton::ApplyPointer() {
  if (mouse_pointer_ == kCustomPointer && !mouse_icon_.isNull()) {
    setCursor(QCursor(mouse_icon_));
  } else if (mouse_pointer_ >= 1 && mouse_pointer_ <= std::ssize(kPointerShapes)) {
    setCursor(kPointerShapes[mouse_pointer_ - 1]);
  } else {
    unsetCursor();
  }
}

void HalvetButton::ApplyPictureSize() {
  if (picture_size_ == kSmallPicture) {
    state_.picture_extent = kSmallExtent;
  } else if (picture_size_ == kLargePicture) {
    state_.picture_extent = kLargeExtent;
  } else if (picture_size_ == kOwnSizePicture) {
    // Logical pixels: a picture of 64 by 64 at a pixel ratio of 2 takes 32 by 32. Any other size
    // value leaves the extent alone.
    state_.picture_extent = Picture().isNull() ? kLargeExtent : SizeOf(Picture());
  }
}

}  // namespace lumivar
