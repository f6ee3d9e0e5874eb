#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The layout of a packed column: what the suite's other programs expect to find in it, written as a
// regular expression that the whole text must match. Each folder that owns a table declares the
// layouts of its packed columns beside its schema; packed_columns/ gathers them into the one list
// that the company import checks a transfer file against, and the tests the database.
//
// A layout never writes: screens write through their pack functions, on SlotWriter. The layout is
// how anyone else can tell, from the stored text alone, that those functions did their work.

namespace lumivar {

/// The layout of some columns of some tables. A Null column is always allowed.
struct PackedLayout {
  QStringList tables;
  QStringList columns;
  QString pattern;
  /// An SQL condition on the row, for a column whose layout depends on the row; literal text only.
  QString rows = "1";
  /// The control characters that the layout itself writes, such as a filling of code 0. Besides CR
  /// and LF they are the only ones that the database stores, and only in a text assigned with
  /// Field::AssignPacked and this layout: text from the user never carries one.
  QString fill;

  /// Whether the whole text matches the pattern.
  bool Fits(const QString& text) const;
};
using PackedLayouts = std::vector<PackedLayout>;

// The parts that the layouts are written with.
namespace patterns {

QString Digits(int count);
/// "1" or "0", `count` times.
QString Flags(int count);
/// "0000,00" for Decimal(4, 2).
QString Decimal(int whole, int decimals);
/// A trimmed text filled up on the right to `width` with something other than blanks.
QString Text(int width);
QString Either(const QString& one, const QString& other);
QString AnyNumberOf(const QString& slot);
QString Slots(int count, const QString& slot);
/// For runs so long that counting the slots would make the pattern too large to compile.
QString LongRun(int length, const QString& slot);
/// "Seira1" to "Seira40" for Numbered("Seira", 1, 40).
QStringList Numbered(const QString& stem, int first, int last);

}  // namespace patterns
}  // namespace lumivar
