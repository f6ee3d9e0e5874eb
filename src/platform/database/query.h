#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/values/value.h"

namespace lumivar {

/// Which rows and columns of one table to read:
///
///     Query("DIAFORA").Columns({"Kodikos"}).Where("Eidos = ?", category).OrderBy("Kodikos")
///
/// Conditions and orders are literals in the source; values reach SQL only as bound parameters.
class Query {
 public:
  explicit Query(QString table) : table_(std::move(table)) {}

  /// Reads `ID` and these columns only. A list should always say what it shows.
  Query& Columns(QStringList columns);

  /// Adds a condition, with one value for each "?". All conditions must hold.
  template <typename... Values>
  Query& Where(const char* condition, const Values&... values) {
    conditions_ << condition;
    (parameters_.emplace_back(values), ...);
    return *this;
  }

  /// Without it, and among equal rows, the order is that of `ID`.
  Query& OrderBy(const char* order);

  const QString& Table() const { return table_; }
  const std::vector<Value>& Parameters() const { return parameters_; }
  QString SelectSql() const;
  /// " from <table> where <conditions>".
  QString FromSql() const;

 private:
  QString table_;
  QStringList columns_;
  QStringList conditions_;
  std::vector<Value> parameters_;
  QString order_;
};

/// A table or column name as SQL. An unknown name is then an error, never a text.
QString QuoteName(const QString& name);

}  // namespace lumivar
