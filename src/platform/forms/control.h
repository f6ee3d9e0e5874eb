#pragma once

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <concepts>

#include "platform/forms/event.h"
#include "platform/forms/theme.h"

class QLabel;
class QMouseEvent;
class QKeyEvent;

namespace lumivar {

/// A mouse event. `button` is 1 left, 2 right, 4 middle (on a move, the buttons held); `shift` is
/// 1 Shift, 2 Ctrl, 4 Alt; the place is in twips from the control's top left corner.
struct Mouse {
  static Mouse From(const QMouseEvent& event);
  int button = 0;
  int shift = 0;
  float x = 0;
  float y = 0;
};

/// A key event. `code` is a Qt::Key, with both Enter keys as Qt::Key_Return. A KeyDown handler that
/// sets it to 0 keeps the key from the control.
struct Key {
  static Key From(const QKeyEvent& event);
  bool IsArrow() const { return code >= Qt::Key_Left && code <= Qt::Key_Down; }
  int code = 0;
  int shift = 0;
};

/// What every control has. Each one also is the Qt widget of its kind (see ControlOf).
///
/// A value set from code raises the control's event at once, nested in the caller, and only when
/// the value changes.
class Control {
 public:
  virtual ~Control() = default;

  Event<> Click;
  Event<> DblClick;
  /// Not raised for a pop-up, a message box or an inactive window.
  Event<> GotFocus;
  Event<> LostFocus;
  /// Raised after the control has acted on the mouse, so after a Click that this causes.
  Event<Mouse&> MouseDown;
  Event<Mouse&> MouseMove;
  Event<Mouse&> MouseUp;
  /// KeyDown and KeyPress come before the control acts on the key, KeyUp after.
  Event<Key&> KeyDown;
  Event<QChar> KeyPress;
  Event<Key&> KeyUp;

  QWidget& Widget() const { return widget_; }

  /// The control's own flags, whatever its parents' are.
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const { return !widget_.testAttribute(Qt::WA_ForceDisabled); }
  virtual void SetEnabled(bool enabled) { widget_.setEnabled(enabled); }

  /// Empty, and not to be set, on controls that have no caption.
  virtual QString Caption() const { return {}; }
  virtual void SetCaption(const QString&) {}
  QString ToolTipText() const { return widget_.toolTip(); }
  void SetToolTipText(const QString& text) { widget_.setToolTip(text); }

  virtual void SetBackColor(Colour32 colour);
  virtual void SetForeColor(Colour32 colour);
  virtual void SetBold(bool bold);
  void SetFocus() { widget_.setFocus(Qt::OtherFocusReason); }
  /// For a control whose place is given, and which is therefore in no layout. In twips.
  void Place(int left, int top, int width, int height);

  /// What a message calls this control: the name given here (a caption, or a key marked with "~"),
  /// else the labels that the layout put before and above it, else its object name.
  QString FieldName() const;
  void SetFieldName(const QString& name) { field_name_ = name; }
  void AddLabel(QLabel& label) { labels_.emplace_back(&label); }

  /// No handler runs after this. A screen silences its controls when it is unloaded.
  void Silence() { silenced_ = true; }

 protected:
  explicit Control(QWidget& widget) : widget_(widget) {}

  /// For a change made from code: what the handlers throw goes to the caller.
  template <typename... Arguments>
  void Raise(const Event<Arguments...>& event, std::type_identity_t<Arguments>... arguments) {
    if (!silenced_) event(arguments...);
  }
  /// For a change that Qt reports: what the handlers throw is shown.
  template <typename... Arguments>
  void RaiseGuarded(const Event<Arguments...>& event,
                    std::type_identity_t<Arguments>... arguments) {
    if (!silenced_ && event.HasHandlers()) Guard([&] { event(arguments...); });
  }

  /// Changes the widget without its Qt signals being taken for the user's doing.
  void Quietly(const std::function<void()>& change);
  bool IsQuiet() const { return quiet_; }

  /// Lets the widget handle an event (`pass_on`) and raises the events above around it. A control
  /// that raises them by rules of its own overrides this.
  virtual bool HandleEvent(QEvent& event, const std::function<bool()>& pass_on);
  /// Whether a left click at this place raises Click. Most controls raise it for a value instead.
  virtual bool ClicksAt(QPoint) const { return false; }
  virtual bool DoubleClicksAt(QPoint) const { return true; }

 private:
  bool HandleMouse(QMouseEvent& event, const std::function<bool()>& pass_on);
  bool HandleKey(QKeyEvent& event, const std::function<bool()>& pass_on);

  QWidget& widget_;
  QString field_name_;
  std::vector<QPointer<QLabel>> labels_;
  bool silenced_ = false;
  bool quiet_ = false;
  bool pressed_ = false;
};

bool IsMouseEvent(const QEvent& event);

/// Joins a Qt widget class and Control.
template <std::derived_from<QWidget> QtWidget>
class ControlOf : public QtWidget, public Control {
 protected:
  ControlOf() : Control(static_cast<QWidget&>(*this)) {}

  bool event(QEvent* event) override {
    return HandleEvent(*event, [this, event] { return QtWidget::event(event); });
  }
};

/// The same for widgets that scroll, which get the mouse through their viewport.
template <std::derived_from<QAbstractScrollArea> QtWidget>
class ScrollingControlOf : public ControlOf<QtWidget> {
 protected:
  bool event(QEvent* event) override {
    return IsMouseEvent(*event) ? QtWidget::event(event) : ControlOf<QtWidget>::event(event);
  }
  bool viewportEvent(QEvent* event) override {
    const auto pass_on = [this, event] { return QtWidget::viewportEvent(event); };
    return IsMouseEvent(*event) ? this->HandleEvent(*event, pass_on) : pass_on();
  }
};

/// Every control below a widget, at any depth.
std::vector<Control*> ControlsIn(const QWidget& parent);

}  // namespace lumivar
