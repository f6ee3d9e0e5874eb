#pragma once

#include <QScrollBar>

#include "platform/forms/control.h"

namespace lumivar {

/// A scroll bar of its own, from 0 to its maximum.
class ScrollBar : public ControlOf<QScrollBar> {
 public:
  ScrollBar(Qt::Orientation orientation, int small_step, int large_step);

  /// The value has changed, also while the handle is being dragged.
  Event<> Change;

  int Value() const { return value(); }
  void SetValue(int value);
  /// Less than 0 counts as 0: there is nothing to scroll.
  void SetMax(int max);

 private:
  void ChangeFromCode(const std::function<void()>& change);
};

}  // namespace lumivar
