// The sample's special mechanisms, sliding and folding-door settings, guide rails and locks.

#include "core/material_line.h"
#include "mechanisms/mechanism_formats.h"
#include "platform/values/number.h"
#include "series_hardware/packed_columns.h"
#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

constexpr int kAtlas = 1;  // the main mechanism company

// A special mechanism for WriteSpecial. Name, kind, code and price have no default; the rest may
// be left out. Callers fill it both by position and by field name, and both ways depend on the
// order of the fields, so a new one belongs at the end.
struct NewSpecial {
  QString name;
  int kind;  ///< 0 to 5
  QString code;
  float price;
  // The first number is an index into the pieces by category, so {{0, 2}, {1, 1}} means two pieces
  // of category 0 and one of category 1. If a category is repeated, the last count wins.
  std::vector<std::pair<int, int>> pieces = {};  ///< category and pieces
  // Forty places, all on unless the row says otherwise; ST-02 turns on the first two alone.
  QString series = QString(40, '1');
  int group = 0;
  int member = 0;
  /// Of the mechanism company's second colour on; each has the code followed by its number.
  std::vector<float> colour_prices = {};
  bool left_hand = false;  ///< comes in a left-hand variant, coded with "-L"
  int plates = 0;
  int screws = 0;
  ModePieces second_sash = {};  ///< by opening mode
};

// Puts "A" in front and drops every hyphen: "ST-01" becomes "AST01" and "ST-01-02" becomes
// "AST0102". The inner QString is a copy, because remove edits in place. An empty code would give
// "A", so callers test for that first. Codes that differ only in their hyphens get the same store
// code.
QString StoreCodeOf(const QString& code) { return "A" + QString(code).remove('-'); }

// Adds one row to the given table, for the pair of the mechanism company kAtlas and a profile
// company. Codes, store codes and prices are collected per colour first and then packed, with the
// base colour in place 0.
void WriteSpecial(const Connection& database, const char* table, int company,
                  const NewSpecial& special) {
  Record row = database.AddNew(table);
  // The braces set all categories to zero, so those a special doesn't mention are stored as 0.
  CategoryPieces pieces{};
  for (const auto& [category, count] : special.pieces) pieces[category] = count;
  VariantCodes codes{special.code};
  VariantCodes store_codes{StoreCodeOf(special.code)};
  VariantPrices prices{special.price};
  // Starts at 1 because place 0 already holds the base colour. For ST-01 with {1.9, 1.9, 2.3,
  // 2.1}, places 1 to 4 are filled, and the last has the price 2.1.
  for (int colour = 1; const float price : special.colour_prices) {
    // The suffix is the colour's number counted from 1 and padded to two digits, so place 1 gives
    // "ST-01-02". The base code itself has no "-01".
    codes.at(colour) = QString("%1-%2").arg(special.code).arg(colour + 1, 2, 10, QChar('0'));
    // Derived from the code just set, so the line above must come first.
    store_codes.at(colour) = StoreCodeOf(codes[colour]);
    // Steps to the next colour here, in the last statement, since the lines above need the same
    // index.
    prices.at(colour++) = price;
  }
  const QString left_code = special.left_hand ? special.code + "-L" : "";
  row["EtairiaMix"] = kAtlas;
  row["EtairiaPRO"] = company;
  row["SeiraProf"] = special.series;
  row["EidosSpe"] = special.kind;
  row["onoma"] = special.name;
  row["Kodikos"] = special.code;
  // The base store code and price are stored twice, in columns of their own and in place 0 of the
  // packed lists. Both come from the same values, which keeps them equal.
  row["Store"] = store_codes[0];
  row["KodikosAR"] = left_code;
  // Tests the flag because StoreCodeOf would turn an empty left-hand code into "A". For ST-22 the
  // pair is "ST-22-L" and "AST22L".
  row["StoreAR"] = special.left_hand ? StoreCodeOf(left_code) : "";
  row["KenoPedio"] = "";
  row["Entoles1"] = "";
  row["Entoles2"] = "";
  row["Axia"] = special.price;
  row["NomID"] = 1;
  row["EkpID"] = 1;
  row["Antikrismata"] = special.plates;
  row["Vides"] = special.screws;
  row["Fyllo1"] = true;
  // Pieces of categories 11 and 12 are weighed on the second sash, which the hinged editor ticks.
  row["Fyllo2"] = QString(table) == "My_MixSpecial" && (pieces[11] > 0 || pieces[12] > 0);
  row["ExeiAllaXromata"] = !special.colour_prices.empty();
  row["Temaxia"] = PackCategoryPieces(pieces, "pieces");
  row["TemaxiaGiaF2"] = PackModePieces(special.second_sash, "modes");
  row["XRKodikos"] = PackVariantCodes(codes, "codes");
  row["XRStore"] = PackVariantCodes(store_codes, "store codes");
  row["XRAxia"] = PackVariantPrices(prices, "prices");
  row["ProfilKatig"] = PackGapAxisClasses({true, true, true, true, true, true});
  for (const char* flag : {"Constant", "Variable", "ProsTaMesa", "ProsTaExo", "KatokasiNai",
                           "KatokasiOxi", "Vathos15", "Vathos75"}) {
    row[flag] = true;
  }
  row["Omada"] = special.group;
  row["SeOmadaAA"] = special.member;
  row.Update();
}

