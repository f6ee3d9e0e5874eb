#pragma once

#include <QScrollBar>
#include <tuple>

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

/// The vertical scroll bar of a list or grid, which keeps the picture of its groove. The style
/// draws that as a gradient the whole height of the bar, which takes longer than all the rest of a
/// list's painting, and it changes only with the bar's size, colours and state. (Kept so, a
/// horizontal one would show the slider's edge a shade off.)
class GrooveKeeper : public QScrollBar {
 public:
  explicit GrooveKeeper(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  using Look = std::tuple<QSize, int, qint64, qreal, QImage::Format>;
  Look groove_look_;
  QImage groove_;
};

}  // namespace lumivar
