#pragma once

#include <QPushButton>
#include <QTimer>

#include "controls/property_bag.h"
#include "platform/forms/control.h"

namespace lumivar {

/// What a control takes from its surroundings.
struct AmbientValues {
  bool design_mode = false;
  QFont font;
  Colour32 back_color = 0;
  QString display_name;
};

/// What XPButton and HalvetButton share. They paint themselves and have their own rules for the
/// mouse and the keys; to accessibility tools they remain push buttons with a text and a click().
class DrawnButton : public ControlOf<QPushButton> {
 public:
  /// A setter has run; it gives the name of the property.
  Event<const QString&> PropertyChanged;

  /// Takes the values of a control that is newly placed and has nothing stored.
  virtual void InitProperties() = 0;
  virtual void ReadProperties(const PropertyBag& bag) = 0;
  virtual void WriteProperties(PropertyBag& bag) const = 0;

  AmbientValues Ambient() const;
  /// For a screen that is being arranged rather than used.
  void SetDesignMode(bool design_mode);

  /// The pointer is on this button, which is enabled and not covered at that place.
  bool IsMouseOver() const;

  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  enum { kLeftButton = 1, kRightButton = 2 };  // of Mouse::button

  DrawnButton(const QString& hover_timer_name, int hover_interval_ms);

  virtual void OnMouseDown(Mouse mouse) = 0;
  virtual void OnDoubleClick(Mouse mouse) { OnMouseDown(mouse); }
  virtual void OnMouseMove(Mouse mouse, QPoint place) = 0;
  virtual void OnMouseUp(Mouse mouse, QPoint place) = 0;
  /// True if the key was the button's own; any other goes on to the screen.
  virtual bool OnKeyDown(Key key) = 0;
  virtual void OnKeyUp(Key key) = 0;
  virtual void OnFocusChange(bool has_focus) = 0;
  virtual void OnAmbientChange() {}
  /// The hover timer has found the pointer elsewhere, and has stopped.
  virtual void OnPointerGone() = 0;

  bool HandleEvent(QEvent& event, const std::function<bool()>& pass_on) override;

  /// Polls the pointer until it is gone. Unlike Qt's leave event, this also notices a pointer that
  /// is dragged out with a button held.
  void StartHoverTimer();
  /// Whether this place, in the button's own pixels, shows the button and nothing over it.
  bool IsOnTopAt(QPoint place) const;
  /// Gives Qt the caption as its text, in which "&" would otherwise claim a shortcut.
  void MirrorCaption(QString caption) { setText(caption.replace("&", "&&")); }
  void Report(const QString& property) { Raise(PropertyChanged, property); }

 private:
  void DeliverMouse(QMouseEvent& event);
  void DeliverKey(QKeyEvent& event);

  QTimer* hover_timer_;
  bool design_mode_ = false;
};

}  // namespace lumivar