/// An item line whose store code follows from its code.
QString Line(const QString& description, const QString& code, float price, int currency = 1,
             int discount = 1, int quantity = 0) {
  // An empty code keeps an empty store code instead of "A", which matters for the blank lines of a
  // lock. With the defaults, "LK-C1" gets the store code "ALKC1", currency 1, discount 1 and
  // quantity 0.
  return PackMaterialLine({.description = description,
                           .code = code,
                           .store_code = code.isEmpty() ? "" : StoreCodeOf(code),
                           .price = price,
                           .currency = currency,
                           .discount = discount,
                           .quantity = quantity});
}

// Stored in the Eidos column as 1, 2 and 3, so the order is fixed.
enum GuideKind { kTiltAndSlide = 1, kFoldingDoor, kHeavyDuty };

/// Bottom and top rails in white, coloured and silver, twelve lengths of 500 mm more each.
void WriteGuide(const Connection& database, GuideKind kind, const QString& name,
                const QString& code, float price_per_metre, int discount = 1) {
  Record guide = database.AddNew("Odigoi");
  guide["Eidos"] = kind;
  guide["Etairia"] = kAtlas;
  guide["onoma"] = name;
  guide["AfaiKato"] = 1.5f;
  guide["AfaiPano"] = 2.0f;
  QString lengths;
  // Four digits each and no separator, from "0500" to "6000", which makes 48 characters.
  for (int length = 1; length <= 12; ++length) lengths += Format(length * 500, "0000");
  guide["Eos12"] = lengths;
  const struct {
    const char* column;
    const char* suffix;
    // A factor on the price per metre, not an amount: 1.15 adds 15 percent and 0.9 takes off 10.
    float surcharge;
  } rails[] = {{"Eos12DB", "K", 1},    {"Eos12DC", "KX", 1.15f}, {"Eos12DS", "KA", 1.1f},
               {"Eos12UB", "P", 0.9f}, {"Eos12UC", "PX", 1.05f}, {"Eos12US", "PA", 1}};
  for (const auto& rail : rails) {
    // The twelve lines are joined in the same order as the lengths in Eos12; position is what ties
    // a line to its length.
    QString lines;
    for (int length = 1; length <= 12; ++length) {
      // The number is the length in decimetres: 500 mm gives "GD-TK-05" and 6000 mm gives
      // "GD-TK-60".
      const QString rail_code =
          QString("%1%2-%3").arg(code, rail.suffix).arg(length * 5, 2, 10, QChar('0'));
      // Evaluated from the left in floating point, so the half metre survives: coloured bottom
      // rail GD-T of 1500 mm costs 4.5 * 1.15 * 3 / 2 = 7.7625. Grouping length / 2 in brackets
      // would make it an integer division and give 1 for a length of 3.
      lines += Line("#" + name + "#", rail_code, price_per_metre * rail.surcharge * length / 2, 1,
                    discount, 1);
    }
    guide[rail.column] = lines;
  }
  if (kind == kTiltAndSlide) guide["ExeiVW"] = "111111000000";
  guide.Update();
}

/// The six lines of a lock, the lock itself first; `Aplo6` is left empty as a new lock has it.
void WriteLock(const Connection& database, const QString& name, const std::vector<QString>& lines,
               const NewFields& fields) {
  Record lock = database.AddNew("Kleidaries");
  lock["onoma"] = name;
  lock["Etairia"] = kAtlas;
  // Always fills six columns. Places beyond the given lines get a packed blank line rather than
  // nothing, and lines after the sixth would be ignored.
  for (int line = 0; line < 6; ++line) {
    lock[QString("Aplo%1").arg(line + 1)] =
        line < std::ssize(lines) ? lines[line] : Line("", "", 0);
  }
  // The record is moved away here, so it can't be used afterwards.
  WriteRow(std::move(lock), fields);
}

}  // namespace

