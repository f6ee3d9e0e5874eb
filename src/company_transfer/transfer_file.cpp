#include "company_transfer/transfer_file.h"

#include "companies/packed_columns.h"
#include "platform/values/error.h"
#include "platform/values/packed_layout.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kSeriesWidth = 80;
constexpr int kColourWidth = 50;

constexpr int kMarkerCompany = 111;
constexpr int kMarkerCatalogue = 9;
constexpr char kMarkerCode[] = "Oi_Seires_Mou";

constexpr int FullBlockLength(CatalogueKind kind) {
  return SeriesCount(kind) * kSeriesWidth + kColoursPerCompany * kColourWidth;
}

}  // namespace

QString PackTransferSeriesBlock(const TransferSeriesBlock& block) {
  SlotWriter slots;
  for (const QString& series : block.series) slots.Text(series, kSeriesWidth, "~Seira", ' ');
  for (const QString& colour : block.colours) {
    // The import keeps an "@" inside a name but takes those at its end for the filling.
    if (Trim(colour).endsWith(u'@')) {
      throw Error("The name of the colour «%1» ends in «@», which the import of the file drops.",
                  {Trim(colour)});
    }
    slots.Text(colour, kColourWidth, "~Xroma");
  }
  return slots.Packed();
}

TransferSeriesBlock UnpackTransferSeriesBlock(const QString& packed, CatalogueKind kind) {
  SlotReader slots(packed);
  TransferSeriesBlock block;
  while (block.series.size() < SeriesCount(kind)) block.series << Trim(slots.Raw(kSeriesWidth));
  while (block.colours.size() < kColoursPerCompany) {
    // Only the fill: an "@" inside a name is the name's own.
    QString colour = Trim(slots.Raw(kColourWidth));
    while (colour.endsWith(u'@')) colour.chop(1);
    block.colours << Trim(colour);
  }
  return block;
}

bool IsBlockOfOtherCatalogue(const QString& packed, CatalogueKind kind) {
  // Every block that this program writes is full, but a file written elsewhere may have a name only
  // for each colour row there was. The rolling-shutter and the net blocks are alike in length.
  constexpr int kWithFewSeries = FullBlockLength(CatalogueKind::kRollingShutters);
  return kind == CatalogueKind::kProfiles ? Len(packed) == kWithFewSeries
                                          : Len(packed) > kWithFewSeries;
}

bool IsWholeTransferSeriesBlock(const QString& packed, CatalogueKind kind) {
  const int colours_length = Len(packed) - SeriesCount(kind) * kSeriesWidth;
  if (colours_length < 0 || colours_length % kColourWidth != 0 ||
      colours_length > kColoursPerCompany * kColourWidth) {
    return false;
  }
  // The export trims a name and fills it up with "@", so that a slot neither begins nor ends blank.
  const PackedLayout series = {.pattern = StoredSeriesPattern()};
  const PackedLayout colour = {.pattern = patterns::Text(kColourWidth)};
  SlotReader slots(packed);
  for (int n = 0; n < SeriesCount(kind); ++n) {
    if (!series.Fits(Trim(slots.Raw(kSeriesWidth)))) return false;
  }
  while (slots.Remaining() > 0) {
    if (!colour.Fits(slots.Raw(kColourWidth))) return false;
  }
  return true;
}

void AppendTransferMarkerRow(const Connection& file, const QString& block) {
  Record marker = file.AddNew("PROFIL");
  marker["Etairia"] = kMarkerCompany;
  marker["Katigoria"] = kMarkerCatalogue;
  marker["Kodikos"] = kMarkerCode;
  marker["MaziTou"] = block;
  marker.Update();
}

std::optional<TransferMarkerRow> FindTransferMarkerRow(const Connection& file) {
  // Another database of the suite opens with the same password, but holds no company.
  for (const char* table : {"PROFIL", "DIAFORA"}) {
    if (file.Count(Query("sqlite_master").Where("type = 'table' and name = ?", table)) == 0) {
      return std::nullopt;
    }
  }
  const std::optional<Record> marker =
      file.First(Query("PROFIL")
                     .Columns({"MaziTou"})
                     .Where("Etairia = ? and Katigoria = ?", kMarkerCompany, kMarkerCatalogue));
  if (!marker) return std::nullopt;
  return TransferMarkerRow{marker->Id(), (*marker)["MaziTou"]};
}

QString TransferFileName(const QString& typed) {
  const QString name = UCase(Trim(typed));
  return name.endsWith(UCase(kTransferFileEnding)) ? name : name + kTransferFileEnding;
}

QString CompanyNameOfFile(const QString& file_name) {
  const qsizetype end =
      file_name.contains('_') ? file_name.indexOf('_') : file_name.lastIndexOf('.');
  return Trim(end < 0 ? file_name : file_name.left(end));
}

QString RequireCompanyNameOfFile(const QString& file_name) {
  const QString company = CompanyNameOfFile(file_name);
  if (company.isEmpty()) {
    throw Error("The name of the file %1 must begin with the name of the company.", {file_name});
  }
  return company;
}

}  // namespace lumivar
