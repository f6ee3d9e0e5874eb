// The setters of XPButton, and its stored properties.

#include "controls/xp_button.h"

namespace lumivar {

// A toggle that is down is drawn with the pressed look, so `value` doubles as that argument. The
// hot look is dropped even if the pointer is on the button.
void XPButton::SetValue(bool value) {
  if (!CheckboxBehaviour()) return;
  state_.value = value;
  Report("Value");
  DrawButton(false, value);
}

void XPButton::SetCheckboxBehaviour(bool toggles) {
  // Leaves Value as it is; IsChecked ignores it while the button is no toggle.
  state_.checkbox_behaviour = toggles;
  Report("CheckboxBehaviour");
}

void XPButton::SetHoverEffect(bool hover_effect) {
  state_.hover_effect = hover_effect;
  DrawPlain();
  Report("HoverEffect");
}

void XPButton::SetShowFocusRect(bool show) {
  state_.show_focus_rect = show;
  DrawPlain();
  Report("ShowFocusRect");
}

void XPButton::SetStyle(int style) {
  state_.style = style;
  // The style decides whether the button has a mask, so a redraw alone would not do.
  Reshape();
  Report("Style");
}

void XPButton::SetColorScheme(int scheme) {
  // Set before the colours below: their setters see a scheme other than kCustomColors and do not
  // draw, which leaves one redraw at the end.
  state_.color_scheme = scheme;
  // kResetColors stays the scheme afterwards. Painting then takes the two colours just stored, not
  // the system branch, and a later SetColorBegin or SetColorEnd changes them again.
  if (scheme == kResetColors) {
    SetColorBegin(colours::kHighlight3D);
    SetColorEnd(colours::kButtonFace);
  }
  DrawPlain();
  Report("ColorScheme");
}

void XPButton::SetColorBegin(Colour32 colour) {
  state_.color_begin = colour;
  if (ColorScheme() == kCustomColors) DrawPlain();
  Report("ColorBegin");
}

void XPButton::SetColorEnd(Colour32 colour) {
  state_.color_end = colour;
  if (ColorScheme() == kCustomColors) DrawPlain();
  Report("ColorEnd");
}

void XPButton::SetSoundFile(const QString& file) {
  sound_file_ = file;
  Report("SoundFile");
}

void XPButton::SetSoundOnClick(int sound) {
  sound_on_click_ = sound;
  Report("SoundOnClick");
}

void XPButton::SetPictureAlignment(int alignment) {
  state_.picture_alignment = alignment;
  // sizeHint adds picture and caption up across or down depending on the alignment, so layouts
  // must ask for it again.
  updateGeometry();
  Report("PictureAlignment");
  DrawPlain();
}

void XPButton::SetEnabled(bool enabled) {
  setEnabled(enabled);
  Report("Enabled");
  // Drops a hot or pressed look, so that it does not linger through the change.
  DrawPlain();
}

void XPButton::SetPicture(const QPixmap& picture) {
  state_.picture = picture;
  updateGeometry();
  DrawPlain();
  Report("Picture");
}

void XPButton::SetCaption(const QString& caption) {
  state_.caption = caption;
  MirrorCaption(caption);
  // In a running program the caption may change while the pointer is on the button or holds it
  // down, and the look has to stay hot or pressed. In design mode it is always plain.
  Ambient().design_mode ? DrawPlain() : DrawButton(IsMouseOver(), state_.mouse_is_down);
  Report("Caption");
}

void XPButton::SetFont(const QFont& font) {
  setFont(font);
  DrawPlain();
  Report("Font");
}

void XPButton::SetForeColor(Colour32 colour) {
  state_.fore_color = colour;
  DrawPlain();
  Report("ForeColor");
}

void XPButton::InitProperties() {
  const State fresh;
  SetStyle(fresh.style);
  SetFont(Ambient().font);
  SetCaption(Ambient().display_name);
  SetPictureAlignment(fresh.picture_alignment);
  SetShowFocusRect(fresh.show_focus_rect);
  // Assigned directly, so that only ColorScheme is reported; SetColorScheme then draws with both
  // colours in place.
  state_.color_begin = fresh.color_begin;
  state_.color_end = fresh.color_end;
  SetColorScheme(fresh.color_scheme);
}

// Goes through the setters, so mask, geometry and look follow, and each property is reported. Most
// setters draw plain, which is one more reason for Value to come last: a later one would show a
// toggle that is down as up.
void XPButton::ReadProperties(const PropertyBag& bag) {
  const State fresh;
  SetStyle(bag.Read("Style", fresh.style));
  SetEnabled(bag.Read("Enabled", true));
  SetPicture(bag.Read("Picture", fresh.picture));
  SetCaption(bag.Read("Caption", Ambient().display_name));
  SetFont(bag.Read("Font", Ambient().font));
  SetForeColor(bag.Read("ForeColor", fresh.fore_color));
  SetPictureAlignment(bag.Read("PictureAlignment", fresh.picture_alignment));
  SetSoundOnClick(bag.Read<int>("SoundOnClick", kSilent));
  SetSoundFile(bag.Read("SoundFile", QString()));
  // Must come before the two colours. A stored kResetColors overwrites both with the defaults, and
  // the stored colours have to win.
  SetColorScheme(bag.Read("ColorScheme", fresh.color_scheme));
  SetColorBegin(bag.Read("ColorBegin", fresh.color_begin));
  SetColorEnd(bag.Read("ColorEnd", fresh.color_end));
  SetShowFocusRect(bag.Read("ShowFocusRect", fresh.show_focus_rect));
  SetHoverEffect(bag.Read("HoverEffect", fresh.hover_effect));
  SetCheckboxBehaviour(bag.Read("CheckboxBehaviour", fresh.checkbox_behaviour));
  SetValue(bag.Read("Value", fresh.value));  // last, since only a toggle takes it
}

// Names and defaults mirror those in ReadProperties, and a change to one list needs the same
// change in the other. Caption and Font have no fixed default but compare with the ambient ones.
void XPButton::WriteProperties(PropertyBag& bag) const {
  const State fresh;
  bag.Write("Style", Style(), fresh.style);
  bag.Write("Enabled", Enabled(), true);
  bag.Write("Picture", Picture(), fresh.picture);
  bag.Write("Caption", Caption(), Ambient().display_name);
  bag.Write("Font", Font(), Ambient().font);
  bag.Write("ForeColor", ForeColor(), fresh.fore_color);
  bag.Write("PictureAlignment", PictureAlignment(), fresh.picture_alignment);
  bag.Write("SoundOnClick", SoundOnClick(), kSilent);
  bag.Write("SoundFile", SoundFile(), QString());
  bag.Write("ColorScheme", ColorScheme(), fresh.color_scheme);
  bag.Write("ColorBegin", ColorBegin(), fresh.color_begin);
  bag.Write("ColorEnd", ColorEnd(), fresh.color_end);
  bag.Write("ShowFocusRect", ShowFocusRect(), fresh.show_focus_rect);
  bag.Write("HoverEffect", HoverEffect(), fresh.hover_effect);
  bag.Write("CheckboxBehaviour", CheckboxBehaviour(), fresh.checkbox_behaviour);
  bag.Write("Value", Value(), fresh.value);
}

}  // namespace lumivar
