// The sample's accessories, drives and axles, offer materials and structural sets.

#include "accessories/structure_set.h"
#include "core/menu_contents.h"
#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

using enum AccessoryCategory;
using enum NewAccessory::Unit;
using Accessories = std::vector<NewAccessory>;

// Serves the item lists of both accessories and offer materials. The code comes before the
// description, as in the accessory tables, while the designated initializers have to follow the
// order of the struct's members.
MaterialLine Item(const QString& code, const QString& description, int pieces, float price) {
  return {.description = description, .code = code, .price = price, .quantity = pieces};
}

// Entries take two forms because C++ does not let one initializer mix positions with member names.
// Positional ones run category, code, description, price, unit, currency and discount, so DY-32
// has to spell out kPiece to reach its currency. Entries that set another member, such as
// sub_code, items or series, name all that they set.
Accessories AluminiumAccessories() {
  return {
      {kProfileGaskets, "LP-101", "Λάστιχο κάσας EPDM", 0.32f, kLength},
      {kProfileGaskets, "LP-102", "Λάστιχο φύλλου EPDM", 0.29f, kLength},
      {kProfileGaskets, "LP-110", "Κεντρικό λάστιχο τριών θαλάμων", 0.86f, kLength, kEuro,
       kQuantityDiscount},
      {kProfileGaskets, "LP-120", "Λάστιχο παντζουριού", 0.24f, kLength},
      {kProfileGaskets, "LP-130", "Λάστιχο ανασηκούμενου", 1.15f, kLength, kFranc},
      {kProfileGaskets, "LP-140", "Λάστιχο φυσούνας διπλό", 0.98f, kLength},
      {kGlazingGaskets, "LY-203", "Λάστιχο υάλωσης εξωτερικό 3 mm", 0.21f, kLength},
      {kGlazingGaskets, "LY-204", "Σφήνα υάλωσης 4 mm", 0.23f, kLength},
      {kGlazingGaskets, "LY-206", "Σφήνα υάλωσης 6 mm", 0.28f, kLength},
      {.category = kMeetingStileCaps,
       .code = "TM-45",
       .description = "Τάπα μπινί, ζεύγος",
       .price = 0.9f,
       .coloured_price = 1.05f},
      {kDripProfileCaps, "TN-10", "Τάπα νεροσταλάκτη, ζεύγος", 0.35f},
      {kSillCaps, "TK-20", "Τάπα για κατωκάσι", 0.6f},
      {kSealingBrushes, "VS-06", "Βουρτσάκι 6 mm με μεμβράνη", 0.14f, kLength},
      {kSealingBrushes, "VS-08", "Βουρτσάκι 8 mm", 0.12f, kLength},
      {kSillConnectors, "SK-45", "Σύνδεσμος κάσας με κατωκάσι", 1.7f},
      {kGlazingBlocks, "TY-03", "Τακάκι υάλωσης 3 mm", 0.04f},
      {kThermalBreaks, "TH-24", "Πολυαμίδιο 24 mm", 0.75f, kLength},
      {kGlazingBeadConnectors, "SP-01", "Γωνιάκι για οβάλ πηχάκι", 0.18f},
      {.category = kCornerJoints,
       .code = "GS-451",
       .description = "Γωνία σύνδεσης πρεσαριστή",
       .price = 0.55f,
       .sub_code = 1},
      {.category = kCornerJoints,
       .code = "GS-622",
       .description = "Γωνία σύνδεσης βιδωτή",
       .price = 1.1f,
       .sub_code = 2,
       .items = {Item("VD-512", "Βίδα άλεν M5 x 12", 2, 0.06f)},
       .series = {kThermalHingedSeries, kFoldingDoorSeries}},
      {.category = kCornerJoints,
       .code = "GS-004",
       .description = "Γωνία επιπεδότητας",
       .price = 0.09f,
       .sub_code = 4},
      {kMechanismScrews, "VM-425", "Βίδα μηχανισμού 4 x 25 ανοξείδωτη", 0.03f},
      {.category = kMullionConnectors,
       .code = "ST-45",
       .description = "Σύνδεσμος ταφ χυτός",
       .price = 0.95f,
       .items = {Item("VD-608", "Βίδα άλεν M6 x 8", 1, 0.05f), Item("PR-03", "Πείρος", 2, 0.04f)}},
      {kMiscellaneous, "DY-01", "Καπάκι νεροχύτη", 0.11f},
      {kMiscellaneous, "DY-32", "Ράουλο διπλό ρυθμιζόμενο", 3.4f, kPiece, kDollar, kCashDiscount},
      {kCoverProfiles, "PE-32", "Ανοξείδωτη ράγα οδηγού", 1.9f, kLength},
      {kSealingGlue, "KS-01", "Κόλλα γωνιών δύο συστατικών", 14.5f},
  };
}

