#pragma once

#include "controls/drawn_button.h"

namespace lumivar {

/// The push button of the menu and of most screens: rounded with a gradient, or classic, with a
/// picture beside, above, below or behind a caption that wraps. It can also be a toggle.
///
/// Space clicks when it comes up, Enter does not click, and the arrows move the focus. MouseDown,
/// MouseMove, KeyDown and KeyUp come before the button acts, and it acts on what their handlers
/// leave in the event. MouseUp comes only just before a Click.
class XPButton : public DrawnButton {
 public:
  enum { kRounded, kClassic };
  enum { kPictureLeft, kPictureRight, kPictureAbove, kPictureBelow, kPictureBehind };
  enum { kResetColors = -1, kSystemColors, kCustomColors };
  enum { kSilent, kResourceSound, kFileSound };

  /// With a picture by name (see pictures.h) and its size in pixels, if wanted.
  explicit XPButton(const QString& caption = {}, const QString& picture = {},
                    int picture_size = 22);

  Event<> MouseEnter;
  /// Also raised once by a new button that does not find the pointer on itself.
  Event<> MouseExit;

  /// Whether a toggle is down. Setting it does nothing without CheckboxBehaviour.
  bool Value() const { return state_.value; }
  void SetValue(bool value);
  bool CheckboxBehaviour() const { return state_.checkbox_behaviour; }
  void SetCheckboxBehaviour(bool toggles);
  /// The picture is grey until the button is hot or pressed.
  bool HoverEffect() const { return state_.hover_effect; }
  void SetHoverEffect(bool hover_effect);
  bool ShowFocusRect() const { return state_.show_focus_rect; }
  void SetShowFocusRect(bool show);
  int Style() const { return state_.style; }
  void SetStyle(int style);

  /// Every scheme but kSystemColors runs from ColorBegin down to ColorEnd. Only under
  /// kCustomColors does a new colour show before the next redraw.
  int ColorScheme() const { return state_.color_scheme; }
  void SetColorScheme(int scheme);
  Colour32 ColorBegin() const { return state_.color_begin; }
  void SetColorBegin(Colour32 colour);
  Colour32 ColorEnd() const { return state_.color_end; }
  void SetColorEnd(Colour32 colour);

  const QString& SoundFile() const { return sound_file_; }
  void SetSoundFile(const QString& file);
  int SoundOnClick() const { return sound_on_click_; }
  void SetSoundOnClick(int sound);

  int PictureAlignment() const { return state_.picture_alignment; }
  void SetPictureAlignment(int alignment);
  void SetEnabled(bool enabled) override;
  const QPixmap& Picture() const { return state_.picture; }
  void SetPicture(const QPixmap& picture);
  QString Caption() const override { return state_.caption; }
  void SetCaption(const QString& caption) override;
  const QFont& Font() const { return font(); }
  void SetFont(const QFont& font);
  Colour32 ForeColor() const { return state_.fore_color; }
  void SetForeColor(Colour32 colour) override;
  void ShowAboutBox() const {}

  void InitProperties() override;
  void ReadProperties(const PropertyBag& bag) override;
  void WriteProperties(PropertyBag& bag) const override;

  /// Room for the picture and the unwrapped caption.
  QSize sizeHint() const override;
  /// The picture and the wrapped caption lie inside the button, and no word is broken.
  bool CaptionFits() const;

 protected:
  void OnMouseDown(Mouse mouse) override;
  void OnMouseMove(Mouse mouse, QPoint place) override;
  void OnMouseUp(Mouse mouse, QPoint place) override;
  bool OnKeyDown(Key key) override;
  void OnKeyUp(Key key) override;
  void OnFocusChange(bool has_focus) override;
  void OnPointerGone() override;

  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  /// Whatever the look depends on, besides the widget's size, font and being enabled.
  struct State {
    int style = kRounded;
    QString caption;
    QPixmap picture;
    int picture_alignment = kPictureLeft;
    Colour32 fore_color = colours::kButtonText;
    int color_scheme = kSystemColors;
    Colour32 color_begin = colours::kHighlight3D;
    Colour32 color_end = colours::kButtonFace;
    bool show_focus_rect = true;
    bool hover_effect = false;
    bool checkbox_behaviour = false;
    bool value = false;
    bool has_focus = false;
    bool mouse_is_down = false;
  };
  struct Look : State {
    bool hot = false;
    bool pressed = false;
  };
  struct Layout;
  class Painter;

  /// Settles what the button shows from now on. The painting waits for Qt's paint event.
  void DrawButton(bool hot, bool pressed);
  void DrawPlain() { DrawButton(false, false); }
  /// Fits the outline to the style and the size, and draws plain.
  void Reshape();
  void MakeRoundRegion();
  bool IsChecked() const { return state_.checkbox_behaviour && state_.value; }
  void FinishClick();
  void PlayClickSound() const;

  State state_;
  Look look_;  // as of the last DrawButton
  QString sound_file_;
  int sound_on_click_ = kSilent;
  bool is_hot_ = false;
  bool mouse_entered_ = false;
};

}  // namespace lumivar
