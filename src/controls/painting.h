#pragma once

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include "platform/forms/theme.h"

// The strokes that the drawn buttons are made of. Outlines are filled rectangles of whole logical
// pixels, which keeps them sharp on dense displays.

namespace lumivar {

/// The nearest whole number, halves to even.
int Nearest(double number);

/// In logical pixels; 0 by 0 for no picture.
QSize SizeOf(const QPixmap& picture);

/// A text broken between words to fit a width, each line centred.
class WrappedText {
 public:
  static constexpr int kUnlimited = 100'000;

  WrappedText() = default;
  /// `flags` are further Qt::TextFlag values.
  WrappedText(const QFont& font, const QString& text, int width = kUnlimited, int flags = 0);

  /// As wide as the widest line, which a long word can make wider than was asked for.
  QSize Size() const { return size_; }

  /// Draws from the top of `place`, centred across it and cut off at its sides.
  void Draw(QPainter& painter, const QRect& place, const QColor& colour) const;
  /// The same, looking pressed into the surface.
  void DrawEngraved(QPainter& painter, const QRect& place) const;

 private:
  QFont font_;
  QString text_;
  int width_ = 0;
  int flags_ = 0;
  QSize size_{0, 0};
};

/// A one-pixel outline through both corners.
void DrawBox(QPainter& painter, QPoint top_left, QPoint bottom_right, Colour32 colour);
/// Inverts every other pixel along the edge of `place`.
void DrawDottedOutline(QPainter& painter, const QRect& place);

/// Each pixel as the mean of its red, green and blue. What is transparent stays so.
QPixmap Greyed(const QPixmap& picture);
/// The darker parts of the picture as a grey relief.
QPixmap Embossed(const QPixmap& picture);

}  // namespace lumivar
