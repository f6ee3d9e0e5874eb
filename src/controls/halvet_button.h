#pragma once

#include "controls/drawn_button.h"
#include "controls/font_object.h"

namespace lumivar {

/// The flat button that heads a group of the menu. It tells when the pointer comes and goes, and
/// can open an address after each click.
///
/// Enter and Space click as they go down, and the middle mouse button clicks like the left one.
/// Its mouse events give their place in pixels. Mouse and key events come after the button has
/// acted, and it ignores what their handlers change.
class HalvetButton : public DrawnButton {
 public:
  enum { kPictureAbove, kPictureLeft, kPictureRight, kPictureBelow };
  enum { kSmallPicture, kLargePicture, kOwnSizePicture };
  enum { kDefaultPointer = 0, kCustomPointer = 99 };

  /// With a picture by name (see pictures.h), if wanted.
  explicit HalvetButton(const QString& caption = {}, const QString& picture = {});

  /// With the shift keys (see Mouse) of the move that came in, and of the last press.
  Event<int> MouseIn;
  Event<int> MouseOut;

  /// Settles what the button shows from now on. The painting waits for Qt's paint event.
  void Refresh();
  void GoToURL() const;

  void SetEnabled(bool enabled) override;
  FontObject& Font() { return g_Font; }
  /// Copies the name, size, bold, italic, underline and strikethrough.
  void SetFont(const QFont& font);
  void SetBold(bool bold) override { Font().SetBold(bold); }
  /// The native window that the button is part of.
  WId hWnd() const { return effectiveWinId(); }

  /// One of the pointer shapes 1 to 15, or kCustomPointer for MouseIcon.
  int MousePointer() const { return mouse_pointer_; }
  void SetMousePointer(int pointer);
  const QPixmap& MouseIcon() const { return mouse_icon_; }
  void SetMouseIcon(const QPixmap& icon);

  /// A Raised button with the focus gets the frame of a default button.
  bool ShowBorderOnFocus() const { return state_.show_border_on_focus; }
  void SetShowBorderOnFocus(bool show);
  bool ShowFocusRect() const { return state_.show_focus_rect; }
  void SetShowFocusRect(bool show);
  /// The raised edge stays when the pointer is elsewhere. It shows from the next Refresh.
  bool Raised() const { return state_.raised; }
  void SetRaised(bool raised);
  bool BorderEdged() const { return state_.border_edged; }
  void SetBorderEdged(bool edged);

  const QString& URL() const { return url_; }
  void SetURL(const QString& url);
  QString Caption() const override { return state_.caption; }
  /// "&" underlines the next character, and "&&" shows one "&".
  void SetCaption(const QString& caption) override;

  int PicturePosition() const { return state_.picture_position; }
  void SetPicturePosition(int position);
  /// The picture that is shown at the moment, which may be PictureHover.
  const QPixmap& Picture() const { return state_.picture; }
  void SetPicture(const QPixmap& picture);
  int PictureWidth() const { return state_.picture_extent.width(); }
  void SetPictureWidth(int width);
  int PictureHeight() const { return state_.picture_extent.height(); }
  void SetPictureHeight(int height);
  /// Setting it replaces PictureWidth and PictureHeight.
  int PictureSize() const { return picture_size_; }
  void SetPictureSize(int size);
  const QPixmap& PictureHover() const { return picture_hover_; }
  void SetPictureHover(const QPixmap& picture);

  Colour32 ForeColor() const { return state_.fore_color; }
  void SetForeColor(Colour32 colour) override;
  /// Once the button is loaded or shown, the ground behind its picture keeps the colour it had.
  Colour32 BackColor() const { return state_.back_color; }
  void SetBackColor(Colour32 colour) override;

  /// Enter, or Esc, clicks this button when no control of its screen wants the key.
  void SetDefault(bool is_default);
  void SetCancel(bool is_cancel);

  void InitProperties() override;
  void ReadProperties(const PropertyBag& bag) override;
  void WriteProperties(PropertyBag& bag) const override;

  QSize sizeHint() const override;

 protected:
  void OnMouseDown(Mouse mouse) override;
  void OnDoubleClick(Mouse) override { OnMouseDown(last_press_); }
  void OnMouseMove(Mouse mouse, QPoint place) override;
  void OnMouseUp(Mouse mouse, QPoint place) override;
  bool OnKeyDown(Key key) override;
  void OnKeyUp(Key key) override;
  void OnFocusChange(bool has_focus) override;
  void OnAmbientChange() override { Refresh(); }
  void OnPointerGone() override;

  bool eventFilter(QObject* screen, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent*) override { loaded_ = true; }
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  static constexpr QSize kSmallExtent{16, 16};
  static constexpr QSize kLargeExtent{32, 32};

  /// Whatever the look depends on, besides the widget's size, font and being enabled.
  struct State {
    QString caption;
    QPixmap picture;
    int picture_position = kPictureLeft;
    QSize picture_extent = kLargeExtent;
    QRect last_picture_rect;  // where the picture stays under an unknown position
    Colour32 fore_color = colours::kButtonText;
    Colour32 back_color = colours::kButtonFace;
    Colour32 picture_ground = colours::kButtonFace;
    bool show_border_on_focus = true;
    bool show_focus_rect = true;
    bool raised = false;
    bool border_edged = false;
    bool has_focus = false;
    bool is_pressed = false;
    bool is_hovering = false;
  };
  struct Layout {
    QRect picture;
    QRect caption;
  };

  Layout ComputeLayout(const State& state) const;
  void DrawPicture(QPainter& painter, const QRect& place) const;
  void DrawCaption(QPainter& painter, const QRect& place) const;
  void DrawBorder(QPainter& painter) const;

  void FinishClick();
  void WatchScreenKeys();
  void ApplyPointer();
  void ApplyPictureSize();

  State state_;
  State look_;  // as of the last Refresh
  FontObject g_Font{*this};
  QPixmap normal_picture_;
  QPixmap picture_hover_;
  int picture_size_ = kLargePicture;
  QPixmap mouse_icon_;
  int16_t mouse_pointer_ = kDefaultPointer;
  QString url_;
  Mouse last_press_;
  bool key_latched_ = false;
  bool is_cancel_ = false;
  bool loaded_ = false;
};

}  // namespace lumivar
