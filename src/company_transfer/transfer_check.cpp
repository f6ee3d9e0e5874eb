#include "company_transfer/transfer_check.h"

#include "core/program_state.h"
#include "packed_columns/all_packed_columns.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

class TransferCheck {
 public:
  TransferCheck(const Connection& file, const QString& file_name, const TransferMarkerRow& marker)
      : file_(file), file_name_(file_name), marker_(marker) {}

  void RequireSameColumns(const QString& table) const {
    if (file_.AddNew(table).ColumnCount() != MainConnection().AddNew(table).ColumnCount()) {
      throw Error("The table %1 does not have the same columns in both databases.", {table});
    }
  }

  /// The rows that the import copies, each packed column against each of its layouts.
  void CheckPackedColumns(const QString& table) const {
    for (const PackedLayout& layout : AllPackedColumns()) {
      if (!layout.tables.contains(table, Qt::CaseInsensitive)) continue;
      file_.ForEach(Copied(table).Columns(layout.columns).Where(layout.rows.toUtf8().constData()),
                    [&](const Record& row) {
                      for (const QString& column : layout.columns) {
                        const Value& field = row[column];
                        if (!field.IsNull() && !layout.Fits(field.ToText())) {
                          throw Damaged(table, row.Id(), column);
                        }
                      }
                    });
    }
  }

  /// A Null block leaves the series and the colours empty, as an unused company has them.
  void CheckSeriesBlock(CatalogueKind kind) const {
    if (marker_.block.IsNull()) return;
    const QString block = marker_.block.ToText();
    if (FindControlCharacter(block) >= 0 || !IsWholeTransferSeriesBlock(block, kind)) {
      throw Damaged("PROFIL", marker_.id, "MaziTou");
    }
  }

 private:
  Query Copied(const QString& table) const {
    Query query(table);
    if (EqualNoCase(table, u"PROFIL")) query.Where("ID < ?", marker_.id);
    return query;
  }

  Error Damaged(const QString& table, int id, const QString& column) const {
    return Error(
        "The file %1 is damaged, and nothing was imported: in the table %2, row %3, the "
        "field %4 does not hold what it should.",
        {file_name_, table, QString::number(id), column});
  }

  const Connection& file_;
  const QString& file_name_;
  const TransferMarkerRow& marker_;
};

}  // namespace

void CheckTransferFile(const Connection& file, const QString& file_name,
                       const TransferMarkerRow& marker, CatalogueKind kind) {
  const TransferCheck check(file, file_name, marker);
  check.CheckSeriesBlock(kind);
  for (const char* table : {"PROFIL", "DIAFORA"}) {
    check.RequireSameColumns(table);
    check.CheckPackedColumns(table);
  }
}

}  // namespace lumivar
