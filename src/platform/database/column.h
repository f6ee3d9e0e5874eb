#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QString>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/values/value.h"

namespace lumivar {

/// A column with the type that its table declares. SQLite stores anything anywhere, so the
/// ranges and widths are kept here.
struct TableColumn {
  enum class Type {
    kYesNo,   ///< BOOLEAN
    kByte,    ///< TINYINT, 0 to 255
    kShort,   ///< SMALLINT, 16 bits
    kLong,    ///< INTEGER, 32 bits
    kSingle,  ///< FLOAT
    kDouble,  ///< DOUBLE
    kText,    ///< VARCHAR(width), or TEXT for a memo of any length
  };

  static TableColumn Declared(const QString& name, const QString& sql_type);

  /// The value as this column holds it. Refuses what does not fit, naming `field`, and a text that
  /// holds a control character other than CR, LF and those `allowed`.
  Value Convert(const Value& value, const QString& field, QStringView allowed = {}) const;
  /// As Convert, for a value as another program stored it rather than as it was typed: an empty
  /// text in a number column reads as 0, as it always has.
  Value ConvertStored(const Value& value, const QString& field) const;
  /// As ConvertStored, for the value of `source_column` in the row `source_id` of `source_table`,
  /// copied into this column. A text with a control character is refused naming that row, since it
  /// was stored before they were refused and the copy is no place to mend it.
  Value ConvertCopied(const Value& value, const QString& source_table, int source_id,
                      const QString& source_column) const;

  QString name;
  QString quoted_name;  ///< for SQL
  Type type = Type::kText;
  int width = 0;  ///< 0: no limit
};

/// The columns that the records of one query share.
class RecordLayout {
 public:
  RecordLayout(QString table, std::vector<TableColumn> columns);

  const QString& Table() const { return table_; }
  const std::vector<TableColumn>& Columns() const { return columns_; }
  /// The position of a column, without regard to case; -1 when there is none.
  int Find(QAnyStringView name) const;
  /// The same, but an unknown name is an Error.
  int Position(QAnyStringView name) const;
  /// The statement that stores a new row with these columns, by their positions in order.
  const QString& InsertSql(const std::vector<int>& positions) const;

 private:
  /// Finds a folded name by a view of it, so that looking up a literal allocates nothing.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(QStringView name) const { return qHash(name); }
  };
  struct SameName {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
  };

  QString table_;
  std::vector<TableColumn> columns_;
  std::unordered_map<QString, int, NameHash, SameName> positions_;  ///< by the folded name
  /// An import stores thousands of rows with the same columns; the statement is made once.
  mutable std::map<std::vector<int>, QString> insert_sql_;
};

}  // namespace lumivar
