// How XPButton answers the mouse, the keys and the focus.

#include "controls/xp_button.h"

#include <QApplication>

#include "platform/forms/pictures.h"
#include "platform/system/desktop.h"
#include "platform/system/files.h"

namespace lumivar {

XPButton::XPButton(const QString& caption, const QString& picture, int picture_size)
    : DrawnButton("overTimer", 1) {
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  SetCaption(caption);
  if (!picture.isEmpty()) SetPicture(NamedPicture(picture, picture_size));
  connect(this, &QPushButton::clicked, this, [this] {
    Guard([this] { SetValue(!Value()); });
    FinishClick();
  });
  StartHoverTimer();
}

void XPButton::OnMouseDown(Mouse mouse) {
  RaiseGuarded(MouseDown, mouse);
  if (mouse.button > kLeftButton || !isEnabled()) return;
  state_.mouse_is_down = true;
  DrawButton(false, true);
}

void XPButton::OnMouseMove(Mouse mouse, QPoint place) {
  if (!std::exchange(mouse_entered_, true)) RaiseGuarded(MouseEnter);
  RaiseGuarded(MouseMove, mouse);
  if (mouse.button > kLeftButton) return;

  if (!IsOnTopAt(place)) {
    DrawButton(false, Value());
  } else if (mouse.button == kLeftButton) {
    is_hot_ = false;
    DrawButton(false, true);
  } else if (!is_hot_) {
    is_hot_ = true;
    StartHoverTimer();
    DrawButton(!IsChecked(), Value());
  }
}

void XPButton::OnMouseUp(Mouse mouse, QPoint place) {
  if (mouse.button != kLeftButton) return;
  state_.mouse_is_down = false;
  if (!IsOnTopAt(place)) return DrawButton(false, Value());

  Guard([this] { SetValue(!Value()); });
  DrawButton(!IsChecked(), IsChecked());
  RaiseGuarded(MouseUp, mouse);
  FinishClick();
}

void XPButton::OnPointerGone() {
  is_hot_ = false;
  mouse_entered_ = false;
  DrawButton(false, Value());
  RaiseGuarded(MouseExit);
}

bool XPButton::OnKeyDown(Key key) {
  if (!state_.has_focus) return false;
  RaiseGuarded(KeyDown, key);
  if (key.code == 0 || !isEnabled()) return true;

  if (key.code == Qt::Key_Space) {
    DrawButton(false, true);
  } else if (key.IsArrow()) {
    focusNextPrevChild(key.code == Qt::Key_Right || key.code == Qt::Key_Down);
  } else {
    return false;
  }
  return true;
}

void XPButton::OnKeyUp(Key key) {
  if (!state_.has_focus) return;
  RaiseGuarded(KeyUp, key);
  if (key.code != Qt::Key_Space) return;

  Guard([this] { SetValue(!Value()); });
  // A button that is no toggle stays down until its next redraw.
  DrawButton(IsMouseOver(), !CheckboxBehaviour() || Value());
  FinishClick();
}

void XPButton::OnFocusChange(bool has_focus) {
  state_.has_focus = has_focus;
  DrawButton(IsMouseOver(), CheckboxBehaviour() ? Value() : state_.mouse_is_down);
}

void XPButton::changeEvent(QEvent* event) {
  DrawnButton::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  state_.mouse_is_down = false;  // a disabled button is not told of the release
  DrawButton(false, IsChecked());
}

void XPButton::resizeEvent(QResizeEvent*) {
  // A hidden widget hears of its size only as it is shown, which must not lift a toggle.
  const bool stays_down = !isVisible() && IsChecked();
  Reshape();
  if (stays_down) DrawButton(false, true);
}

void XPButton::FinishClick() {
  PlayClickSound();
  RaiseGuarded(Click);
}

void XPButton::PlayClickSound() const {
  // kResourceSound is silent too: the program carries no sound of its own.
  if (sound_on_click_ != kFileSound) return;
  FileExists(sound_file_) ? PlaySoundFile(sound_file_) : QApplication::beep();
}

}  // namespace lumivar
