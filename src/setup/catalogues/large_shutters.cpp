// The rolling-shutter and louvred-shutter parts of the large catalogue.

#include "louvred_shutters/hinge_formats.h"
#include "louvred_shutters/type_quantities.h"
#include "platform/values/number.h"
#include "rolling_shutters/extra_accessories.h"
#include "setup/catalogues/catalogue_writer.h"
#include "setup/catalogues/large_catalogue.h"

namespace lumivar::large_catalogue {
namespace {

// Fills the louvred-shutter and rolling-shutter tables with generated rows whose values are
// constants or follow from the company and row numbers. WriteShutterParts is the way in, and the
// OtherRows it passes on cuts down the number of parts per company. PartCode makes the codes, and
// the row number modulo kShutterSeries picks the series. A rolling-shutter company is written
// first, then its accessories, then its parts, because later rows hold ids that earlier writes
// returned.
constexpr int kShutterSeries = 4;
// Shared out over boxes, drives and axles; integer division drops a remainder. The codes add the
// row to ten times the category number, so more than ten to a kind would run into the codes of the
// next number.
constexpr int kAccessoriesPerRollingKind = kRollingShutterAccessories / 3;

/// Of the other companies, and of each kind of rolling-shutter part.
int PartsPerCompany(OtherRows other_rows) {
  // Integer division, so a full count below ten would leave no rows for any choice but kAll.
  return other_rows == OtherRows::kAll ? kShutterPartsPerCompany : kShutterPartsPerCompany / 10;
}

// The varying places have periods 5, 7 and 13, so the same set comes back only after 455 rows. Row
// 12 gives 2, 2, 5, 4, 12.
TypeQuantities Pieces(int row) { return {row % 5, 2, row % 7, 4, row % 13}; }

/// Unique within a company and its table.
QString PartCode(const char* prefix, int company, int row) {
  // PZ, company 3 and row 12 give PZ03-0012. The store codes drop the hyphen, PZ030012, and stay
  // unique while the company fits two digits and the row four. Prefixes must differ where two
  // kinds share a table, as AX and MT do in R_Ylika.
  return prefix + Format(company, "00") + '-' + Format(row, "0000");
}

void WriteLouvreAccessories(const Connection& database, OtherRows other_rows) {
  // The listed company keeps its full number of rows whichever choice is made.
  const int others = other_rows == OtherRows::kAll ? 40 : 4;
  for (int company = 1; company <= kCompanies; ++company) {
    const int rows = company == kListedCompany ? kListedLouvreAccessories : others;
    for (int row = 0; row < rows; ++row) {
      const QString code = PartCode("PZ", company, row);
      // The price runs from 0.5 at row 0 to 30.4 at row 299 and then starts again; dividing by
      // 10.0 keeps the tenths.
      WriteRow(database.AddNew("Pantz_Exartimata"), {{"Etairia", company},
                                                     {"onoma", "Εξάρτημα παντζουριού " + code},
                                                     {"Kodikos", code},
                                                     {"Store", QString(code).remove('-')},
                                                     {"Axia", (5 + row % 300) / 10.0},
                                                     {"Domika", PackTypeQuantities(Pieces(row))},
                                                     {"Nomisma", kEuro},
                                                     {"Ekptosi", kNoDiscount}});
    }
  }
}

/// Each of one series of the profile company, slats, louvres, panels and the fourth kind in turn.
void WriteInfills(const Connection& database, OtherRows other_rows) {
  for (int company = 1; company <= kCompanies; ++company) {
    for (int row = 0; row < PartsPerCompany(other_rows); ++row) {
      // Type and series both wrap after four rows, so each type stays tied to one series: rows 6
      // and 10 both have type 2 and series 3. Types count from 0, series from 1.
      WriteRow(database.AddNew("Pantz_Gemismata"),
               {{"Etairia", company},
                {"Perigrafi", "Γέμισμα " + PartCode("G", company, row)},
                {"Typos", row % 4},
                {"seires", PackPositions(kMostSeries, {1 + row % kShutterSeries})}});
    }
  }
}

/// Of the mechanism companies, which name three lampas types.
void WriteHinges(const Connection& database, OtherRows other_rows) {
  for (int company = 1; company <= kCompanies; ++company) {
    for (int row = 0; row < PartsPerCompany(other_rows); ++row) {
      const QString code = PartCode("MS", company, row);
      // ParathiroOK and PortaOK are opposites, as are PatimaOK and ProsopoOK, so each row has one
      // of each pair set. The third lampas flag is always set, which keeps the mask from being
      // empty: row 7 has only that one, row 6 all three. Row 10 costs 3.0, and its second code
      // 3.5.
      WriteRow(database.AddNew("Pantz_Maskoula"),
               {{"Etairia", company},
                {"onoma", "Μασκούλα " + code},
                {"Kodikos", code},
                {"Store", QString(code).remove('-')},
                {"Axia", 2 + row / 10.0},
                {"Kodikos2", code + "-B"},
                {"Axia2", 2.5 + row / 10.0},
                {"SynTemPorta", row % 3},
                {"Text01", PackHingeValues({row % 3, 0, 0, 0, 0}, {})},
                {"Domika", PackTypeQuantities(Pieces(row))},
                {"Nomisma", kEuro},
                {"Ekptosi", kNoDiscount},
                {"LAMPAS", PackLampasMask({row % 2 == 0, row % 3 == 0, true})},
                {"ParathiroOK", row % 2 == 0},
                {"PortaOK", row % 2 == 1},
                {"PatimaOK", row % 5 != 0},
                {"ProsopoOK", row % 5 == 0}});
    }
  }
}

/// The accessories of one rolling-shutter kind, as an extra-accessory list of one piece of each.
QString WriteRollingAccessories(const Connection& database, int company,
                                AccessoryCategory category) {
  QString extra_accessories;
  for (int row = 0; row < kAccessoriesPerRollingKind; ++row) {
    const QString code =
        PartCode("R", company, static_cast<int>(category) * 10 + row);  // R01-0820 for boxes
    NewAccessory accessory = {category, code, "Εξάρτημα ρολού " + code, 0.5f + row};
    accessory.items = {{.store_code = PackRollingPieceCounts({.each = 1 + row})}, {}};
    for (MaterialLine& line : accessory.items) PackRollingLinks({}, line);
    const int id = WriteAccessory(database, company, accessory);
    // The entry needs the id that WriteAccessory has just returned. Entries are joined with
    // nothing between them, so any separator has to come from PackExtraAccessory.
    extra_accessories += PackExtraAccessory({1 + row, id}, code);
  }
  return extra_accessories;
}

void WriteRollingShutterCompany(const Connection& database, int company, OtherRows other_rows) {
  // Values of Eidos, which tells axles from drives in the table they share.
  enum { kAxle = 5, kDrive = 6 };
  NewCompany shutters = {.catalogue = CatalogueKind::kRollingShutters,
                         .id = company,
                         .name = "Ρολά " + Format(company, "00")};
  // The masks below name positions 1 to kShutterSeries, so the company needs that many series.
  for (int number = 1; number <= kShutterSeries; ++number) {
    shutters.series.push_back({.active = true, .name = "Σειρά ρολού " + NumberText(number)});
  }
  WriteCompany(database, shutters);

  const QString box_accessories =
      WriteRollingAccessories(database, company, AccessoryCategory::kShutterBoxes);
  const QString drive_accessories =
      WriteRollingAccessories(database, company, AccessoryCategory::kShutterDrives);
  const QString axle_accessories =
      WriteRollingAccessories(database, company, AccessoryCategory::kShutterAxles);
  const int series_count = SeriesCount(CatalogueKind::kRollingShutters);
  for (int row = 0; row < PartsPerCompany(other_rows); ++row) {
    // One mask for the box, axle and drive of a row, so that the three belong to the same series:
    // row 5 gives series 2.
    const QString series = PackPositions(series_count, {1 + row % kShutterSeries});
    // Ypsos and MaxYpsos grow without wrapping, row 20 giving 157 and 2200, while Vathos repeats
    // every ten rows from 0.5 to 1.4.
    WriteRow(database.AddNew("R_Koutia"), {{"Perigrafi", "Κουτί " + PartCode("K", company, row)},
                                           {"Etairia", company},
                                           {"Epika", row % 2 == 0},
                                           {"PVC_ALU", row % 3 == 0},
                                           {"Ypsos", 137 + row},
                                           {"Vathos", 0.5 + row % 10 / 10.0},
                                           {"MaxYpsos", 2000 + 10 * row},
                                           {"seires", series},
                                           {"ExKoutiKinisis", box_accessories}});
    const QString axle_code = PartCode("AX", company, row);
    // The returned id is kept for the drive's Dia4, so the axle has to be written before the
    // drive.
    const int axle =
        WriteRow(database.AddNew("R_Ylika"), {{"Etairia", company},
                                              {"Eidos", kAxle},
                                              {"Perigrafi", "Άξονας " + axle_code},
                                              {"KodikosXX", axle_code},
                                              {"StoreXX", QString(axle_code).remove('-')},
                                              {"Axia", 3 + row},
                                              {"NomID", kEuro},
                                              {"EkpID", kNoDiscount},
                                              {"Dia1", 60 + row % 3 * 10},
                                              {"seires", series},
                                              {"ΕΧΑΡΤΙΜΑΤΑ", axle_accessories}});
    const QString drive_code = PartCode("MT", company, row);
    WriteRow(database.AddNew("R_Ylika"), {{"Etairia", company},
                                          {"Eidos", kDrive},
                                          {"Perigrafi", "Κίνηση " + drive_code},
                                          {"KodikosXX", drive_code},
                                          {"StoreXX", QString(drive_code).remove('-')},
                                          {"Axia", 40 + row},
                                          {"NomID", kEuro},
                                          {"EkpID", kNoDiscount},
                                          {"Dia1", 35},
                                          {"Dia4", axle},
                                          {"seires", series},
                                          {"ΕΧΑΡΤΙΜΑΤΑ", drive_accessories}});
  }
}

}  // namespace

void WriteShutterParts(const Connection& database, OtherRows other_rows) {
  WriteLouvreAccessories(database, other_rows);
  WriteInfills(database, other_rows);
  WriteHinges(database, other_rows);
  for (int company = 1; company <= kRollingShutterCompanies; ++company) {
    WriteRollingShutterCompany(database, company, other_rows);
  }
}

}  // namespace lumivar::large_catalogue
