/*
 * Turns values into what a declared column may hold, and finds a table's columns by name. Declared
 * takes the type and width from the SQL declaration; Convert checks a value against them and
 * throws where it does not fit, while ConvertStored and ConvertCopied settle a few cases first and
 * then pass on to it. RecordLayout keeps the columns in order beside an index of their folded
 * names, so that other code can work by position. The insert statements it makes are cached in it,
 * and so shared by whatever shares the layout.
 */
#include "platform/database/column.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/database/query.h"
#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

// The limits are tested on the rounded number. No result from RoundToEven counts as out of range
// too, and the message states both limits, 0 and 255 for a byte.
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
  // For VARCHAR(50) the two sections give "50)" and then "50", so the width is 50, and as the
  // whole declaration is no key of the map the type is text. INTEGER has no bracket, which leaves
  // an empty text and a width of 0.
  return {.name = name,
          .quoted_name = QuoteName(name),
          .type = kTypes.value(sql_type.toUpper(), Type::kText),
          .width = sql_type.section('(', 1).section(')', 0, 0).toInt()};
}

Value TableColumn::Convert(const Value& value, const QString& field, QStringView allowed) const {
  // Null stays Null in every type but yes/no, where it becomes false.
  if (value.IsNull()) return type == Type::kYesNo ? Value(false) : value;
  if (type == Type::kText) {
    QString text = value.ToText();
    // size() counts UTF-16 units and costs nothing, so Len is asked only about a text with more of
    // them than the width.
    if (width > 0 && text.size() > width && Len(text) > width) throw TooLong(field, width);
    // Another program would cut the text at a NUL, or take a tab for the end of a field.
    const qsizetype control = FindControlCharacter(text, allowed);
    if (control >= 0) throw HoldsControlCharacter(field, text[control]);
    return text;
  }

  const auto* typed = std::get_if<QString>(&value.Held());
  const double number = typed ? RequireNumber(*typed, field) : *value.ToNumber();
  // NaN has to stop here: it compares false with any limit, so the range test for a single would
  // let it through.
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
      // This comes before the cast because converting a double beyond the range of a float is
      // undefined.
      if (std::abs(number) > std::numeric_limits<float>::max()) {
        throw OutOfRange(field, "-3,4E38", "3,4E38");
      }
      if (const float single = static_cast<float>(number); !typed || Widen(single) == number) {
        return single;
      }
      // Typed with more digits than a single keeps, it would be stored, and shown, as another
      // number: 123456789 as 123456792.
      throw Error("The field «%1» cannot keep %2 exactly; the nearest that it keeps is %3.",
                  {field, NumberText(number), NumberText(static_cast<float>(number))});
    default:
      return number;
  }
}

Value TableColumn::ConvertStored(const Value& value, const QString& field) const {
  const auto* text = std::get_if<QString>(&value.Held());
  // In a yes/no column a blank text thus becomes false. Null is not text and goes on to Convert.
  if (type != Type::kText && text && Trim(*text).isEmpty()) return Convert(0, field);
  return Convert(value, field);
}

Value TableColumn::ConvertCopied(const Value& value, const QString& source_table, int source_id,
                                 const QString& source_column) const {
  // Stored before control characters were refused, it would be refused here by its column alone.
  const auto* text = std::get_if<QString>(&value.Held());
  const qsizetype control = text ? FindControlCharacter(*text) : -1;
  if (control >= 0) {
    throw Error("Row %1 of the table %2 holds the control character %3 in its field %4.",
                {QString::number(source_id), source_table,
                 QString::number((*text)[control].unicode()), source_column});
  }
  // A copy takes the source's Null or empty text as it stands.
  return ConvertStored(value, name);
}

RecordLayout::RecordLayout(QString table, std::vector<TableColumn> columns)
    : table_(std::move(table)), columns_(std::move(columns)) {
  // emplace keeps the first position if two names fold to the same key.
  for (int position = 0; position < std::ssize(columns_); ++position) {
    positions_.emplace(columns_[position].name.toCaseFolded(), position);
  }
}

int RecordLayout::Find(QAnyStringView name) const {
  // Names are nearly always ASCII literals, folded here on the stack.
  std::array<char16_t, 64> folded;
  // For ASCII, lowering A to Z gives the same key that toCaseFolded gave the constructor:
  // "Kodikos" is looked up as "kodikos". A name with any other character, or of more than 64
  // units, takes the slower path.
  const bool ascii = name.size() <= std::ssize(folded) && name.visit([&](auto view) {
    qsizetype length = 0;
    for (const auto unit : view) {
      char16_t code;
      if constexpr (std::is_same_v<std::remove_cv_t<decltype(unit)>, QChar>) {
        code = unit.unicode();
      } else {
        code = static_cast<unsigned char>(unit);
      }
      if (code >= 0x80) return false;
      folded[length++] = code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
    }
    return true;
  });
  const auto found = ascii ? positions_.find(QStringView(folded.data(), name.size()))
                           : positions_.find(name.toString().toCaseFolded());
  return found == positions_.end() ? -1 : found->second;
}

int RecordLayout::Position(QAnyStringView name) const {
  const int position = Find(name);
  if (position < 0) throw Error("The table %1 has no column %2.", {table_, name.toString()});
  return position;
}

const QString& RecordLayout::InsertSql(const std::vector<int>& positions) const {
  // The order of the positions is part of the key, so {1,2} and {2,1} are two statements. A
  // std::map never moves its entries, so the returned reference holds as long as the layout does.
  const auto [made, is_new] = insert_sql_.try_emplace(positions);
  if (!is_new) return made->second;
  QStringList names;
  for (const int position : positions) names << columns_.at(position).quoted_name;
  // Two columns give (`A`,`B`) values (?,?): one "?" and then one ",?" for each further column.
  // With no columns SQLite needs "default values" instead of empty brackets.
  made->second = "insert into " + QuoteName(table_) +
                 (positions.empty() ? QString(" default values")
                                    : " (" + names.join(',') + ") values (?" +
                                          QString(",?").repeated(std::ssize(positions) - 1) + ")");
  return made->second;
}

}  // namespace lumivar
