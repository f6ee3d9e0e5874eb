/*
 * Writes the rolling-shutter boxes and the settings, accessories, hinges and infills of louvred
 * shutters, mostly from small tables inside each function. WriteShutterParts is the entry point
 * and runs the five writers, which share no state and don't use each other's rows. They do look up
 * profiles, accessories, drives and axles by code, so those must have been written before. Lists
 * of series, pieces and hinge values are packed into strings by helpers before they are stored.
 * Boxes and infills refer to profiles by ID, while the louvred-shutter settings change rows that
 * already exist.
 */
#include "louvred_shutters/hinge_formats.h"
#include "louvred_shutters/type_quantities.h"
#include "rolling_shutters/extra_accessories.h"
#include "setup/catalogues/sample_parts.h"

// The rolling-shutter boxes and the louvred-shutter parts of the sample.

namespace lumivar::sample_catalogue {
namespace {

// Packs each accessory with its ID and piece count and joins the results without a separator, in
// the order given. An empty list gives an empty string. The codes are looked up in DIAFORA, so the
// accessories must be there.
QString ExtraAccessories(const Connection& database,
                         std::initializer_list<std::pair<const char*, int>> codes_and_pieces) {
  QString packed;
  for (const auto& [code, pieces] : codes_and_pieces) {
    packed += PackExtraAccessory({pieces, IdOf(database, "DIAFORA", code)}, code);
  }
  return packed;
}

// Adds the boxes, then gives one drive and one axle their extra accessories. These two already
// exist in R_Ylika and are changed, not added.
void WriteShutterBoxes(const Connection& database, const Suppliers& suppliers) {
  const auto profile = [&](const char* code) { return IdOf(database, "PROFIL", code); };
  // The number of places for rolling-shutter series; the infills below use kMostSeries instead.
  const int series_count = SeriesCount(CatalogueKind::kRollingShutters);
  const struct {
    const char* name;
    bool seated;
    bool pvc;
    double height;
    // Goes to the Vathos column.
    double ur;
    double max_height;
    // Used for both the top and the bottom profile of the box.
    const char* top;
    std::vector<int> series;
  } rows[] = {
      {"Κουτί επικαθήμενο 185", true, true, 185, 0.8, 2600, "R-1851", {1}},
      {"Κουτί εξωτερικό 165", false, false, 165, 1.2, 2200, "R-1651", {2}},
      {"Κουτί εξωτερικό 165 με μόνωση", false, true, 165, 0.9, 2400, "R-1651", {1, 2}},
  };
  for (const auto& row : rows) {
    // Each box takes R-1857 for both PPlaiID and PromID and has two pieces of RK-18.
    WriteRow(database.AddNew("R_Koutia"),
             {{"Perigrafi", row.name},
              {"Etairia", suppliers.shutters.id},
              {"Epika", row.seated},
              {"PVC_ALU", row.pvc},
              {"Ypsos", row.height},
              {"Vathos", row.ur},
              {"MaxYpsos", row.max_height},
              {"PPanoID", profile(row.top)},
              {"PKatoID", profile(row.top)},
              {"PPlaiID", profile("R-1857")},
              {"PromID", profile("R-1857")},
              {"seires", PackPositions(series_count, row.series)},
              {"ExKoutiKinisis", ExtraAccessories(database, {{"RK-18", 2}})}});
  }
  // A drive with a switch, and an axle with its bearing.
  WriteRow(database.Get("R_Ylika", IdOf(database, "R_Ylika", "MT-20", "KodikosXX = ?")),
           {{"ΕΧΑΡΤΙΜΑΤΑ", ExtraAccessories(database, {{"RD-02", 1}})}});
  // The column name is spelt in Greek letters, unlike the others here; typed with Latin
  // look-alikes it would name a different column.
  WriteRow(database.Get("R_Ylika", IdOf(database, "R_Ylika", "AX-60", "KodikosXX = ?")),
           {{"ΕΧΑΡΤΙΜΑΤΑ", ExtraAccessories(database, {{"RA-60", 2}})}});
}

/// The aluminium company builds louvred shutters for its plain hinged series and for two others.
void WriteLouvredShutterSettings(const Connection& database, const Suppliers& suppliers) {
  // These three rows must already exist; other series of the company keep what they have.
  for (const int series : {kHingedSeries, kHingedWithLouvresSeries, kLouvreSeries}) {
    // Reverses two settings for the louvre series: PataeiFyllo becomes false and the first of the
    // twenty characters of Ptext1 becomes "1".
    const bool flush = series == kLouvreSeries;
    // Each company has a block of 40 consecutive IDs, and series count from 1. Company 3 with
    // series 8 would be row 2 * 40 + 8 = 88. A series above 40 would land in the next company's
    // block.
    WriteRow(database.Get("Pantzouria", (suppliers.aluminium.id - 1) * 40 + series),
             {{"PataeiFyllo", !flush},
              {"Patima", 8},
              {"MaxYpsosNoColYpsos", 1800},
              {"YpsosP1", 1400},
              {"num2", 12},
              {"kenofylla", 3},
              {"num3", 0.5},
              {"num4", 4},
              {"Aeras", 10},
              {"YpsosP2", 1},
              {"dx_2", 6},
              {"dx_3", 9},
              {"dx_4", 12},
              {"Ptext1", (flush ? "1" : "0") + QString(19, '0')},
              {"num1", 0}});
  }
}

void WriteLouvredShutterAccessories(const Connection& database, const Suppliers& suppliers) {
  const struct {
    const char* code;
    const char* description;
    double price;
    TypeQuantities pieces;
    // Euro unless a row says otherwise; PZ-310 is priced in dollars, by the ID of that rate.
    int currency = kEuro;
  } rows[] = {
      {"PZ-101", "Κλειδαριά πατόπορτας πατζουριού", 6.8, {0, 1, 1, 0, 1}},
      {"PZ-204", "Μάνταλο οριζόντιο", 2.4, {2, 2, 4, 4, 2}},
      {"PZ-310", "Στοπ ανοίγματος τοίχου", 1.15, {2, 2, 3, 4, 12}, kDollar},
  };
  for (const auto& row : rows) {
    // The store code is the code without its hyphen, "PZ101" for "PZ-101", with no "A" in front as
    // the special mechanisms have.
    WriteRow(database.AddNew("Pantz_Exartimata"), {{"Etairia", suppliers.aluminium.id},
                                                   {"onoma", row.description},
                                                   {"Kodikos", row.code},
                                                   {"Store", QString(row.code).remove('-')},
                                                   {"Axia", row.price},
                                                   {"Domika", PackTypeQuantities(row.pieces)},
                                                   {"Nomisma", row.currency},
                                                   {"Ekptosi", kNoDiscount}});
  }
}

/// Of the first mechanism company, which names two lampas types.
void WriteLouvredShutterHinges(const Connection& database) {
  constexpr int kHingeSupplier = 1;
  const struct {
    const char* code;
    const char* description;
    double price;
    TypeQuantities pieces;
    // One flag for each of the two lampas types, in their order: MS-40 fits the first alone, MS-60
    // both.
    LampasMask lampas;
    bool window;
    bool door;
    // Stored as two opposite columns, PatimaOK and ProsopoOK, so a hinge here is for one or the
    // other, never both.
    bool flush;
  } rows[] = {
      {"MS-40", "Μασκούλα γωνιακή 40 mm", 3.6, {4, 4, 6, 8, 6}, {true, false}, true, false, false},
      {"MS-60", "Μασκούλα ίσια 60 mm", 4.1, {4, 4, 6, 8, 6}, {true, true}, true, true, false},
      {"MS-P80",
       "Μασκούλα προσώπου 80 mm",
       5.9,
       {6, 6, 9, 12, 9},
       {false, true},
       false,
       true,
       true},
  };
  for (const auto& row : rows) {
    // The second code and price follow from the first: MS-60 gets "MS-60-B" at 4.1 * 1.2 = 4.92. A
    // hinge for doors also gets 2 in SynTemPorta and a leading 1 in Text01; MS-40, for windows
    // alone, gets 0 in both.
    WriteRow(database.AddNew("Pantz_Maskoula"),
             {{"Etairia", kHingeSupplier},
              {"onoma", row.description},
              {"Kodikos", row.code},
              {"Store", QString(row.code).remove('-')},
              {"Axia", row.price},
              {"Kodikos2", QString(row.code) + "-B"},
              {"Store2", ""},
              {"Kodikos3", ""},
              {"Store3", ""},
              {"Axia2", row.price * 1.2},
              {"SynTemPorta", row.door ? 2 : 0},
              {"Text01", PackHingeValues({row.door ? 1 : 0, 0, 0, 0, 0}, {})},
              {"Domika", PackTypeQuantities(row.pieces)},
              {"Nomisma", kEuro},
              {"Ekptosi", kCashDiscount},
              {"LAMPAS", PackLampasMask(row.lampas)},
              {"ParathiroOK", row.window},
              {"PortaOK", row.door},
              {"PatimaOK", !row.flush},
              {"ProsopoOK", row.flush}});
  }
}

/// The series of an infill as its editor writes them: a series without a name is never unticked.
QString InfillSeries(const Suppliers& suppliers, const std::vector<int>& ticked) {
  // A copy, because the unnamed series are added to it.
  std::vector<int> series = ticked;
  // Named series take the numbers from 1 without gaps, so the first unnamed one is their count
  // plus 1. With eleven names, 12 up to kMostSeries are added. The ticked numbers should therefore
  // be those of named series, or they would be listed twice.
  for (int unnamed = std::ssize(suppliers.aluminium.series) + 1; unnamed <= kMostSeries;
       ++unnamed) {
    series.push_back(unnamed);
  }
  return PackPositions(kMostSeries, series);
}

// Adds one infill of each Typos: 0 with fixed slats, 2 with panels and 1 with movable slats. Each
// row sets just the profile columns it needs.
void WriteLouvredShutterInfills(const Connection& database, const Suppliers& suppliers) {
  const auto profile = [&](const char* code) { return IdOf(database, "PROFIL", code); };
  // Ticks all places directly, named or not, so InfillSeries isn't needed for the panel infill.
  const QString every_series(kMostSeries, '1');
  const QString hinged_with_louvres = InfillSeries(suppliers, {kHingedWithLouvresSeries});
  WriteRow(database.AddNew("Pantz_Gemismata"), {{"Etairia", suppliers.aluminium.id},
                                                {"Perigrafi", "Σταθερό φυλλαράκι με πηχάκι"},
                                                {"Typos", 0},
                                                {"Fyl_ID", profile("K-4571")},
                                                {"Pix_Aristera", profile("K-0141")},
                                                {"Pix_Dexia", profile("K-0141")},
                                                {"Pix_Pano", profile("K-0142")},
                                                {"Pix_kato", profile("K-0142")},
                                                {"Pros_kato", profile("K-4561")},
                                                {"seires", hinged_with_louvres}});
  WriteRow(database.AddNew("Pantz_Gemismata"), {{"Etairia", suppliers.aluminium.id},
                                                {"Perigrafi", "Πάνελ με ραμποτέ"},
                                                {"Typos", 2},
                                                {"Pros_Aristera", profile("K-4563")},
                                                {"Pros_Dexia", profile("K-4563")},
                                                {"Skal_Aristera", profile("K-4561")},
                                                {"seires", every_series}});
  WriteRow(database.AddNew("Pantz_Gemismata"),
           {{"Etairia", suppliers.aluminium.id},
            {"Perigrafi", "Κινητές περσίδες"},
            {"Typos", 1},
            {"Fyl_ID", profile("K-4071")},
            {"Pros_Pano", profile("K-4561")},
            {"Pros_kato", profile("K-4561")},
            {"seires", InfillSeries(suppliers, {kHingedWithLouvresSeries, kLouvreSeries})}});
}

}  // namespace

// The order of the five calls is free, but all the lookups inside need the profiles, accessories,
// drives and axles of the earlier steps.
void WriteShutterParts(const Connection& database, const Suppliers& suppliers) {
  WriteShutterBoxes(database, suppliers);
  WriteLouvredShutterSettings(database, suppliers);
  WriteLouvredShutterAccessories(database, suppliers);
  WriteLouvredShutterHinges(database);
  WriteLouvredShutterInfills(database, suppliers);
}

}  // namespace lumivar::sample_catalogue
