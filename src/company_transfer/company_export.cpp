#include "company_transfer/company_export.h"

#include <QFileInfo>

#include "companies/company_tables.h"
#include "core/program_state.h"
#include "core/suite_folder.h"
#include "platform/system/files.h"

namespace lumivar {
namespace {

Query ProfilesOf(CatalogueKind kind, int company) {
  // By way of the IDs, or SQLite would hold all the rows with their colour slots to sort them.
  return Query("PROFIL").Where("ID in (select ID from PROFIL where Etairia = ? and Katigoria = ?)",
                               company, kind);
}

/// Whatever their catalogue: companies of the same number share their accessories.
Query AccessoriesOf(int company) {
  return Query("DIAFORA").Where("IDProm = ?", company).OrderBy("Kodikos");
}

TransferSeriesBlock ReadSeriesAndColours(CatalogueKind kind, int company) {
  const Record row = MainConnection().Get(CompanyTable(kind), company);
  TransferSeriesBlock block;
  for (int n = 1; n <= SeriesCount(kind); ++n) block.series << row.Text(SeriesColumn(n));
  block.colours = LoadColourNames(kind, company);
  return block;
}

TransferProgress WriteRows(const Connection& file, CatalogueKind kind, int company,
                           const ProgressReport& report) {
  TransferProgress progress;
  RowCopy profiles(file, "PROFIL");
  MainConnection().ForEachUndecoded(ProfilesOf(kind, company), [&](const UndecodedRow& profile) {
    profiles.Store(profile);
    ++progress.profiles;
    if (report) report(progress);
  });
  AppendTransferMarkerRow(file, PackTransferSeriesBlock(ReadSeriesAndColours(kind, company)));

  progress.phase = TransferProgress::kAccessories;
  RowCopy accessories(file, "DIAFORA");
  MainConnection().ForEachUndecoded(AccessoriesOf(company), [&](const UndecodedRow& accessory) {
    accessories.Store(accessory,
                      {{kExportedIdColumn, accessory.Integer(accessory.Position("ID"))}});
    ++progress.accessories;
    if (report) report(progress);
  });
  return progress;
}

}  // namespace

TransferProgress WriteCompanyTransferFile(const QString& path, CatalogueKind kind, int company,
                                          const ProgressReport& report) {
  // An export that was killed left its temporary, as large as the company, and its journal. The
  // program runs once, and only it writes here, so nothing else can be writing them now.
  RemoveLeftoverTemporaries(QFileInfo(path).absolutePath());
  TransferProgress written;
  ReplaceFile(path, [&](const QString& temporary) {
    WriteFile(temporary, ReadFile(DataFolder() + kTransferTemplate));
    const Connection file(MainConnectionString().WithFile(temporary));
    Transaction transaction(file);
    written = WriteRows(file, kind, company, report);
    transaction.Commit();
  });
  return written;
}

}  // namespace lumivar
