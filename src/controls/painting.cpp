/*
 * Measures and draws wrapped text, draws outlines, and recolours pictures for the drawn controls.
 * A WrappedText fixes its line breaks and size when built, and drawing repeats them. Picture
 * effects pass each pixel through Recoloured and return a new pixmap, leaving the argument as it
 * was.
 */
#include "controls/painting.h"

#include <QFontMetricsF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace lumivar {
namespace {

// Greys above this, on a scale to 255, drop out of the relief, and 200 itself stays.
constexpr int kLightestRelief = 200;

QPixmap Recoloured(const QPixmap& picture, const std::function<QRgb(QRgb)>& recolour) {
  // The cast to QRgb below needs this format: 32 bits a pixel, with the alpha not multiplied into
  // the colours.
  QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    const std::span row(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width());
    std::ranges::transform(row, row.begin(), recolour);
  }
  return QPixmap::fromImage(image);
}

QPixmap Silhouette(const QPixmap& picture, Colour32 colour) {
  return Recoloured(picture, [ink = ToQColor(colour).rgb()](QRgb pixel) {
    const int alpha = qGray(pixel) > kLightestRelief ? 0 : qAlpha(pixel);
    return qRgba(qRed(ink), qGreen(ink), qBlue(ink), alpha);
  });
}

}  // namespace

int Nearest(double number) { return static_cast<int>(std::lrint(number)); }

QSize SizeOf(const QPixmap& picture) { return picture.deviceIndependentSize().toSize(); }

WrappedText::WrappedText(const QFont& font, const QString& text, int width, int flags)
    : font_(font),
      text_(text),
      width_(std::max(width, 1)),
      flags_(flags | Qt::TextWordWrap | Qt::AlignHCenter | Qt::TextDontClip) {
  // size_ stays 0 by 0.
  if (text.isEmpty()) return;
  const QRectF room(0, 0, width_, kUnlimited);
  const QSizeF size = QFontMetricsF(font).boundingRect(room, flags_, text).size();
  size_ = {qCeil(size.width()), qCeil(size.height())};
}

void WrappedText::Draw(QPainter& painter, const QRect& place, const QColor& colour) const {
  if (place.isEmpty()) return;
  painter.save();
  if (size_.width() > place.width()) painter.setClipRect(place);
  painter.setFont(font_);
  painter.setPen(colour);
  // In the width it was measured for: given just its own width, Qt may break a line once more.
  const QRectF room(place.left() + (place.width() - width_) / 2.0, place.top(), width_, kUnlimited);
  // For a place 92 wide at x = 54 and a width_ of 180, room runs from 10 to 190, and both are
  // centred on 100.
  painter.drawText(room, flags_, text_);
  painter.restore();
}

void WrappedText::DrawEngraved(QPainter& painter, const QRect& place) const {
  Draw(painter, place.translated(1, 1), ToQColor(colours::kHighlight3D));
  Draw(painter, place, ToQColor(colours::kButtonShadow));
}

void DrawBox(QPainter& painter, QPoint top_left, QPoint bottom_right, Colour32 colour) {
  const QRect box(top_left, bottom_right);
  // A box one pixel thick has no inside to take away, so it is filled whole. DrawBorder draws its
  // single lines that way.
  for (const QRect& side : QRegion(box) - box.adjusted(1, 1, -1, -1)) {
    painter.fillRect(side, ToQColor(colour));
  }
}

void DrawDottedOutline(QPainter& painter, const QRect& place) {
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_Difference);
  // The region's rectangles do not overlap, so no pixel is inverted twice and thereby restored.
  for (const QRect& side : QRegion(place) - place.adjusted(1, 1, -1, -1)) {
    for (int y = side.top(); y <= side.bottom(); ++y) {
      for (int x = side.left(); x <= side.right(); ++x) {
        // Testing x + y carries the pattern on around the corners.
        if ((x + y) % 2 != 0) painter.fillRect(x, y, 1, 1, Qt::white);
      }
    }
  }
  painter.restore();
}

QPixmap Greyed(const QPixmap& picture) {
  return Recoloured(picture, [](QRgb pixel) {
    const int grey = (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
    return qRgba(grey, grey, grey, qAlpha(pixel));
  });
}

QPixmap Embossed(const QPixmap& picture) {
  // The copy brings the size and pixel ratio, and fill then clears it without touching the
  // original.
  QPixmap relief = picture;
  relief.fill(Qt::transparent);
  QPainter painter(&relief);
  painter.drawPixmap(1, 1, Silhouette(picture, colours::kHighlight3D));
  // Goes over the highlight, which peeps out one pixel to the right and below.
  painter.drawPixmap(0, 0, Silhouette(picture, colours::kButtonShadow));
  painter.end();
  return relief;
}

}  // namespace lumivar