// The two reinforcements share a category and differ in sub_code, 1 for the 1.5 mm one and 2 for
// the 2 mm one.
Accessories PvcAccessories() {
  return {
      {kProfileGaskets, "LL-70", "Λάστιχο συγκολλούμενο γκρι", 0.26f, kLength},
      {.category = kPvcReinforcements,
       .code = "EN-15",
       .description = "Ενίσχυση γαλβανιζέ 1,5 mm",
       .price = 1.85f,
       .unit = kLength,
       .sub_code = 1},
      {.category = kPvcReinforcements,
       .code = "EN-20",
       .description = "Ενίσχυση γαλβανιζέ 2 mm",
       .price = 2.4f,
       .unit = kLength,
       .sub_code = 2},
      {kReinforcementScrews, "VO-316", "Βίδα οπλισμού 3,9 x 16", 0.02f},
  };
}

// WriteAccessories writes these under kNoCompany instead of a supplier's id.
Accessories AccessoriesWithoutCompany() {
  return {
      {.category = kGlazingAccessories,
       .code = "AP-16",
       .description = "Αποστάτης αλουμινίου 16 mm",
       .price = 0.38f,
       .unit = kLength,
       .free_value = 4},
      {.category = kGlazingAccessories,
       .code = "AG-16",
       .description = "Γωνία αποστάτη 16 mm",
       .price = 0.05f,
       .free_value = 5},
      {.category = kInnerHandles,
       .code = "XE-10",
       .description = "Σπανιολέτα ίσια",
       .price = 6.8f,
       .coloured_price = 7.5f},
      {kInnerHandles, "XE-12", "Σπανιολέτα με κλειδί", 14.2f, kPiece, kEuro, kPartnerDiscount},
      {kOuterHandles, "XO-60", "Λαβή εισόδου ανοξείδωτη 600 mm", 38, kPiece, kPound},
      {kGlazingBarConnections, "KA-18", "Σταυρός για καΐτι 18 mm", 0.42f},
      {kGlazingBarJoints, "KE-18", "Τερματικό για καΐτι 18 mm", 0.16f},
      {kOptionalMaterials, "PY-05", "Ασφάλεια για παιδιά", 4.9f, kPiece, kEuro, kClearanceDiscount},
  };
}

// Completes its own copy of the accessory and returns it, so that a table entry is one expression;
// series and items already in it are replaced. The two item lines hold no materials but packed
// quantities in their descriptions, without a net first and with one second. The second line is
// there even when with_net is left out, as it is for DA-01.
NewAccessory Structural(NewAccessory accessory, const std::vector<int>& series,
                        const StructureQuantities& plain,
                        const StructureQuantities& with_net = {}) {
  accessory.series = series;
  accessory.items = {{.description = PackStructureQuantities(plain)},
                     {.description = PackStructureQuantities(with_net)}};
  return accessory;
}

// Quantities go by place, and places after the last one given are zero. DA-02 therefore has 2
// pieces at the 8th, 9th and 11th places and none elsewhere. Only DS-01 passes a second list, for
// constructions with a net.
Accessories StructuralAccessories() {
  return {
      Structural({kHingedStructure, "DA-01", "Μεντεσές δίφτερος", 2.3f},
                 {kHingedSeries, kThermalHingedSeries}, {0, 0, 2, 2, 2, 2, 2, 4, 4, 3, 6}),
      Structural({kHingedStructure, "DA-02", "Σύρτης δεύτερου φύλλου", 1.8f}, {kHingedSeries},
                 {0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 2}),
      Structural({kSlidingStructure, "DS-01", "Στόπερ φύλλου", 0.4f},
                 {kSlidingSeries, kThermalSlidingSeries},
                 {2, 2, 2, 4, 4, 4, 6, 4, 4, 6, 8, 2, 4, 4, 6, 8}, {1, 1, 1, 2, 2, 2, 2, 2}),
  };
}

NewAccessory ForShutters(NewAccessory accessory, const RollingPieceCounts& counts,
                         const std::vector<int>& drives_or_axles = {}) {
  // The lines have to be assigned before the links are packed, because PackRollingLinks writes
  // into the line it is given and a later assignment would discard that.
  accessory.items = {{.store_code = PackRollingPieceCounts(counts)}, {}};
  // The first value says whether there are links: RT-39 gets false and an empty list, RD-02 gets
  // true and the ids of MT-20 and MT-40R.
  PackRollingLinks({!drives_or_axles.empty(), drives_or_axles}, accessory.items[0]);
  PackRollingLinks({}, accessory.items[1]);
  return accessory;
}

