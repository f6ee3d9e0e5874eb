#pragma once

#include <QStringList>

#include "platform/database/session.h"

namespace lumivar::test {

/// Looks at a materials database as the suite's other programs do: through a connection of its own,
/// and knowing the packed layouts not from the program's pack functions but from the layouts that
/// the folders owning the tables declare beside their schemas
/// (packed_columns/all_packed_columns.h).
class DatabaseCheck {
 public:
  /// For the main database in this data folder.
  explicit DatabaseCheck(const QString& data_folder);

  /// Whether anyone has committed a change since the last call.
  bool HasChanged();
  /// Each packed field that has lost its layout, as "TABLE.column of row ID: text".
  QStringList PackingFaults();
  /// Each stored text, in any column of any table, that holds a control character other than CR
  /// and LF, where no layout writes it, as "TABLE.column of row ID: code".
  QStringList ControlCharacterFaults();
  /// What `pragma integrity_check` objects to.
  QStringList IntegrityFaults();

 private:
  QStringList FirstColumn(const QString& sql);

  Session session_;
  QStringList version_;
};

}  // namespace lumivar::test
