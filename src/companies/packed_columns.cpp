/*
 * Describes by patterns what the packed columns of the company and colour tables may hold. The
 * list in CompanyPackedColumns ties tables and columns to a pattern, and takes the one for the
 * series columns from StoredSeriesPattern.
 */
#include "companies/packed_columns.h"

namespace lumivar {

using namespace patterns;

// The widths up to the order number add up to 65: 1 + 29 + 4 + 2 + 3 + 6 * 4 + 2. The tail adds 4
// + 2 + 2, which makes the 73 of SeriesRecord::kLength, so only lengths 0, 65 and 73 match. A
// field width changed in EncodeSeriesRecord must change here too.
QString StoredSeriesPattern() {
  // A series that was never shown in the editor ends after its 65th character, and the
  // import leaves an unused one empty.
  const QString series = Flags(1) + Text(29) + Digits(4) + "[0-5][01]" + Digits(3) +
                         Slots(6, Decimal(2, 1)) + Digits(2) +
                         Either(Decimal(1, 2) + "[01][0-7]" + Digits(2), "");
  return Either(series, "");
}

PackedLayouts CompanyPackedColumns() {
  const QString id = Digits(5);
  const QStringList series_codes = {"KodeAnaSeira", "StoreAnaSeira"};
  const QStringList series_values = {"BarosSeirasProfil", "SynTim", "SynTimPatz"};
  const QStringList companies = {"ETAIRIES_PROFIL", "ETAIRIES_ROLLA", "ETAIRIES_SITES"};
  // The profile table must stay first: first(1) gives it 40 slots, and last(2) gives the other two
  // 20.
  const QStringList colours = {"XROMATA_PROFIL", "XROMATA_ROLLA", "XROMATA_SITES"};

  // clang-format off
  return {
    {companies, Numbered("Seira", 1, 20), StoredSeriesPattern()},
    {{"ETAIRIES_PROFIL"}, Numbered("Seira", 21, 40), StoredSeriesPattern()},
    {companies, {"OmadesColor"}, Slots(10, Text(20))},

    {colours, {"MyCOmada"}, "[0-9]", "MyCOmada <> 199"},
    {colours.first(1), series_codes, Slots(40, Text(20))},
    {colours.last(2), series_codes, Slots(20, Text(20))},
    {colours.first(1), series_values, Slots(40, Decimal(6, 3))},
    {colours.last(2), series_values, Slots(20, Decimal(6, 3))},
    {colours, {"ColorlistPlus"}, LongRun(299 * 50, Text(50))},
    {colours, {"KodeListPlus", "StoreListPlus"}, LongRun(299 * 20, Text(20))},

    {{"ETAIRIES_PROFIL2"}, {"KenoKato"}, Slots(40, Decimal(2, 1))},
    {{"ETAIRIES_PROFIL2"}, {"PortaPano1", "PortaKato1", "PortaPano2", "PortaKato2"}, Slots(40, id)},
  };
  // clang-format on
}

}  // namespace lumivar
