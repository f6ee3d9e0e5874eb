#pragma once

#include <QString>
#include <optional>
#include <string_view>

// Numbers in the Greek format (decimal comma), whatever the locale.

namespace lumivar {

/// Reads a number with optional blanks around it, sign and exponent. A "." is the decimal point
/// unless the text also has a comma; then it may only set off thousands ("1.234,5").
std::optional<double> ParseNumber(const QString& text);

/// As ParseNumber, rounded halves to even; nothing beyond the 32-bit range.
std::optional<int> ParseInteger(const QString& text);

/// A typed number: any text that is no number, the empty one included, is refused with an Error
/// that names `field`.
double RequireNumber(const QString& text, const QString& field);
int RequireInteger(const QString& text, const QString& field);
/// The same, except that an empty text (or blanks) gives nothing, so that the caller says what an
/// empty box stands for: 0, the stored value, or a refusal of its own.
std::optional<double> NumberUnlessEmpty(const QString& text, const QString& field);
std::optional<int> IntegerUnlessEmpty(const QString& text, const QString& field);

/// The nearest whole number, halves to even; nothing beyond the 32-bit range.
std::optional<int> RoundToEven(double number);

/// The shortest text that reads back as the same number: 0,8 and not 0,800000012.
QString NumberText(int number);
QString NumberText(float number);
QString NumberText(double number);

/// The double that a single stands for on the screen: 0.8f gives 0.8.
double Widen(float number);

/// Writes a number by a mask such as "000" or "0000.00", halves away from zero. A negative or
/// larger number comes out longer than the mask; SlotWriter is what refuses those.
QString Format(int number, std::string_view mask);
QString Format(float number, std::string_view mask);
QString Format(double number, std::string_view mask);

}  // namespace lumivar
