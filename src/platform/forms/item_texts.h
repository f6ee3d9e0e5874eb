#pragma once

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QRect>
#include <QTextLayout>
#include <optional>

class QPainter;

namespace lumivar {

/// The texts of the cells and entries of item views, laid out on one line and kept for the
/// paintings that follow: a list shows the same texts again whenever it is filled again after a
/// change, or shown again after another choice, or uncovered, and laying a text out takes longer
/// than drawing it. Qt's style would lay each text out several times for every painting.
class ItemTexts {
 public:
  explicit ItemTexts(int kept) : layouts_(kept) {}

  /// The text's line where it fits on one line in `room`; an invalid line where it does not, and
  /// Qt would break or cut it short. It holds until the next call, which may drop its layout.
  QTextLine Fitting(const QString& text, const QFont& font, Qt::Alignment alignment,
                    const QRect& room) const;

  /// Draws the line that Fitting gave last where Qt's style draws the text of an item in `room`,
  /// with the painter's pen.
  void Draw(QPainter& painter, const QTextLine& line, Qt::LayoutDirection direction,
            Qt::Alignment alignment, const QRect& room) const;

 private:
  struct Key {
    QString text;
    QFont font;
    Qt::Alignment::Int alignment;
    int width;
    bool operator==(const Key&) const = default;
    friend size_t qHash(const Key& key, size_t seed) {
      return qHashMulti(seed, key.text, key.alignment, key.width);
    }
  };
  /// A text laid out, and the glyphs of its line where they fall, once it has been drawn.
  struct Laid {
    QTextLayout layout;
    std::optional<QList<QGlyphRun>> glyphs;
  };
  mutable QCache<Key, Laid> layouts_;
  mutable Laid* fitted_ = nullptr;  // by the last call of Fitting
};

}  // namespace lumivar
