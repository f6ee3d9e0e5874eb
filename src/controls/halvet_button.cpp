// How HalvetButton answers the mouse, the keys and the focus.

#include "controls/halvet_button.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include "platform/forms/form.h"
#include "platform/forms/pictures.h"
#include "platform/system/desktop.h"

namespace lumivar {
namespace {

constexpr QSize kSmallestSize(10, 10);

Mouse InPixels(Mouse mouse) {
  mouse.x /= kTwipsPerPixel;
  mouse.y /= kTwipsPerPixel;
  return mouse;
}

}  // namespace

HalvetButton::HalvetButton(const QString& caption, const QString& picture)
    : DrawnButton("OverTimer", 10) {
  SetCaption(caption);
  if (!picture.isEmpty()) SetPicture(NamedPicture(picture, kLargeExtent.width()));
  connect(this, &QPushButton::clicked, this, [this] { FinishClick(); });
}

void HalvetButton::GoToURL() const {
  // The desktop's opener tells a mail address from a web address itself.
  if (!url_.isEmpty()) OpenAddress(url_);
}

void HalvetButton::SetDefault(bool is_default) {
  setDefault(is_default);
  WatchScreenKeys();
}

void HalvetButton::SetCancel(bool is_cancel) {
  is_cancel_ = is_cancel;
  WatchScreenKeys();
}

void HalvetButton::OnMouseDown(Mouse mouse) {
  last_press_ = mouse;
  if (mouse.button != kRightButton) {
    state_.is_pressed = true;
    Refresh();
  }
  mouse = InPixels(mouse);
  RaiseGuarded(MouseDown, mouse);
}

void HalvetButton::OnMouseMove(Mouse mouse, QPoint place) {
  if (rect().contains(place) && !state_.is_hovering) {
    StartHoverTimer();
    state_.is_hovering = true;
    if (!picture_hover_.isNull()) state_.picture = picture_hover_;
    RaiseGuarded(MouseIn, mouse.shift);
    Refresh();
  }
  mouse = InPixels(mouse);
  RaiseGuarded(MouseMove, mouse);
}

void HalvetButton::OnMouseUp(Mouse mouse, QPoint place) {
  state_.is_pressed = false;
  if (mouse.button != kRightButton) {
    Refresh();
    if (rect().contains(place)) FinishClick();
  }
  mouse = InPixels(mouse);
  RaiseGuarded(MouseUp, mouse);
}

void HalvetButton::OnPointerGone() {
  state_.is_hovering = false;
  state_.picture = normal_picture_;
  RaiseGuarded(MouseOut, last_press_.shift);
  // A held button looks released while the pointer is away, and pressed again when it returns.
  const QScopedValueRollback released(state_.is_pressed, false);
  Refresh();
}

bool HalvetButton::OnKeyDown(Key key) {
  const bool clicks = key.code == Qt::Key_Return || key.code == Qt::Key_Space;
  if (!std::exchange(key_latched_, true) && clicks) {
    if (key.code == Qt::Key_Space) {
      state_.is_pressed = true;
      Refresh();
    }
    FinishClick();
  }
  RaiseGuarded(KeyDown, key);
  return clicks;
}

void HalvetButton::OnKeyUp(Key key) {
  if (key.code == Qt::Key_Space) {
    state_.is_pressed = false;
    Refresh();
  }
  key_latched_ = false;
  RaiseGuarded(KeyUp, key);
}

void HalvetButton::OnFocusChange(bool has_focus) {
  state_.has_focus = has_focus;
  if (!has_focus) state_.is_pressed = false;
  Refresh();
}

bool HalvetButton::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !isEnabled() || !isVisible()) return false;
  const int code = Key::From(static_cast<QKeyEvent&>(*event)).code;
  const bool clicks =
      (code == Qt::Key_Return && isDefault()) || (code == Qt::Key_Escape && is_cancel_);
  if (!clicks) return false;
  event->accept();
  FinishClick();
  return true;
}

void HalvetButton::changeEvent(QEvent* event) {
  DrawnButton::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) Refresh();
}

void HalvetButton::resizeEvent(QResizeEvent*) {
  // Not Qt's minimum size, which a layout would take in place of the size hint.
  resize(size().expandedTo(kSmallestSize));
  Refresh();
}

void HalvetButton::FinishClick() {
  RaiseGuarded(Click);
  GoToURL();
}

void HalvetButton::WatchScreenKeys() {
  QWidget* screen = this;
  while (!screen->isWindow() && !dynamic_cast<Form*>(screen)) screen = screen->parentWidget();
  if (screen != this) screen->installEventFilter(this);
}

}  // namespace lumivar
