#pragma once

#include <QString>
#include <optional>
#include <type_traits>
#include <variant>

namespace lumivar {

/// What a database field holds: Null, yes/no, a whole number, a single, a double or a text.
class Value {
 public:
  using Variant = std::variant<std::monostate, bool, int, float, double, QString>;

  Value() = default;  ///< Null
  Value(bool flag) : held_(flag) {}
  Value(int number) : held_(number) {}
  Value(float number) : held_(number) {}
  Value(double number) : held_(number) {}
  Value(QString text) : held_(std::move(text)) {}
  Value(const char* text) : held_(QString(text)) {}
  template <typename Enum>
  requires std::is_enum_v<Enum> Value(Enum code) : held_(static_cast<int>(code)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(held_); }
  const Variant& Held() const { return held_; }

  /// The untrimmed text; empty for Null. Numbers are in the Greek format, yes/no is "1" or "0".
  QString ToText() const;
  /// Nothing for Null and for a text that is no number.
  std::optional<double> ToNumber() const;
  /// Rounded halves to even; 0 when there is no such number.
  int ToInteger() const;
  /// True for any number but 0.
  bool ToBool() const { return ToNumber().value_or(0) != 0; }

  bool operator==(const Value&) const = default;

 private:
  Variant held_;
};

}  // namespace lumivar
