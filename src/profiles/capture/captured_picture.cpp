/*
 * Draws a screen picture with a rectangle over it and cuts out the part beneath; both setters ask
 * for a repaint.
 */
#include "profiles/capture/captured_picture.h"

#include <QPainter>

namespace lumivar {

void CapturedPicture::SetPicture(const QImage& picture) {
  picture_ = picture;
  resize(picture.deviceIndependentSize().toSize());
  update();
}

void CapturedPicture::SetRectangle(QRect rectangle) {
  Shape1 = rectangle;
  update();
}

QImage CapturedPicture::MarkedPart() const {
  const qreal density = picture_.devicePixelRatio();
  // At a density of 2, a rectangle at 10,20 of 30 by 40 is 20,40 of 60 by 80 in the image; "&"
  // clips what reaches beyond it.
  const QRect part = QRect(Shape1.topLeft() * density, Shape1.size() * density) & picture_.rect();
  return Shape1.isEmpty() || part.isEmpty() ? QImage() : picture_.copy(part);
}

void CapturedPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
  if (Shape1.isNull()) return;
  painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
  painter.drawRect(Shape1);
}

}  // namespace lumivar
