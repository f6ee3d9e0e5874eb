/*
 * Turns raw Qt events into the events that controls offer, and carries the properties that they
 * share. An event enters through HandleEvent, which sorts it into keys, focus changes and mouse
 * actions. The widget gets it through `pass_on`, unless a KeyDown handler swallows a key, and the
 * handlers run guarded around that step. The last press, shared by all controls, and the pressed
 * state of each one tie a press to the release or double click that follows.
 */
#include "platform/forms/control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <utility>

namespace lumivar {
namespace {

// Adds up one bit for each key held: Shift with Alt gives 1 | 4 = 5.
int ShiftOf(const QInputEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return (held & Qt::ShiftModifier ? 1 : 0) | (held & Qt::ControlModifier ? 2 : 0) |
         (held & Qt::AltModifier ? 4 : 0);
}

// The cast is unchecked, so pass in only FocusIn and FocusOut events. While a pop-up is open, no
// focus change counts, whatever its reason.
bool MovesWithinScreen(const QEvent& focus_event) {
  const Qt::FocusReason reason = static_cast<const QFocusEvent&>(focus_event).reason();
  // The first time a combo box opens its list, Qt moves the focus into it once more, for no
  // reason that it names.
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
         !QApplication::activePopupWidget();
}

// The QPointer clears itself when the widget dies, so a new widget at the same address is not
// mistaken for the one pressed.
struct {
  QPointer<QWidget> widget;
  quint64 time = 0;
} last_press;

/// Qt reports any two quick presses at one place as a double click, even when the first went to a
/// button that has since made way for this widget.
bool CompletesDoubleClick(const QWidget& widget, const QMouseEvent& event) {
  // Times are unsigned and the interval is a signed int, hence the comparison by value. With an
  // interval of 400, presses at 1000 and 1300 pass (300), and at 1000 and 1500 they do not.
  return event.type() == QEvent::MouseButtonDblClick && last_press.widget == &widget &&
         std::cmp_less_equal(event.timestamp() - last_press.time,
                             QApplication::doubleClickInterval());
}

// Starts from the widget's present palette, so roles that are not named keep their colours.
void SetColour(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, Colour32 colour) {
  QPalette palette = widget.palette();
  for (const QPalette::ColorRole role : roles) {
    palette.setColor(QPalette::Active, role, ToQColor(colour));
    palette.setColor(QPalette::Inactive, role, ToQColor(colour));
    // Only the background also applies when disabled; text and input fields keep their disabled
    // look.
    if (role == QPalette::Window) palette.setColor(QPalette::Disabled, role, ToQColor(colour));
  }
  widget.setPalette(palette);
}

}  // namespace

Mouse Mouse::From(const QMouseEvent& event) {
  // On a move Qt names no single button as the cause, so the buttons held are taken instead.
  const Qt::MouseButtons buttons =
      event.type() == QEvent::MouseMove ? event.buttons() : event.button();
  // The mask keeps the left, right and middle bits. A move with left and right held gives 3, a
  // side button alone gives 0.
  return {.button = static_cast<int>(buttons.toInt() & 7),
          .shift = ShiftOf(event),
          .x = static_cast<float>(event.position().x() * kTwipsPerPixel),
          .y = static_cast<float>(event.position().y() * kTwipsPerPixel)};
}

Key Key::From(const QKeyEvent& event) {
  return {.code = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key(),
          .shift = ShiftOf(event)};
}

bool Control::Visible() const {
  // Qt also calls a child hidden when its parent has not been shown yet. Only an explicit hide
  // counts here, so a new control is visible from the start.
  return !(widget_.isHidden() && widget_.testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void Control::SetVisible(bool visible) {
  // Skipping an unchanged value also keeps a new control that has no parent yet from opening as a
  // window of its own.
  if (visible != Visible()) widget_.setVisible(visible);
}

void Control::SetBackColor(Colour32 colour) {
  // A container's colour must not leak into the text boxes and buttons that it holds.
  const bool takes_input = widget_.focusPolicy() != Qt::NoFocus;
  if (takes_input) return SetColour(widget_, {QPalette::Base, QPalette::Button}, colour);
  SetColour(widget_, {QPalette::Window}, colour);
  // Without this Qt would not paint the Window colour, and the parent would show through.
  widget_.setAutoFillBackground(true);
}

void Control::SetForeColor(Colour32 colour) {
  SetColour(widget_, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, colour);
}

void Control::SetBold(bool bold) {
  QFont font = widget_.font();
  font.setBold(bold);
  widget_.setFont(font);
}

void Control::Place(int left, int top, int width, int height) {
  widget_.setGeometry(TwipsRect(left, top, width, height));
}

QString Control::FieldName() const {
  if (!field_name_.isEmpty()) return field_name_;
  QStringList captions;
  // Labels are read at the time of the call, so later caption changes count, and deleted ones are
  // skipped. Labels "From" and "Date" give "From / Date".
  for (const QPointer<QLabel>& label : labels_) {
    if (label && !label->text().isEmpty()) captions << label->text();
  }
  return captions.isEmpty() ? widget_.objectName() : captions.join(" / ");
}

void Control::Quietly(const std::function<void()>& change) {
  // The former value comes back even if the change throws, and a nested call leaves the outer one
  // quiet.
  const QScopedValueRollback quiet(quiet_, true);
  change();
}

bool Control::HandleEvent(QEvent& event, const std::function<bool()>& pass_on) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return widget_.isEnabled() ? HandleKey(static_cast<QKeyEvent&>(event), pass_on) : pass_on();
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // The widget reacts first, so handlers find its focus state up to date.
      const bool handled = pass_on();
      // A control that is being hidden or disabled was not left by the user.
      if (MovesWithinScreen(event) && widget_.isVisible() && widget_.isEnabled()) {
        RaiseGuarded(event.type() == QEvent::FocusIn ? GotFocus : LostFocus);
      }
      return handled;
    }
    default:
      if (!IsMouseEvent(event) || !widget_.isEnabled()) return pass_on();
      return HandleMouse(static_cast<QMouseEvent&>(event), pass_on);
  }
}