// The row must have been written before the call. Both WriteDrivesAndAxles, for the axle of a
// drive, and ShutterAccessories, for its links, rely on this lookup.
int DriveOrAxle(const Connection& database, const QString& code) {
  return IdOf(database, "R_Ylika", code, "KodikosXX = ?");
}

// Needs the rows of WriteDrivesAndAxles in the database, since codes are turned into ids while the
// list is being built.
Accessories ShutterAccessories(const Connection& database) {
  return {
      ForShutters({kShutterProfiles, "RT-39", "Τάπα για φυλλαράκι", 0.03f}, {.each = 2}),
      ForShutters({kShutterProfiles, "RS-01", "Στόπερ τελειώματος", 0.45f}, {.each = 2}),
      ForShutters({kShutterBoxes, "RK-18", "Χωνί εισόδου οδηγού", 0.7f}, {2, 2, 4}),
      ForShutters({kShutterDrives, "RD-02", "Διακόπτης τοίχου", 5.5f}, {1, 1, 2, true},
                  {DriveOrAxle(database, "MT-20"), DriveOrAxle(database, "MT-40R")}),
      ForShutters({kShutterAxles, "RA-60", "Κούπα άξονα με ρουλεμάν", 2.1f}, {1, 1, 2},
                  {DriveOrAxle(database, "AX-60")}),
  };
}

Accessories NetAccessories() {
  return {
      {kNets, "SE-42", "Ελατήριο επαναφοράς", 2.6f},
      {kNets, "SV-12", "Βουρτσάκι οδηγού αντιανεμικό", 0.22f, kLength},
      {kNets, "SM-01", "Μαγνήτης πόρτας", 0.8f},
  };
}

}  // namespace

// Has to run before WriteAccessories, whose shutter accessories link to these rows by id.
void WriteDrivesAndAxles(const Connection& database, const Suppliers& suppliers) {
  // The numbers are stored in Eidos, so they cannot be changed without changing the data.
  enum Kind { kAxle = 5, kDrive = 6 };
  // Axles come before drives because a drive looks up its axle while its own row is being written:
  // MT-20 needs the row of AX-60. Axles name no axle themselves, so the pointer stays null and
  // Dia4 becomes 0.
  constexpr struct {
    Kind kind;
    const char* code;
    const char* name;
    double price;
    int axle_deduction;
    const char* axle = nullptr;
  } kRows[] = {
      {kAxle, "AX-40", "Οκταγωνικός άξονας 40 mm", 2.9, 60},
      {kAxle, "AX-60", "Οκταγωνικός άξονας 60 mm", 4.3, 70},
      {kDrive, "IM-14", "Ιμάντας με καρούλι", 9.5, 25, "AX-40"},
      {kDrive, "MT-20", "Μοτέρ 20 Nm με διακόπτη", 58, 35, "AX-60"},
      {kDrive, "MT-40R", "Μοτέρ 40 Nm με τηλεχειρισμό", 112, 35, "AX-60"},
  };
  for (const auto& row : kRows) {
    // The store code is an A and the code without its hyphen, so MT-40R becomes AMT40R. Every row
    // belongs to series 1 and 2.
    WriteRow(database.AddNew("R_Ylika"),
             {{"Etairia", suppliers.shutters.id},
              {"Eidos", row.kind},
              {"KodikosXX", row.code},
              {"StoreXX", "A" + QString(row.code).remove('-')},
              {"Perigrafi", row.name},
              {"Axia", row.price},
              {"NomID", kEuro},
              {"EkpID", kNoDiscount},
              {"Dia1", row.axle_deduction},
              {"Dia4", row.axle ? DriveOrAxle(database, row.axle) : 0},
              {"ΕΧΑΡΤΙΜΑΤΑ", ""},  // WriteShutterParts gives two of them extra accessories
              {"seires", PackPositions(SeriesCount(CatalogueKind::kRollingShutters), {1, 2})}});
  }
}

void WriteAccessories(const Connection& database, const Suppliers& suppliers) {
  // The whole table, with the id lookups of ShutterAccessories, is built before the first
  // accessory is written. Being an array of pairs and not a map, it can hold the aluminium
  // supplier twice, for plain and for structural accessories.
  const std::pair<int, Accessories> by_supplier[] = {
      {suppliers.aluminium.id, AluminiumAccessories()},
      {suppliers.aluminium.id, StructuralAccessories()},
      {suppliers.pvc.id, PvcAccessories()},
      {kNoCompany, AccessoriesWithoutCompany()},
      {suppliers.shutters.id, ShutterAccessories(database)},
      {suppliers.nets.id, NetAccessories()},
  };
  for (const auto& [supplier, accessories] : by_supplier) {
    for (const NewAccessory& accessory : accessories) WriteAccessory(database, supplier, accessory);
  }
}

