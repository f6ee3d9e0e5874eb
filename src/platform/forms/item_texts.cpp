/*
 * Finds whether a text fits on one line of its room and paints it from a cached layout; Draw
 * relies on the preceding Fitting call, which leaves the layout it used in fitted_.
 */
#include "platform/forms/item_texts.h"

#include <QPainter>
#include <QStyle>

namespace lumivar {

QTextLine ItemTexts::Fitting(const QString& text, const QFont& font, Qt::Alignment alignment,
                             const QRect& room) const {
  // The height of the room is not in the key, so it is compared afresh on each call.
  Key key{text, font, alignment.toInt(), room.width()};
  Laid* laid = layouts_.object(key);
  if (laid == nullptr) {
    laid = new Laid{QTextLayout(text, font), std::nullopt};
    QTextLayout& made = laid->layout;
    made.setCacheEnabled(true);  // or drawing would shape the text again
    made.setTextOption(QTextOption(alignment));
    made.beginLayout();
    made.createLine().setLineWidth(room.width());
    made.endLayout();
    layouts_.insert(std::move(key), laid);
  }
  fitted_ = laid;
  const QTextLine line = laid->layout.lineAt(0);
  // A text broken at a space leaves textLength short of the whole; a single word too long to break
  // shows in the natural width instead.
  const bool fits = line.textLength() == text.size() && !text.contains('\n') &&
                    line.naturalTextWidth() <= room.width() && line.height() <= room.height();
  return fits ? line : QTextLine();
}

void ItemTexts::Draw(QPainter& painter, const QTextLine& line, Qt::LayoutDirection direction,
                     Qt::Alignment alignment, const QRect& room) const {
  const QSize size(room.width(), qRound(line.height()));
  const QPointF place = QStyle::alignedRect(direction, alignment, size, room).topLeft();
  // The glyphs where the line would draw them, kept: finding them again takes the line longer than
  // drawing them.
  if (!fitted_->glyphs) fitted_->glyphs = line.glyphRuns();
  for (const QGlyphRun& glyphs : *fitted_->glyphs) painter.drawGlyphRun(place, glyphs);
}

}  // namespace lumivar
