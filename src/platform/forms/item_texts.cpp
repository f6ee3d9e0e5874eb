#include "platform/forms/item_texts.h"

#include <QPainter>
#include <QStyle>

namespace lumivar {

QTextLine ItemTexts::Fitting(const QString& text, const QFont& font, Qt::Alignment alignment,
                             const QRect& room) const {
  Key key{text, font, alignment.toInt(), room.width()};
  const QTextLayout* layout = layouts_.object(key);
  if (layout == nullptr) {
    auto* made = new QTextLayout(text, font);
    made->setCacheEnabled(true);  // or drawing would shape the text again
    made->setTextOption(QTextOption(alignment));
    made->beginLayout();
    made->createLine().setLineWidth(room.width());
    made->endLayout();
    layouts_.insert(std::move(key), made);
    layout = made;
  }
  const QTextLine line = layout->lineAt(0);
  const bool fits = line.textLength() == text.size() && !text.contains('\n') &&
                    line.naturalTextWidth() <= room.width() && line.height() <= room.height();
  return fits ? line : QTextLine();
}

void ItemTexts::Draw(QPainter& painter, const QTextLine& line, Qt::LayoutDirection direction,
                     Qt::Alignment alignment, const QRect& room) {
  const QSize size(room.width(), qRound(line.height()));
  line.draw(&painter, QStyle::alignedRect(direction, alignment, size, room).topLeft());
}

}  // namespace lumivar