void WriteSeriesHardware(const Connection& database, const Suppliers& suppliers) {
  const int aluminium = suppliers.aluminium.id;
  // The group is found by its name and may be absent. Group 0 then takes its place, the same value
  // as for a special without a group.
  const std::optional<Record> group =
      database.First(Query("My_MixOmades").Where("onoma = ?", QString("Κρυφός μηχανισμός")));
  const int group_id = group ? group->Id() : 0;
  // One special of each kind from 0 to 5. SP-K1 has a piece of category 11 and so gets Fyllo2 set;
  // SP-10 has just categories 0 and 1 and doesn't, although it lists pieces for the second sash.
  for (const NewSpecial& special : {
           NewSpecial{.name = "Αντίκρισμα απλό",
          .kind = 0,
          .code = "ST-01",
          .price = 1.8f,
          .colour_prices = {1.9f, 1.9f, 2.3f, 2.1f},
          .screws = 2},
           NewSpecial{"Αντίκρισμα ασφαλείας",
                      1,
                      "ST-02",
                      3.4f,
                      {},
                      "1100000000000000000000000000000000000000"},
           NewSpecial{"Αντίκρισμα μπινιού απλό", 2, "ST-21", 2.2f},
           NewSpecial{.name = "Αντίκρισμα μπινιού ασφαλείας",
           .kind = 3,
           .code = "ST-22",
           .price = 4.6f,
           .left_hand = true,
           .screws = 4},
           NewSpecial{.name = "Κλείστρο ανοιγοανακλινόμενου",
           .kind = 4,
           .code = "SP-10",
           .price = 12.5f,
           .pieces = {{0, 2}, {1, 1}},
           .plates = 2,
           .screws = 8,
           .second_sash = {1, 1, 2, 0, 0, 0}},
           NewSpecial{"Κρυφός μηχανισμός ειδικός",
                      5,
                      "SP-K1",
                      22,
                      {{0, 1}, {11, 1}},
                      QString(40, '1'),
                      group_id,
                      1},
       }) {
    WriteSpecial(database, "My_MixSpecial", aluminium, special);
  }
  WriteSpecial(database, "My_MixSpecial", suppliers.pvc.id,
               {.name = "Αντίκρισμα PVC με ενίσχυση",
                .kind = 0,
                .code = "STP-01",
                .price = 2.05f,
                .screws = 3});
  // The specials for sliding series share WriteSpecial but go to another table, where Fyllo2 stays
  // false whatever the categories.
  for (const NewSpecial& special : {
           NewSpecial{"Αντίκρισμα συρόμενου", 0, "SS-01", 2.1f},
           NewSpecial{.name = "Ράουλο ειδικό",
           .kind = 5,
           .code = "SS-20",
           .price = 9.6f,
           .pieces = {{0, 4}, {14, 2}},
           .colour_prices = {10.4f}},
       }) {
    WriteSpecial(database, "My_SyMixSpecial", aluminium, special);
  }

  // A description of full width made of zero characters, not an empty string.
  const QString no_description(MaterialLine::kDescriptionWidth, QChar(0));
  const struct {
    int company;
    const char* net;
    float net_price;
    const char* plate;
    float plate_price;
    int highest_window;
  } sliding_settings[] = {
      {aluminium, "NET-60", 14.2f, "SP-SL", 3.1f, 2400},
      {suppliers.pvc.id, "NET-70P", 16.8f, "SP-SLP", 3.6f, 2200},
  };
  for (const auto& settings : sliding_settings) {
    // Changes the company's existing row instead of adding one, so that row must be there.
    Record sliding = database.Get("Syromena", settings.company);
    sliding["PaniString"].AssignPacked(Line(no_description, settings.net, settings.net_price),
                                       SlidingSettingLine());
    sliding["Temp01"].AssignPacked(Line(no_description, settings.plate, settings.plate_price),
                                   SlidingSettingLine());
    sliding["MaxParathyro"] = settings.highest_window;
    sliding.Update();
  }

  Record folding = database.Get("PROM_ROL", aluminium);
  QString options = QString(40, '0') + "XXXXXYYYYY";
  // Series count from 1 and characters from 0: series 9 is at index 8. The ten letters after the
  // forty digits stay as they are.
  options[kFoldingDoorSeries - 1] = '1';
  folding["Etairia"] = options;
  // Two blocks of forty values with three digits each, then ten letters.
  QString values = QString(240, '0') + "ZZZZZYYYYY";
  values.replace(3 * kFoldingDoorSeries - 3, 3, "125");
  values.replace(120 + 3 * kFoldingDoorSeries - 3, 3, "080");
  folding["DataEt"] = values;
  folding.Update();

  WriteGuide(database, kTiltAndSlide, "Οδηγός ανακλινόμενου", "GD-T", 4.5f);
  WriteGuide(database, kTiltAndSlide, "Οδηγός ανακλινόμενου ενισχυμένος", "GD-T2", 5.6f);
  WriteGuide(database, kFoldingDoor, "Οδηγός φυσούνας", "GD-F", 6);
  WriteGuide(database, kHeavyDuty, "Οδηγός βαρέος τύπου", "GD-H", 9.8f, kCashDiscount);

  constexpr int kType35 = 1;  // after type 25
  WriteLock(database, "Κλειδαριά 25 απλή",
            {Line("Κλειδαριά 25 απλή", "LK-25", 18), Line("Κύλινδρος", "LK-C1", 7.5f)},
            {{"AntikrNum", 2}, {"BidesMono", 8}, {"BidesDif", 12}, {"Energo", true}});
  // Gives all six lines, the last one blank, so that the blank too has the cash discount; a line
  // filled in by WriteLock would have discount 1.
  WriteLock(
      database, "Κλειδαριά 35 ασφαλείας ηλεκτρική",
      {Line("Κλειδαριά 35 ασφαλείας ηλεκτρική", "LK-35E", 64, 1, kCashDiscount),
       Line("Κύλινδρος ασφαλείας", "LK-C3", 21, 1, kCashDiscount),
       Line("Ροζέτα ασφαλείας", "LK-R3", 9.5f, 1, kCashDiscount),
       Line("Ηλεκτρικό κυπρί", "LK-E1", 38, 1, kCashDiscount),
       Line("Τροφοδοτικό 12 V", "LK-E2", 16, 1, kCashDiscount), Line("", "", 0, 1, kCashDiscount)},
      {{"AntikrNum", 3},
       {"TempNumKleidi1", 1},
       {"BidesMono", 10},
       {"BidesDif", 16},
       {"TyposKleidi", kType35},
       {"Asfaleias", true},
       {"Energo", true}});

  // Special accessories of the first lock: for every series, and for the series of group 2.
  const int lock = IdOf(database, "Kleidaries", "Κλειδαριά 25 απλή", "onoma = ?");
  // Slot 12 occurs twice, for group 0 and for group 2, so slot and group together tell the rows
  // apart.
  const struct {
    int slot;
    int group;
    const char* description;
    const char* code;
    float price;
  } specials[] = {
      {12, 0, "Αντίκρισμα δεξί", "LK-S1", 2.2f},
      {16, 0, "Αντίκρισμα αριστερό", "LK-S2", 2.2f},
      {20, 0, "Αντίκρισμα μονόφυλλου", "LK-S3", 1.9f},
      {24, 0, "Αντίκρισμα δίφυλλου", "LK-S4", 2.6f},
      {12, 2, "Αντίκρισμα δεξί συρόμενου", "LK-S5", 2.9f},
  };
  // Currency and discount are passed as 0 here, where Line would otherwise use 1.
  for (const auto& special : specials) {
    WriteRow(database.AddNew("Kleid_H1"),
             {{"KleidiID", lock},
              {"KleidiAA", special.slot},
              {"EtairiaPRO", aluminium},
              {"SeiraPRO", special.group},
              {"KoinoTEXT", Line(special.description, special.code, special.price, 0, 0)},
              {"MySeires", ""}});
  }

  // The three groups are joined without a separator, so their order gives them their numbers: the
  // sliding series are group 2, as in the special accessories above. kLouvreSeries is listed in
  // none of them.
  Record company = database.Get("ETAIRIES_PROFIL", aluminium);
  // The lock series groups: the hinged series, the sliding ones and the folding door.
  company["Sxolia"] =
      PackPositions(kMostSeries, {kHingedSeries, kThermalHingedSeries, kHingedWithLouvresSeries,
                                  kTypeSSeries, kDiscontinuedHingedSeries}) +
      PackPositions(kMostSeries,
                    {kSlidingSeries, kThermalSlidingSeries, kLiftSlideSeries, kHeavyDutySeries}) +
      PackPositions(kMostSeries, {kFoldingDoorSeries}) + QString(30, '0');
  company.Update();
}

}  // namespace lumivar::sample_catalogue
