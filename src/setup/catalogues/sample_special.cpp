// The sample's cutting machines, and the bills of materials and settings of the special
// constructions that every new drawings database lists.

#include "platform/values/text.h"
#include "setup/catalogues/sample_parts.h"
#include "special/constructions/special_settings.h"
#include "special/machines/machine_formats.h"

namespace lumivar::sample_catalogue {
namespace {

/// The flags of a list of `entries` profile kinds with these positions ticked, from 0.
QString KindFlags(int entries, const std::vector<int>& ticked) {
  std::vector<bool> flags(entries);
  for (const int entry : ticked) flags[entry] = true;
  return PackKindFlags(flags);
}

/// A line of a design's bill of materials, by the item's code.
struct BillLine {
  int design;  ///< its `ID` in the drawings database
  int series;  ///< of the aluminium company; an accessory line belongs to the design alone
  int section;
  const char* item;
  int base;
  float deduction;
  int pieces;
  float angle1 = 0;
  float angle2 = 0;
};

void WriteLine(const Connection& database, const BillLine& line, bool accessory) {
  const char* table = accessory ? "DIAFORA" : "PROFIL";
  const Record item = database.Get(table, IdOf(database, table, line.item));
  const QString description = item.Text("Perigrafi");
  WriteRow(database.AddNew("VareosYlika"),
           {{"ArKataskevis", line.design},
            {"Etairia", 1},
            {"Seira", accessory ? 0 : line.series},
            {"VaEidos", accessory ? item.Integer("Eidos") : 0},
            {"EidosKata", line.section},
            {"IDitem", item.Id()},
            {"PerigraVa", Trim(Left(item.Text("Kodikos") + " * " + description, 50))},
            {"Vasi", line.base},
            {"Afairesi", line.deduction},
            {"Temaxia", line.pieces},
            {"Gonia1", line.angle1},
            {"Gonia2", line.angle2}});
}

}  // namespace

void WriteSpecialConstructions(const Connection& database) {
  // The designs that set-up puts into a new drawings database, by `ID`.
  enum {
    kArchedWindow = 1,
    kTriangle,
    kTrapezium = 4,
    kRoundFanlight,
    kPentagon,
    kArchedDoor,
  };
  enum { kHeight = 0, kWidth = 2, kHalfWidth = 4, kNone = 99 };
  enum { kWindowUnit, kNet, kLouvredShutter };
  constexpr int kPlain = kHingedSeries;
  constexpr int kThermal = kThermalHingedSeries;
  const BillLine profiles[] = {
      {kArchedWindow, kPlain, kWindowUnit, "K-4501", kWidth, 0, 1, 45, 45},
      {kArchedWindow, kPlain, kWindowUnit, "K-4501", kHeight, 0, 2, 90, 45},
      {kArchedWindow, kPlain, kWindowUnit, "K-4511", kWidth, 36, 1, 45, 45},
      {kArchedWindow, kPlain, kWindowUnit, "K-0141", kWidth, 80, 2, 45, 45},
      {kArchedWindow, kThermal, kWindowUnit, "K-6201", kWidth, 0, 1, 45, 45},
      {kArchedWindow, kThermal, kWindowUnit, "K-6201", kHeight, 0, 2, 90, 45},
      {kArchedWindow, kThermal, kWindowUnit, "K-6211", kWidth, 42, 1, 45, 45},
      {kTriangle, kPlain, kWindowUnit, "K-4501", kWidth, 0, 3, 45, 45},
      {kTriangle, kPlain, kWindowUnit, "K-0142", kWidth, 60, 3, 45, 45},
      {kTrapezium, kPlain, kWindowUnit, "K-4502", kWidth, 0, 2, 90, 90},
      {kTrapezium, kPlain, kWindowUnit, "K-4502", kHeight, 0, 2, 90, 90},
      {kTrapezium, kPlain, kWindowUnit, "K-4521", kHeight, 52, 1, 90, 90},
      {kRoundFanlight, kPlain, kWindowUnit, "K-4501", kWidth, 0, 2, 90, 90},
      {kRoundFanlight, kPlain, kWindowUnit, "K-0142", kWidth, 40, 2, 90, 90},
      {kPentagon, kPlain, kWindowUnit, "K-4504", kWidth, 0, 5, 54, 54},
      {kPentagon, kPlain, kLouvredShutter, "K-4001", kHeight, 0, 2, 90, 90},
      {kArchedDoor, kPlain, kWindowUnit, "K-4503", kHeight, 0, 2, 90, 45},
      {kArchedDoor, kPlain, kWindowUnit, "K-4512", kHalfWidth, 40, 2, 45, 45},
      {kArchedDoor, kPlain, kNet, "K-0161", kHeight, 10, 2, 90, 90},
  };
  for (const BillLine& line : profiles) WriteLine(database, line, false);
  const BillLine accessories[] = {
      {kArchedWindow, 0, kWindowUnit, "LP-101", kWidth, 10, 1},
      {kArchedWindow, 0, kWindowUnit, "GS-451", kNone, 9999, 4},
      {kRoundFanlight, 0, kWindowUnit, "LP-101", kWidth, 0, 2},
      {kArchedDoor, 0, kWindowUnit, "LP-102", kHeight, 0, 2},
  };
  for (const BillLine& line : accessories) WriteLine(database, line, true);

  // Kufomata lists the designs by `ID`, so these are places 0 to 5.
  const DesignBlock blocks[] = {{.position = 0},
                                {.position = 1},
                                {.position = 2, .sash_entry = 1},
                                {.position = 3},
                                {.position = 4, .louvred_shutter = true},
                                {.position = 5, .sash_entry = 1, .net = true}};
  QString packed_blocks;
  for (const DesignBlock& block : blocks) packed_blocks = PutDesignBlock(packed_blocks, block);
  const int plain_bead = IdOf(database, "PROFIL", "K-0141");
  const int oval_bead = IdOf(database, "PROFIL", "K-0142");
  const QStringList names(kDesignRows, "deduction");
  const DesignRowDigits ones = {1, 1, 1, 1, 1, 1, 1, 1};
  // The thermal series is glazed deeper, with the same beads.
  const struct {
    int series;
    DesignRowValues first_glazing;
    DesignRowValues second_glazing;
  } settings[] = {
      {kPlain, {12, 12, 10.5, 8, 12, -2, 0, 0}, {12, 14, 10.5, 8, 12, 14, 0, 0}},
      {kThermal, {14, 14, 12.5, 10, 14, 0, 0, 0}, {14, 16, 12.5, 10, 14, 16, 0, 0}},
  };
  for (const auto& series : settings) {
    WriteRow(
        database.Get("VareosParam", SpecialSettingsId(1, series.series)),
        {{"GenParVar", packed_blocks},
         {"TzamiaEos", PackGlassRangeEnds({20, 30, 40, 50, 60, 70, 99}, "end")},
         {"PareToPix", PackGlassRangeBeads({plain_bead, plain_bead, plain_bead, oval_bead,
                                            oval_bead, oval_bead, oval_bead},
                                           "bead")},
         {"AfairYalosis1", PackDesignRows(series.first_glazing, true, names)},
         {"AfairYalosis2", PackDesignRows(series.second_glazing, false, names)},
         {"AfairPatouras", PackDesignRows({6, 6, 6, 6, 6, 6, 0, 0}, false, names)},
         {"Ptext1", PackDesignRowsAndDigits({6, 6, 6, 6, 6, 6, 0, 0}, {1, 1, 2, 1, 1, 2, 1, 1},
                                            names, names)},
         {"Ptext2", PackDesignRowsAndDigits({35, 20, 48, 30, 62, 85, 0, 0}, ones, names, names)},
         {"Ptext3", PackDesignCharges({12.5, 8, 15, 10, 22, 30, 0, 0}, names)},
         {"num1", 0}});
  }
}

void WriteMachines(const Connection& database) {
  enum { kDoubleSaw = 0, kBeadSaw = 3 };
  enum { kRapid = 1, kElumatec = 4 };
  const QStringList names = {"waste", "offcut", "E+", "file"};
  WriteRow(database.Get("Machines", 1),
           {{"onoma", "Διπλό πριόνι αλουμινίου"},
            {"MachineData", "Δίσκος 500 mm, 400 V"},
            {"Energo", true},
            {"KaneVeltisto", true},
            {"VelstistoAkriveia", 1},
            {"MinKopi", 250},
            {"MaxKopi", 6500},
            {"FyraDiskou", 4.5},
            {"Typos", kDoubleSaw},
            {"DipliKopi", true},
            {"YpsDiafNAI", true},
            {"TyposFile", kRapid},
            {"ExitName", "kopes"},
            {"Epektasi", "txt"},
            {"ExitFolder", "cutting"},
            {"OlaStinLista4", PackWholeListFlags({true, true, false, false})},
            {"PRO1", KindFlags(13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
            {"PRO2", KindFlags(10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
            {"PRO3", KindFlags(6, {0, 1, 2})},
            {"PRO4", KindFlags(4, {})},
            {"PRO5", PackMachineOptions({.values = {600, 300, 0, 1}, .flags = {false, false, true}},
                                        names)},
            {"PRO6", PackMachineFlags({true, false})},
            {"PRO9", PackReverseFlag(false)}});
  WriteRow(database.Get("Machines", 2),
           {{"onoma", "Κόφτης πηχακιών"},
            {"Energo", true},
            {"MinKopi", 150},
            {"MaxKopi", 3000},
            {"FyraDiskou", 3},
            {"Typos", kBeadSaw},
            {"TyposFile", kElumatec},
            {"ExitName", "pixakia"},
            {"Epektasi", "csv"},
            {"ExitFolder", "cutting"},
            {"OlaStinLista4", PackWholeListFlags({false, false, false, false})},
            {"PRO1", KindFlags(13, {4})},
            {"PRO2", KindFlags(10, {2})},
            {"PRO3", KindFlags(6, {})},
            {"PRO4", KindFlags(4, {})},
            {"PRO5", PackMachineOptions({.values = {400, 200}, .right = true}, names)},
            {"PRO6", PackMachineFlags({true, true})},
            {"PRO9", PackReverseFlag(true)}});
}

}  // namespace lumivar::sample_catalogue