void WriteOfferMaterials(const Connection& database, const Suppliers& suppliers) {
  // Stored as numbers in Timi3, from 0 for pieces to 3 for height, so the order of the names
  // matters.
  enum Basis { kPieces, kPerimeter, kWidth, kHeight };
  // Positions in the KATASKEVES mask, which is why kSliding jumps to 8 after kEntranceDoor at 4.
  enum { kSingleSash = 1, kDoubleSash, kFixedLight, kEntranceDoor, kSliding = 8 };
  const std::vector<int> windows = {kSingleSash, kDoubleSash, kFixedLight, kSliding};
  const struct {
    const char* code;
    const char* description;
    double price;
    Basis basis;
    std::vector<int> construction_types;
    std::array<MaterialLine, 8> items = {};
  } rows[] = {
      {"PR-01",
       "Υλικά τοποθέτησης",
       12,
       kPieces,
       windows,
       {Item("AF-75", "Αφρός πολυουρεθάνης", 1, 5.2f), Item("SL-28", "Σιλικόνη ουδέτερη", 1, 3.8f),
        Item("BU-112", "Βίδα στερέωσης 7,5 x 112", 10, 0.3f)}},
      {"PR-02", "Ταινία στεγανοποίησης περιμετρική", 1.6, kPerimeter, windows},
      {"PR-03", "Ποδιά αλουμινίου", 14, kWidth, windows},
      {"PR-04", "Μηχανισμός επαναφοράς πόρτας", 46, kPieces, {kEntranceDoor}},
      {"PR-05", "Προστασία δαχτύλων", 19, kHeight, {kEntranceDoor}},
  };
  for (const auto& row : rows) {
    // IDProm names the aluminium supplier alone, while the ETAIRIESPRO mask holds the PVC one as
    // well.
    NewFields fields = {
        {"Eidos", 1},
        {"Kodikos", row.code},
        {"Perigrafi", row.description},
        {"Axia", row.price},
        {"NomID", kEuro},
        {"EkpID", kNoDiscount},
        {"Timi3", row.basis},
        {"IDProm", suppliers.aluminium.id},
        {"ETAIRIESPRO",
         PackPositions(kCompanyMaskPositions, {suppliers.aluminium.id, suppliers.pvc.id})},
        {"KATASKEVES", PackPositions(kConstructionTypeCaptions.size(), row.construction_types)},
        {"ExitProsf", true}};
    for (int line = 0; const MaterialLine& item : row.items) {
      fields.emplace_back(ItemLineColumn(line++), PackMaterialLine(item));
    }
    WriteRow(database.AddNew("YlikaProsf"), fields);
  }
}

void WriteStructureSets(const Connection& database, const Suppliers& suppliers) {
  // Each set has two lists of equal length, 16 values for the hinged series and 17 for the sliding
  // one. The second list is larger at every place: the hinged lists start with 1, 1, 2 and with
  // 1.5, 1.5, 3.
  const std::pair<int, StructureSetQuantities> sets[] = {
      {kHingedSeries,
       {{{{1, 1, 2, 2, 3, 3, 4, 1, 1, 2, 1.5, 1.5, 3, 1, 1, 2},
          {1.5, 1.5, 3, 3, 4.5, 4.5, 6, 1.5, 1.5, 3, 2, 2, 4, 1.5, 1.5, 3}}}}},
      {kSlidingSeries,
       {{{{1, 1, 1, 2, 2, 2, 3, 2, 2, 3, 4, 1, 2, 2, 3, 4, 2},
          {1.5, 1.5, 1.5, 3, 3, 3, 4, 3, 3, 4, 6, 1.5, 3, 3, 4, 6, 3}}}}},
  };
  for (const auto& [series, quantities] : sets) {
    // The callback answers with an empty text whatever its arguments are. The packed set comes in
    // three parts, which have to be stored together in the three columns of one row.
    const PackedStructureSet packed = PackStructureSet(quantities, [](auto, int) { return ""; });
    WriteRow(database.AddNew("M_GenExa"), {{"Etairia", suppliers.aluminium.id},
                                           {"KatigoriaM", series},
                                           {"Aplos", true},
                                           {"Eos12LB", packed.windows},
                                           {"Eos12RB", packed.doors},
                                           {"Eos12LC", packed.last_column}});
  }
}

}  // namespace lumivar::sample_catalogue
