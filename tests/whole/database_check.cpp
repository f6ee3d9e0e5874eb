/*
 * Reads a database through a session of its own and reports what is wrong as lines of text, an
 * empty list meaning that nothing was found. The declared packed layouts steer two of the checks:
 * one tests each field against its layout, the other takes from them which control characters a
 * column may hold. The third leaves the work to SQLite. Whether a new check is worthwhile is told
 * by a version number remembered from the call before.
 */
#include "whole/database_check.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/suite_folder.h"
#include "packed_columns/all_packed_columns.h"
#include "platform/database/query.h"
#include "platform/values/text.h"

namespace lumivar::test {
namespace {

/// One query for all columns of a layout in a table: the `ID`, then the columns.
QString SelectWritten(const PackedLayout& layout, const QString& table) {
  QStringList names;
  for (const QString& column : layout.columns) names << QuoteName(column);
  // The columns go in twice, the second time to skip rows where all of them are null. The extra
  // null is there for a layout of one column, as SQLite's coalesce takes at least two arguments.
  // The brackets keep an `or` in the layout's condition from reaching past the `and`.
  return QString("select ID, %1 from %2 where (%3) and coalesce(%1, null) is not null")
      .arg(names.join(", "), QuoteName(table), layout.rows);
}

}  // namespace

DatabaseCheck::DatabaseCheck(const QString& data_folder)
    : session_(data_folder + kMainDatabase, ReadDatabasePassword(data_folder), /*create=*/false) {
  session_.RunScript("pragma cache_size = -32000");  // the whole file, so it is decrypted once
  // Fills `version_`, so that the first call from outside compares with the moment of opening and
  // not with an empty list.
  HasChanged();
}

bool DatabaseCheck::HasChanged() {
  // SQLite changes this number for commits of other connections, not for those of the session that
  // asks.
  const QStringList before = std::exchange(version_, FirstColumn("pragma data_version"));
  return version_ != before;
}

QStringList DatabaseCheck::PackingFaults() {
  constexpr int kShownCharacters = 220;
  QStringList faults;
  for (const PackedLayout& layout : AllPackedColumns()) {
    for (const QString& table : layout.tables) {
      for (Statement row(session_, SelectWritten(layout, table)); row.Step();) {
        const auto read = [&](int position) {
          return row.Read(position, TableColumn::Type::kText);
        };
        for (int position = 0; const QString& column : layout.columns) {
          // Position 0 is the `ID`, so the first column of the layout is read at 1.
          const Value field = read(++position);
          // A row is selected for one filled column, so others in it may be null, which is no
          // fault.
          if (field.IsNull() || layout.Fits(field.ToText())) continue;
          faults << QString("%1.%2 of row %3: %4")
                        .arg(table, column, read(0).ToText(),
                             field.ToText().left(kShownCharacters));
        }
      }
    }
  }
  return faults;
}

QStringList DatabaseCheck::ControlCharacterFaults() {
  // As bytes, so that a NUL does not end the text early, and quickly: no byte of a character
  // beyond ASCII is below 0x80 in UTF-8.
  const auto is_control = [](char byte, QStringView allowed) {
    return IsControlCharacter(QChar(byte), /*lines_allowed=*/true) &&
           !allowed.contains(QChar(byte));
  };
  QStringList faults;
  for (const QString& table : FirstColumn("select name from sqlite_master where type = 'table' and "
                                          "name not like 'sqlite%'")) {
    // The rowid comes first and names the row even in a table without an `ID`; the table's own
    // columns start at position 1.
    Statement row(session_, "select rowid, * from " + QuoteName(table));
    std::vector<QString> filled;  // by position
    for (std::shared_ptr<const RecordLayout> columns; row.Step();) {
      // Worked out at the first row and kept for the rest; an empty table never needs it.
      if (!columns) {
        columns = row.Layout(table);
        for (const TableColumn& column : columns->Columns()) {
          QString& fill = filled.emplace_back();
          for (const PackedLayout& layout : AllPackedColumns()) {
            if (layout.tables.contains(table, Qt::CaseInsensitive) &&
                layout.columns.contains(column.name, Qt::CaseInsensitive)) {
              // Where several layouts cover a column, the filling of each is allowed.
              fill += layout.fill;
            }
          }
        }
      }
      for (int position = 1; position < std::ssize(filled); ++position) {
        const QByteArrayView bytes = row.Bytes(position);
        const auto control = std::ranges::find_if(
            bytes, [&](char byte) { return is_control(byte, filled[position]); });
        // One line for a field, for its first such byte, however many follow.
        if (control == bytes.end()) continue;
        faults << QString("%1.%2 of row %3: %4")
                      .arg(table, columns->Columns()[position].name,
                           row.Read(0, TableColumn::Type::kLong).ToText())
                      .arg(int{*control});
      }
    }
  }
  return faults;
}

QStringList DatabaseCheck::IntegrityFaults() {
  QStringList faults = FirstColumn("pragma integrity_check");
  // SQLite answers with the single row "ok" when it finds nothing, which leaves the list empty.
  faults.removeAll("ok");
  return faults;
}

QStringList DatabaseCheck::FirstColumn(const QString& sql) {
  QStringList texts;
  for (Statement row(session_, sql); row.Step();) {
    texts << row.Read(0, TableColumn::Type::kText).ToText();
  }
  return texts;
}

}  // namespace lumivar::test
