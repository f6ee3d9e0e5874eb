#include "controls/drawn_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lumivar {

DrawnButton::DrawnButton(const QString& hover_timer_name, int hover_interval_ms)
    : hover_timer_(new QTimer(this)) {
  setMouseTracking(true);
  setAutoDefault(false);
  hover_timer_->setObjectName(hover_timer_name);
  hover_timer_->setInterval(hover_interval_ms);
  connect(hover_timer_, &QTimer::timeout, this, [this] {
    if (IsMouseOver()) return;
    hover_timer_->stop();
    OnPointerGone();
  });
}

AmbientValues DrawnButton::Ambient() const {
  const QWidget* host = parentWidget();
  const QColor back = (host ? host->palette() : QApplication::palette()).color(QPalette::Window);
  return {.design_mode = design_mode_,
          .font = host ? host->font() : QApplication::font(),
          .back_color = static_cast<Colour32>(back.red() | back.green() << 8 | back.blue() << 16),
          .display_name = objectName()};
}

void DrawnButton::SetDesignMode(bool design_mode) {
  design_mode_ = design_mode;
  OnAmbientChange();
}

bool DrawnButton::IsMouseOver() const {
  return isVisible() && isEnabled() && QApplication::widgetAt(QCursor::pos()) == this;
}

bool DrawnButton::HandleEvent(QEvent& event, const std::function<bool()>& pass_on) {
  if (IsMouseEvent(event) && isEnabled()) {
    DeliverMouse(static_cast<QMouseEvent&>(event));
    return true;
  }
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto& key = static_cast<QKeyEvent&>(event);
      const bool tabs = event.type() == QEvent::KeyPress &&
                        (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
      if (tabs || !isEnabled()) return pass_on();
      DeliverKey(key);
      return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      OnFocusChange(event.type() == QEvent::FocusIn);
      break;
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
      OnAmbientChange();
      break;
    default:
      break;
  }
  return Control::HandleEvent(event, pass_on);
}

void DrawnButton::StartHoverTimer() { hover_timer_->start(); }

bool DrawnButton::IsOnTopAt(QPoint place) const {
  if (!isEnabled() || !rect().contains(place)) return false;
  return isWindow() || window()->childAt(mapTo(window(), place)) == this;
}

void DrawnButton::DeliverMouse(QMouseEvent& event) {
  event.accept();
  const Mouse mouse = Mouse::From(event);
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      return OnMouseDown(mouse);
    case QEvent::MouseButtonDblClick:
      return OnDoubleClick(mouse);
    case QEvent::MouseButtonRelease:
      return OnMouseUp(mouse, event.pos());
    default:
      return OnMouseMove(mouse, event.pos());
  }
}

void DrawnButton::DeliverKey(QKeyEvent& event) {
  if (event.type() == QEvent::KeyRelease) {
    // Qt reports a held key as releases and presses, but the key has not come up.
    if (!event.isAutoRepeat()) OnKeyUp(Key::From(event));
    return event.ignore();
  }
  const bool focused = hasFocus();
  event.setAccepted(OnKeyDown(Key::From(event)));
  if (focused && !event.text().isEmpty()) RaiseGuarded(KeyPress, event.text().front());
}

}  // namespace lumivar
