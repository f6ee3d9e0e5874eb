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

/// The size of a text on unbroken lines, and broken between words to fit `width`. A word that is
/// wider than that makes the result wider. `flags` are further Qt::TextFlag values.
QSize TextSize(const QFont& font, const QString& text, int flags = 0);
QSize WrappedTextSize(const QFont& font, const QString& text, int width, int flags = 0);

/// Draws from the top of `place`, broken between words, each line centred.
void DrawWrappedText(QPainter& painter, const QRect& place, const QString& text,
                     const QColor& colour, int flags = 0);
/// The same, looking pressed into the surface.
void DrawEngravedText(QPainter& painter, const QRect& place, const QString& text, int flags = 0);

/// A one-pixel outline through both corners.
void DrawBox(QPainter& painter, QPoint top_left, QPoint bottom_right, Colour32 colour);
/// Inverts every other pixel along the edge of `place`.
void DrawDottedOutline(QPainter& painter, const QRect& place);

/// Each pixel as the mean of its red, green and blue. What is transparent stays so.
QPixmap Greyed(const QPixmap& picture);
/// The darker parts of the picture as a grey relief.
QPixmap Embossed(const QPixmap& picture);

}  // namespace lumivar
