/*
 * Turns a held value into text, a number or an integer. ToText and ToInteger fall back on
 * ToNumber, which tests the variant's alternatives one by one.
 */
#include "platform/values/value.h"

#include "platform/values/number.h"

namespace lumivar {

QString Value::ToText() const {
  if (const auto* text = std::get_if<QString>(&held_)) return *text;
  // The dereference holds: texts have returned above and Null is excluded, so ToNumber has a
  // value.
  return IsNull() ? QString() : NumberText(*ToNumber());
}

std::optional<double> Value::ToNumber() const {
  if (const auto* flag = std::get_if<bool>(&held_)) return *flag ? 1 : 0;
  if (const auto* whole = std::get_if<int>(&held_)) return *whole;
  if (const auto* single = std::get_if<float>(&held_)) return Widen(*single);
  if (const auto* number = std::get_if<double>(&held_)) return *number;
  if (const auto* text = std::get_if<QString>(&held_)) return ParseNumber(*text);
  return std::nullopt;
}

int Value::ToInteger() const {
  if (const auto* whole = std::get_if<int>(&held_)) return *whole;  // what most of them hold
  return RoundToEven(ToNumber().value_or(0)).value_or(0);
}

}  // namespace lumivar
