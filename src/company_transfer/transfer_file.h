#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "companies/catalogue.h"
#include "platform/database/connection.h"

// A `CompanyTransferFile` carries one company from one materials database to another. It is a
// database with two tables, both with the columns of the main database in the same order:
//
//   PROFIL   the company's profiles, then one TransferMarkerRow with its series and colour names
//   DIAFORA  the accessories that it supplies, each with its `ID` in both databases
//
// The company's name travels in the name of the file.

namespace lumivar {

/// In the file's `DIAFORA`: the row's `ID` where it was exported, and where it was last imported.
constexpr char kExportedIdColumn[] = "Timi3";
constexpr char kImportedIdColumn[] = "timi2";

/// A company's series records, 80 characters each and filled up with blanks, followed by its colour
/// names, 50 characters each and filled up with "@".
struct TransferSeriesBlock {
  QStringList series;
  QStringList colours;
};

/// A text that does not fit its slot is refused, and so is a colour name that ends in "@", which
/// would come back without it.
QString PackTransferSeriesBlock(const TransferSeriesBlock& block);
/// Always all series of the catalogue and all 100 colours; what is missing is empty. A colour name
/// loses only the "@" that fill it up.
TransferSeriesBlock UnpackTransferSeriesBlock(const QString& packed, CatalogueKind kind);
/// Whether the length shows that it was packed for a catalogue with another number of series.
bool IsBlockOfOtherCatalogue(const QString& packed, CatalogueKind kind);
/// Whether it holds each series of the catalogue as a company table holds it, filled up with
/// blanks, and then a name for each colour row there was, at most 100. Every block that this
/// program writes is whole; a block cut short or filled with something else is not.
bool IsWholeTransferSeriesBlock(const QString& packed, CatalogueKind kind);

/// The row that ends the profiles.
struct TransferMarkerRow {
  int id = 0;
  Value block;  ///< a packed TransferSeriesBlock, or Null
};
void AppendTransferMarkerRow(const Connection& file, const QString& block);
/// Nothing for a database that is no transfer file.
std::optional<TransferMarkerRow> FindTransferMarkerRow(const Connection& file);

constexpr char kTransferFileEnding[] = "_METAF.mdb";
/// A typed name in upper case, with the ending added unless it has it.
QString TransferFileName(const QString& typed);
/// What comes before the first "_", or before the extension when there is none. May be empty.
QString CompanyNameOfFile(const QString& file_name);
/// The same, but a name that gives no company is refused: the import could not name the slot.
QString RequireCompanyNameOfFile(const QString& file_name);

/// How far an export or an import has come.
struct TransferProgress {
  enum Phase { kProfiles, kAccessories, kLinks };
  Phase phase = kProfiles;
  int profiles = 0;
  int accessories = 0;
};
/// Called after every row, so it must be quick on most calls.
using ProgressReport = std::function<void(const TransferProgress&)>;

}  // namespace lumivar