bool Control::HandleMouse(QMouseEvent& event, const std::function<bool()>& pass_on) {
  // A button that emits its clicked signal in here has raised Click before MouseUp follows below.
  pass_on();
  Mouse mouse = Mouse::From(event);
  const bool left = event.button() == Qt::LeftButton;
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A double click event that fails this test is treated as an ordinary first press, with a
      // MouseDown.
      if (CompletesDoubleClick(widget_, event)) {
        pressed_ = left && !DblClick.HasHandlers();  // else two quick clicks are two clicks
        if (left && DoubleClicksAt(event.pos())) RaiseGuarded(DblClick);
      } else {
        last_press = {&widget_, event.timestamp()};
        pressed_ = left;
        RaiseGuarded(MouseDown, mouse);
      }
      break;
    case QEvent::MouseButtonRelease:
      // Any release clears the flag, so one press leads to at most one Click from here.
      if (std::exchange(pressed_, false) && left && ClicksAt(event.pos())) RaiseGuarded(Click);
      RaiseGuarded(MouseUp, mouse);
      break;
    default:
      RaiseGuarded(MouseMove, mouse);
  }
  event.accept();  // a click on a control is not also a click on the frame around it
  return true;
}

bool Control::HandleKey(QKeyEvent& event, const std::function<bool()>& pass_on) {
  Key key = Key::From(event);
  if (event.type() == QEvent::KeyRelease) {
    const bool handled = pass_on();
    RaiseGuarded(KeyUp, key);
    return handled;
  }
  // The handler gets the key by reference and may change it. The copy tells a key swallowed by the
  // handler from one whose code was 0 already.
  const int code = key.code;
  RaiseGuarded(KeyDown, key);
  if (key.code == 0 && code != 0) {
    event.accept();
    return true;
  }
  // Keys without text, such as the arrows, raise KeyDown but no KeyPress.
  if (!event.text().isEmpty()) RaiseGuarded(KeyPress, event.text().front());
  return pass_on();
}

bool IsMouseEvent(const QEvent& event) {
  // Relies on Qt numbering press, release, double click and move in one unbroken run.
  return event.type() >= QEvent::MouseButtonPress && event.type() <= QEvent::MouseMove;
}

std::vector<Control*> ControlsIn(const QWidget& parent) {
  std::vector<Control*> controls;
  for (QWidget* child : parent.findChildren<QWidget*>()) {
    // Control is no QObject, so Qt cannot search for it; the cast goes sideways from the widget to
    // its Control part and drops plain Qt widgets.
    if (auto* control = dynamic_cast<Control*>(child)) controls.push_back(control);
  }
  return controls;
}

}  // namespace lumivar
