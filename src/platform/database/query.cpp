/*
 * Builds the SQL text of a Query, leaving a "?" for each value, which Parameters supplies
 * separately in the same order.
 */
#include "platform/database/query.h"

namespace lumivar {

Query& Query::Columns(QStringList columns) {
  columns_ = std::move(columns);
  return *this;
}

Query& Query::OrderBy(const char* order) {
  order_ = order;
  return *this;
}

QString Query::SelectSql() const {
  QString sql = columns_.isEmpty() ? "select *" : "select ID";
  for (const QString& column : columns_) sql += ", " + QuoteName(column);
  return sql + FromSql() + " order by " + (order_.isEmpty() ? "ID" : order_ + ", ID");
}

QString Query::FromSql() const {
  const QString from = " from " + QuoteName(table_);
  // Brackets around each condition keep an "or" inside one from reaching into the next.
  return conditions_.isEmpty() ? from : from + " where (" + conditions_.join(") and (") + ")";
}

QString QuoteName(const QString& name) { return '`' + QString(name).replace('`', "``") + '`'; }

}  // namespace lumivar
