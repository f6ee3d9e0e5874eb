// The rows of the special constructions and cutting machines that every ready-made catalogue
// writes alike.

#include "platform/values/text.h"
#include "setup/catalogues/catalogue_writer.h"
#include "special/machines/machine_formats.h"

namespace lumivar {
namespace {

// The screen cuts its texts to the same 50 characters, so lines written here and lines saved there
// look alike.
constexpr int kLineTextWidth = 50;  // VareosYlika.PerigraVa

/// The flags of a list of `entries` profile kinds with these positions ticked, from 0.
QString KindFlags(int entries, const std::vector<int>& ticked) {
  // All flags start as false. Each position in `ticked` must be below `entries`, as the index is
  // not checked. KindFlags(6, {0, 1, 2}) packs three true flags followed by three false ones.
  std::vector<bool> flags(entries);
  for (const int entry : ticked) flags[entry] = true;
  return PackKindFlags(flags);
}

}  // namespace

// Adds one line to a bill and gives back the result of WriteRow. The item is read from the
// database for its code, description and category, so line.item must be an `ID` of the table that
// the series points to.
int WriteBillLine(const Connection& database, const NewBillLine& line) {
  // Series 0 is the only mark of an accessory: it selects the table here and the value of
  // `VaEidos` below.
  const bool accessory = line.series == 0;
  const Record item = database.Get(accessory ? "DIAFORA" : "PROFIL", line.item);
  const QString description = item.Text("Perigrafi");
  // An item without a description gets its code alone, with no " * " after it. The text is trimmed
  // after the cut, because a cut at 50 characters can leave a blank at the end.
  const QString text =
      item.Text("Kodikos") + (description.isEmpty() ? QString() : " * " + description);
  // `VaEidos` is 0 for a profile and the item's own category for an accessory. The screens tell
  // the two kinds of line apart by it, not by the series.
  return WriteRow(database.AddNew("VareosYlika"),
                  {{"ArKataskevis", line.design},
                   {"Etairia", line.company},
                   {"Seira", line.series},
                   {"VaEidos", accessory ? item.Integer("Eidos") : 0},
                   {"EidosKata", static_cast<int>(line.section)},
                   {"IDitem", item.Id()},
                   {"PerigraVa", Trim(Left(text, kLineTextWidth))},
                   {"Vasi", static_cast<int>(line.base)},
                   {"Afairesi", line.deduction},
                   {"Temaxia", line.pieces},
                   {"Gonia1", line.angle1},
                   {"Gonia2", line.angle2}});
}

// Writes into the settings row that belongs to this company and series; no row is added. Each
// column holds a whole list packed into one text.
void WriteSpecialSettings(const Connection& database, int company, int series,
                          const NewSpecialSettings& settings) {
  QString blocks;
  // PutDesignBlock takes the text made so far and gives the new one, so the blocks pile up in one
  // string.
  for (const DesignBlock& block : settings.designs) blocks = PutDesignBlock(blocks, block);
  // The packing functions take a name for each row of values; one word serves for all of them
  // here.
  const QStringList names(kDesignRows, "setting");
  // Two columns carry two lists each: `Ptext1` has second_height with x, and `Ptext2` has
  // mechanism_charges with y. Only first_width is packed with true as its second argument.
  WriteRow(
      database.Get("VareosParam", SpecialSettingsId(company, series)),
      {{"GenParVar", blocks},
       {"TzamiaEos", PackGlassRangeEnds(settings.range_ends, "end")},
       {"PareToPix", PackGlassRangeBeads(settings.beads, "bead")},
       {"AfairYalosis1", PackDesignRows(settings.first_width, true, names)},
       {"AfairYalosis2", PackDesignRows(settings.first_height, false, names)},
       {"AfairPatouras", PackDesignRows(settings.second_width, false, names)},
       {"Ptext1", PackDesignRowsAndDigits(settings.second_height, settings.x, names, names)},
       {"Ptext2", PackDesignRowsAndDigits(settings.mechanism_charges, settings.y, names, names)},
       {"Ptext3", PackDesignCharges(settings.accessory_charges, names)},
       {"num1", settings.bead_angle}});
}

// Fills the rows 1 and 2 of Machines, which are fetched and not added. The second machine names
// fewer columns than the first, so `MachineData` or `DipliKopi`, for example, is not written for
// it.
void WriteCuttingMachines(const Connection& database) {
  // These numbers are stored in `Typos`, and those of the next enum in `TyposFile`, so they cannot
  // be renumbered freely.
  enum { kDoubleSaw = 0, kBeadSaw = 3 };
  enum { kRapid = 1, kElumatec = 4 };
  const QStringList names = {"waste", "offcut", "E+", "file"};
  // Takes all 13 kinds of `PRO1` and all 10 of `PRO2`, but only the first three of the 6 in `PRO3`
  // and none in `PRO4`.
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
  // Limited to a single kind in `PRO1`, position 4, and a single one in `PRO2`, position 2. The
  // list lengths 13, 10, 6 and 4 are the same as for the first machine.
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

}  // namespace lumivar
