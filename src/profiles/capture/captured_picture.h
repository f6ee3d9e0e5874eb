#pragma once

#include <QImage>

#include "platform/forms/control.h"

namespace lumivar {

/// A picture of the screen at its own size, with a rectangle marked on it.
class CapturedPicture : public ControlOf<QWidget> {
 public:
  CapturedPicture() { setCursor(Qt::CrossCursor); }

  void SetPicture(const QImage& picture);

  /// In logical pixels from the picture's top left corner.
  QRect Rectangle() const { return Shape1; }
  void SetRectangle(QRect rectangle);
  /// What lies under the rectangle, in the screen's own resolution. Null when that is nothing.
  QImage MarkedPart() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage picture_;
  QRect Shape1;  // shown as a red dashed outline
};

}  // namespace lumivar
