/*
 * Raises one Change event for a bar's moves by user or by code, and paints a list's vertical bar
 * from a stored groove. User moves arrive through Qt's valueChanged; changes from code run
 * quietly, and Change follows only if the value ended up different. The groove picture is drawn
 * again only when the look it was made for no longer matches.
 */
#include "platform/forms/scroll_bar.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionSlider>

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
  // Lowering the maximum can pull the value down: at 80, a new maximum of 50 leaves 50 and raises
  // Change.
  ChangeFromCode([&] { setMaximum(std::max(max, 0)); });
}

void ScrollBar::ChangeFromCode(const std::function<void()>& change) {
  const int before = Value();
  Quietly(change);
  if (Value() != before) Raise(Change);
}

void GrooveKeeper::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Kept in the format of what it is drawn on, or blending would round otherwise. Under the mouse
  // or pressed, Qt lights the part concerned, which it alone knows.
  const QPaintDevice* target = painter.paintEngine()->paintDevice();
  if (underMouse() || isSliderDown() || target->devType() != QInternal::Image) {
    // This painter must end first, since the base class opens its own on the same widget.
    painter.end();
    return QScrollBar::paintEvent(event);
  }
  QStyleOptionSlider bar;
  initStyleOption(&bar);
  bar.activeSubControls = QStyle::SC_None;
  const Look look = {bar.rect.size(), bar.state.toInt(), palette().cacheKey(), devicePixelRatio(),
                     static_cast<const QImage*>(target)->format()};
  // A default look holds an invalid size, so the first paint draws the groove.
  if (look != groove_look_) {
    groove_ = QImage(bar.rect.size() * devicePixelRatio(), std::get<QImage::Format>(look));
    groove_.setDevicePixelRatio(devicePixelRatio());
    groove_.fill(Qt::transparent);
    QPainter groove(&groove_);
    bar.subControls = QStyle::SC_ScrollBarGroove;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &bar, &groove, this);
    groove_look_ = look;
  }
  painter.drawImage(0, 0, groove_);
  bar.subControls =
      QStyle::SubControls(QStyle::SC_All) & ~QStyle::SubControls(QStyle::SC_ScrollBarGroove);
  style()->drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, this);
}

}  // namespace lumivar
