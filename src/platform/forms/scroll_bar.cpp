#include "platform/forms/scroll_bar.h"

namespace lumivar {

ScrollBar::ScrollBar(Qt::Orientation orientation, int small_step, int large_step) {
  setOrientation(orientation);
  setRange(0, 0);
  setSingleStep(small_step);
  setPageStep(large_step);
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (!IsQuiet()) RaiseGuarded(Change);
  });
}

void ScrollBar::SetValue(int value) {
  ChangeFromCode([&] { setValue(value); });
}

void ScrollBar::SetMax(int max) {
  ChangeFromCode([&] { setMaximum(std::max(max, 0)); });
}

void ScrollBar::ChangeFromCode(const std::function<void()>& change) {
  const int before = Value();
  Quietly(change);
  if (Value() != before) Raise(Change);
}

}  // namespace lumivar
