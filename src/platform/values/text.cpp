#include "platform/values/text.h"

#include <algorithm>
#include <array>

namespace lumivar {
namespace {

/// The UTF-16 index that lies `count` characters after `index`.
qsizetype Advance(QStringView text, qsizetype index, int count) {
  const char16_t* units = text.utf16();
  const qsizetype size = text.size();
  for (; count > 0 && index < size; --count) {
    const bool pair = QChar::isHighSurrogate(units[index]) && index + 1 < size &&
                      QChar::isLowSurrogate(units[index + 1]);
    index += pair ? 2 : 1;
  }
  return index;
}

char16_t Fold(QChar letter) {
  const char16_t code = letter.unicode();
  if (code < 0x80) return code >= u'A' && code <= u'Z' ? code + (u'a' - u'A') : code;
  return letter.toCaseFolded().unicode();
}

char16_t WithoutAccent(char16_t folded) {
  constexpr std::u16string_view kAccented = u"άέήίόύώϊϋΐΰ";
  constexpr std::u16string_view kPlain = u"αεηιουωιυιυ";
  if (folded < u'ΐ' || (folded >= u'α' && folded <= u'ω')) return folded;
  const size_t place = kAccented.find(folded);
  return place == kAccented.npos ? folded : kPlain[place];
}

}  // namespace

QString Trim(const QString& text) {
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text[first] == ' ') ++first;
  while (end > first && text[end - 1] == ' ') --end;
  return end - first == text.size() ? text : text.sliced(first, end - first);
}

int Len(const QString& text) {
  const char16_t* units = QStringView(text).utf16();
  const qsizetype size = text.size();
  qsizetype pairs = 0;
  for (qsizetype i = 1; i < size; ++i) {
    if (QChar::isLowSurrogate(units[i]) && QChar::isHighSurrogate(units[i - 1])) ++pairs;
  }
  return static_cast<int>(size - pairs);
}

QString Mid(const QString& text, int position, int count) {
  const qsizetype first = Advance(text, 0, position - 1);
  return text.sliced(first, Advance(text, first, count) - first);
}

QString Left(const QString& text, int count) { return Mid(text, 1, count); }

QString Right(const QString& text, int count) {
  return Mid(text, std::max(Len(text) - count, 0) + 1);
}

QString UCase(const QString& text) {
  QString result = text;
  for (QChar& letter : result) letter = letter.toUpper();
  return result;
}

QString LCase(const QString& text) {
  QString result = text;
  for (QChar& letter : result) letter = letter.toLower();
  return result;
}

int CompareNoCase(QStringView left, QStringView right) {
  int by_accent = 0;
  for (qsizetype i = 0, shared = std::min(left.size(), right.size()); i < shared; ++i) {
    if (left[i] == right[i]) continue;
    const char16_t a = Fold(left[i]);
    const char16_t b = Fold(right[i]);
    if (const int by_letter = WithoutAccent(a) - WithoutAccent(b)) return by_letter;
    if (by_accent == 0) by_accent = a - b;
  }
  if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
  return by_accent;
}

bool IsControlCharacter(QChar character, bool lines_allowed) {
  const char16_t code = character.unicode();
  if (lines_allowed && (code == u'\r' || code == u'\n')) return false;
  return code < 0x20 || code == 0x7F;
}

qsizetype FindControlCharacter(QStringView text, QStringView allowed) {
  // Every text that is stored passes here, most of them long packed fields without one. Whole
  // blocks of code units are tested without a branch, which the compiler widens, and only a block
  // that holds a candidate, or the end of the text, is looked at one unit at a time.
  constexpr qsizetype kBlock = 16;
  const char16_t* units = text.utf16();
  const qsizetype size = text.size();
  qsizetype start = 0;
  for (; start + kBlock <= size; start += kBlock) {
    unsigned candidates = 0;
    for (qsizetype i = 0; i < kBlock; ++i) {
      const unsigned code = units[start + i];
      candidates |= static_cast<unsigned>(code < 0x20) | static_cast<unsigned>(code == 0x7F);
    }
    if (candidates != 0) break;
  }
  for (qsizetype i = start; i < size; ++i) {
    if (IsControlCharacter(text[i], /*lines_allowed=*/true) && !allowed.contains(text[i])) return i;
  }
  return -1;
}

QString NoCaseKey(QStringView text) {
  QString key;
  key.reserve(text.size());
  for (const QChar letter : text) key += QChar(Fold(letter));
  return key;
}

NoCaseSortKey NoCaseSortKeyOf(QStringView text) {
  // Each letter in 16 bits, the first the highest, and none as 0: a text that ends sooner is less,
  // unless its follower has U+0000 there, which the keys then leave to CompareNoCase.
  std::array<uint64_t, 2> halves = {};
  for (qsizetype i = 0; i < 8; ++i) {
    const uint64_t letter = i < text.size() ? WithoutAccent(Fold(text[i])) : 0;
    halves[i / 4] = halves[i / 4] << 16 | letter;
  }
  return {halves[0], halves[1]};
}

}  // namespace lumivar
