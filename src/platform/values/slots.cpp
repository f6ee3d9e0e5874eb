#include "platform/values/slots.h"

#include <algorithm>
#include <cmath>

#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/text.h"
#include "platform/values/value.h"

namespace lumivar {
namespace {

/// The largest number that a mask holds: "99,9" for "00.0".
QString Largest(std::string_view mask) {
  return QString::fromLatin1(mask.data(), std::ssize(mask)).replace('0', '9').replace('.', ',');
}

}  // namespace

SlotWriter& SlotWriter::Text(const QString& text, int width, const QString& field, QChar fill) {
  const QString trimmed = Trim(text);
  const int spare = width - Len(trimmed);
  if (spare < 0) throw TooLong(field, width);
  return Literal(trimmed + QString(spare, fill));
}

SlotWriter& SlotWriter::Number(double number, std::string_view mask, const QString& field) {
  const QString digits = Format(number, mask);
  if (!std::isfinite(number) || digits.size() != std::ssize(mask)) {
    throw OutOfRange(field, "0", Largest(mask));
  }
  return Literal(digits);
}

SlotWriter& SlotWriter::Number(float number, std::string_view mask, const QString& field) {
  return Number(Widen(number), mask, field);
}

SlotWriter& SlotWriter::Number(int number, std::string_view mask, const QString& field) {
  return Number(static_cast<double>(number), mask, field);
}

SlotWriter& SlotWriter::SignedNumber(double number, std::string_view mask, const QString& field) {
  const std::string_view after_sign = mask.substr(1);
  const bool negative = Format(number, mask).startsWith('-');
  const QString digits = Format(number, negative ? after_sign : mask);
  if (!std::isfinite(number) || digits.size() != std::ssize(mask)) {
    throw OutOfRange(field, "-" + Largest(after_sign), Largest(mask));
  }
  return Literal(digits);
}

SlotWriter& SlotWriter::Flag(bool flag) {
  packed_ += flag ? u'1' : u'0';
  return *this;
}

SlotWriter& SlotWriter::Literal(const QString& characters) {
  packed_ += characters;
  return *this;
}

QString SlotReader::Raw(int width) {
  const size_t first = next_;
  Skip(width);
  QString characters;
  characters.reserve(static_cast<qsizetype>(next_ - first));
  for (size_t i = first; i < next_; ++i) characters += QStringView(QChar::fromUcs4(packed_[i]));
  return characters;
}

QString SlotReader::Text(int width, QChar fill) { return Trim(Raw(width)).remove(fill); }

std::optional<double> SlotReader::TryNumber(std::string_view mask) {
  // Most slots hold digits alone, and long lists read thousands of them: those are read in place.
  constexpr size_t kExactDigits = 15;
  const size_t width = std::clamp(static_cast<int>(mask.size()), 0, Remaining());
  const auto first = packed_.begin() + static_cast<std::ptrdiff_t>(next_);
  const auto last = first + static_cast<std::ptrdiff_t>(width);
  if (width > 0 && width <= kExactDigits &&
      std::all_of(first, last, [](char32_t c) { return c >= U'0' && c <= U'9'; })) {
    next_ += width;
    double number = 0;
    for (auto digit = first; digit != last; ++digit) number = number * 10 + (*digit - U'0');
    return number;
  }
  return ParseNumber(Raw(static_cast<int>(mask.size())));
}

int SlotReader::Integer(std::string_view mask) { return Value(Number(mask)).ToInteger(); }

void SlotReader::Skip(int width) { next_ += std::clamp(width, 0, Remaining()); }

}  // namespace lumivar
