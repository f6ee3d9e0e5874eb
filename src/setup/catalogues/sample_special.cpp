// The sample's cutting machines.

#include "setup/catalogues/sample_parts.h"
#include "special/machines/machine_formats.h"

namespace lumivar::sample_catalogue {
namespace {

/// The flags of a list of `entries` profile kinds with these positions ticked, from 0.
QString KindFlags(int entries, const std::vector<int>& ticked) {
  std::vector<bool> flags(entries);
  for (const int entry : ticked) flags[entry] = true;
  return PackKindFlags(flags);
}

}  // namespace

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
