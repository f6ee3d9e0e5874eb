#include "platform/values/number.h"

#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

/// The shortest digits that identify the number, without an exponent.
template <typename Number>
std::string Digits(Number number) {
  std::array<char, 400> buffer;  // room for the smallest and the largest double
  const auto end = std::to_chars(buffer.begin(), buffer.end(), number == 0 ? Number{0} : number,
                                 std::chars_format::fixed);
  return {buffer.begin(), end.ptr};
}

QString WithComma(const std::string& digits) {
  return QString::fromLatin1(digits.data(), std::ssize(digits)).replace('.', ',');
}

/// Rounds in decimal, so that 1,005 gives 1,01 although the nearest binary number lies below it.
QString ApplyMask(std::string digits, std::string_view mask) {
  const size_t whole_places = std::min(mask.find('.'), mask.size());
  const size_t decimals = whole_places < mask.size() ? mask.size() - whole_places - 1 : 0;

  const bool negative = digits.starts_with('-');
  if (negative) digits.erase(0, 1);
  const size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  digits.resize(point + decimals + 1, '0');

  bool carry = digits.back() >= '5';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  if (carry) digits.insert(0, 1, '1');

  const bool is_zero = digits.find_first_not_of('0') == digits.npos;
  if (digits.size() < whole_places + decimals) {
    digits.insert(0, whole_places + decimals - digits.size(), '0');
  }
  if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
  if (negative && !is_zero) digits.insert(0, 1, '-');
  return WithComma(digits);
}

}  // namespace

std::optional<double> ParseNumber(const QString& text) {
  QString plain = Trim(text);
  if (plain.contains(',') && plain.contains('.')) {
    static const QRegularExpression kGrouped(R"(\A[+-]?[0-9]{1,3}(\.[0-9]{3})+,[0-9]*\z)");
    if (!kGrouped.match(plain).hasMatch()) return std::nullopt;
    plain.remove('.');
  }
  const QByteArray ascii = plain.replace(',', '.').toLatin1();
  const char* first = ascii.begin();
  if (ascii.startsWith('+') && !ascii.startsWith("+-")) ++first;

  double number = 0;
  const auto [end, failure] = std::from_chars(first, ascii.end(), number);
  if (failure != std::errc() || end != ascii.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> ParseInteger(const QString& text) {
  const std::optional<double> number = ParseNumber(text);
  return number ? RoundToEven(*number) : std::nullopt;
}

double RequireNumber(const QString& text, const QString& field) {
  if (const std::optional<double> number = ParseNumber(text)) return *number;
  throw NotANumber(field);
}

int RequireInteger(const QString& text, const QString& field) {
  if (const std::optional<int> whole = RoundToEven(RequireNumber(text, field))) return *whole;
  using Limits = std::numeric_limits<int>;
  throw OutOfRange(field, NumberText(Limits::min()), NumberText(Limits::max()));
}

std::optional<double> NumberUnlessEmpty(const QString& text, const QString& field) {
  if (Trim(text).isEmpty()) return std::nullopt;
  return RequireNumber(text, field);
}

std::optional<int> IntegerUnlessEmpty(const QString& text, const QString& field) {
  if (Trim(text).isEmpty()) return std::nullopt;
  return RequireInteger(text, field);
}

std::optional<int> RoundToEven(double number) {
  const double whole = std::nearbyint(number);
  using Limits = std::numeric_limits<int>;
  if (!(whole >= Limits::min() && whole <= Limits::max())) return std::nullopt;
  return static_cast<int>(whole);
}

QString NumberText(int number) {
  // As QString::number writes it, without the locale machinery it goes through: long lists write
  // thousands of these.
  std::array<char, std::numeric_limits<int>::digits10 + 3> digits;  // with the sign
  const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
  return QString::fromLatin1(digits.data(), end - digits.begin());
}
QString NumberText(float number) { return NumberText(Widen(number)); }
QString NumberText(double number) { return WithComma(Digits(number)); }

double Widen(float number) {
  std::array<char, 32> buffer;
  const auto end = std::to_chars(buffer.begin(), buffer.end(), number);
  double wide = number;
  std::from_chars(buffer.begin(), end.ptr, wide);
  return wide;
}

QString Format(int number, std::string_view mask) {
  if (number < 0 || mask.find('.') != mask.npos) return ApplyMask(std::to_string(number), mask);
  // Written in place and padded with zeros to the mask's width: long lists write thousands.
  std::array<char, std::numeric_limits<int>::digits10 + 1> digits;
  const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
  const auto length = static_cast<qsizetype>(end - digits.begin());
  const auto width = static_cast<qsizetype>(mask.size());
  if (length >= width) return QString::fromLatin1(digits.data(), length);
  QString padded(width, u'0');
  for (qsizetype digit = 0; digit < length; ++digit) {
    padded[width - length + digit] = QLatin1Char(digits[digit]);
  }
  return padded;
}
QString Format(float number, std::string_view mask) {
  constexpr float kSevenDigits = 1e7;  // below it, widening would give the same digits, only slower
  return ApplyMask(std::abs(number) < kSevenDigits ? Digits(number) : Digits(Widen(number)), mask);
}
QString Format(double number, std::string_view mask) { return ApplyMask(Digits(number), mask); }

}  // namespace lumivar
