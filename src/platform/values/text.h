#pragma once

#include <QString>
#include <cstdint>
#include <limits>

// Text functions that count characters (not UTF-16 units), with positions from 1.

namespace lumivar {

/// Removes the blanks at both ends. Tabs and line breaks stay.
QString Trim(const QString& text);

int Len(const QString& text);

/// Up to `count` characters from `position` on; fewer, or none, where the text ends earlier.
QString Mid(const QString& text, int position, int count = std::numeric_limits<int>::max());
QString Left(const QString& text, int count);
QString Right(const QString& text, int count);

/// One letter for one, accents kept, so that a packed text keeps its length.
QString UCase(const QString& text);
QString LCase(const QString& text);

/// Dictionary order without regard to case; an accent only decides between equal letters.
/// Negative, zero or positive.
int CompareNoCase(QStringView left, QStringView right);
inline bool EqualNoCase(QStringView left, QStringView right) {
  return CompareNoCase(left, right) == 0;
}
/// The same for texts that EqualNoCase holds equal, and only for them: for finding one among many.
QString NoCaseKey(QStringView text);
/// CompareNoCase's order by letter of a text's first eight UTF-16 units, in two numbers: for
/// sorting thousands of texts. Two texts whose keys differ compare as their keys do; where the keys
/// are equal, only CompareNoCase can tell.
struct NoCaseSortKey {
  uint64_t first = 0;
  uint64_t second = 0;
  auto operator<=>(const NoCaseSortKey&) const = default;
};
NoCaseSortKey NoCaseSortKeyOf(QStringView text);

/// Whether a character is one that text from the user may not carry into the database: those below
/// U+0020, and U+007F. CR and LF are not among them where `lines_allowed`.
bool IsControlCharacter(QChar character, bool lines_allowed = false);
/// The first control character of the text other than CR, LF and those `allowed`; -1 if none.
qsizetype FindControlCharacter(QStringView text, QStringView allowed = {});

}  // namespace lumivar
