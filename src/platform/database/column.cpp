#include "platform/database/column.h"

#include <cmath>
#include <limits>

#include "platform/database/query.h"
#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

template <typename Integer>
Value Whole(double number, const QString& field) {
  using Limits = std::numeric_limits<Integer>;
  const std::optional<int> whole = RoundToEven(number);
  if (whole && *whole >= Limits::min() && *whole <= Limits::max()) return *whole;
  throw OutOfRange(field, NumberText(int{Limits::min()}), NumberText(int{Limits::max()}));
}

}  // namespace

TableColumn TableColumn::Declared(const QString& name, const QString& sql_type) {
  static const QHash<QString, Type> kTypes = {
      {"BOOLEAN", Type::kYesNo}, {"TINYINT", Type::kByte}, {"SMALLINT", Type::kShort},
      {"INTEGER", Type::kLong},  {"FLOAT", Type::kSingle}, {"DOUBLE", Type::kDouble}};
  return {.name = name,
          .quoted_name = QuoteName(name),
          .type = kTypes.value(sql_type.toUpper(), Type::kText),
          .width = sql_type.section('(', 1).section(')', 0, 0).toInt()};
}

Value TableColumn::Convert(const Value& value, const QString& field, QStringView allowed) const {
  if (value.IsNull()) return type == Type::kYesNo ? Value(false) : value;
  if (type == Type::kText) {
    QString text = value.ToText();
    if (width > 0 && text.size() > width && Len(text) > width) throw TooLong(field, width);
    // Another program would cut the text at a NUL, or take a tab for the end of a field.
    const qsizetype control = FindControlCharacter(text, allowed);
    if (control >= 0) throw HoldsControlCharacter(field, text[control]);
    return text;
  }

  const auto* typed = std::get_if<QString>(&value.Held());
  const double number = typed ? RequireNumber(*typed, field) : *value.ToNumber();
  if (!std::isfinite(number)) throw NotANumber(field);
  switch (type) {
    case Type::kYesNo:
      return number != 0;
    case Type::kByte:
      return Whole<uint8_t>(number, field);
    case Type::kShort:
      return Whole<int16_t>(number, field);
    case Type::kLong:
      return Whole<int32_t>(number, field);
    case Type::kSingle:
      if (std::abs(number) > std::numeric_limits<float>::max()) {
        throw OutOfRange(field, "-3,4E38", "3,4E38");
      }
      return static_cast<float>(number);
    default:
      return number;
  }
}

RecordLayout::RecordLayout(QString table, std::vector<TableColumn> columns)
    : table_(std::move(table)), columns_(std::move(columns)) {
  for (int position = 0; position < std::ssize(columns_); ++position) {
    positions_.insert(columns_[position].name, position);
    positions_.insert(columns_[position].name.toCaseFolded(), position);
  }
}

int RecordLayout::Find(const QString& name) const {
  const auto as_written = positions_.constFind(name);
  return as_written != positions_.cend() ? *as_written : positions_.value(name.toCaseFolded(), -1);
}

}  // namespace lumivar
