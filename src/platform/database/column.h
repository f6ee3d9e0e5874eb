#pragma once

#include <QHash>
#include <QString>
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
  int Find(const QString& name) const;

 private:
  QString table_;
  std::vector<TableColumn> columns_;
  QHash<QString, int> positions_;
};

}  // namespace lumivar
