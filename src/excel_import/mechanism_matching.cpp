/*
 * Compares the codes of price lines and listed mechanisms in stripped form, marks the cells of
 * each row that matches and collects one match per pair. The keys are taken once from the loaded
 * codes, so text written into the cells during a run doesn't affect later lines. The kind of
 * change decides which cell is marked and which optional of the match is filled.
 */
#include "excel_import/mechanism_matching.h"

#include <set>

#include "core/text_helpers.h"
#include "platform/values/number.h"

namespace lumivar {

std::vector<MechanismMatch> MatchMechanisms(const std::vector<PriceLine>& lines,
                                            std::vector<ListedMechanism>& listed,
                                            MechanismChange change) {
  std::vector<QString> keys;
  for (const ListedMechanism& mechanism : listed) keys.push_back(StripSeparators(mechanism.code));

  // A mechanism marked with a price, or with a store code, is passed by afterwards, as its code
  // cell then reads otherwise.
  std::set<size_t> done;
  std::vector<MechanismMatch> matches;
  for (int number = 1; const PriceLine& line : lines) {
    const QString key = StripSeparators(line.code);
    // Counted before the skip, so a line whose code strips to nothing still uses up its number.
    const int line_number = number++;
    if (key.isEmpty()) continue;
    for (size_t row = 0; row < listed.size(); ++row) {
      // The scan goes on after a hit, so two rows with the same key both take the line.
      if (keys[row] != key || done.contains(row)) continue;
      ListedMechanism& mechanism = listed[row];
      MechanismMatch match{
          .row = static_cast<int>(row) + 1, .line = line_number, .id = mechanism.id};
      QString& code_cell = mechanism.cells[kListedCode];
      switch (change) {
        case MechanismChange::kPrices:
          // With key AB12, a cell reading "AB 12" becomes "AB 12<->AB12".
          code_cell += "<->" + key;
          mechanism.cells[kListedPrice] = NumberText(line.price);
          match.price = line.price;
          if (!line.store.isEmpty()) match.store = line.store;
          done.insert(row);
          break;
        case MechanismChange::kDescriptions:
          // A name is never empty: a line without a description leaves it.
          if (!line.description.isEmpty()) {
            mechanism.cells[kListedName] = line.description;
            match.name = line.description;
          }
          break;
        case MechanismChange::kStoreCodes:
          code_cell = line.store + "//" + code_cell;
          if (!line.store.isEmpty()) {
            match.store = line.store;
            done.insert(row);
          }
          break;
      }
      // Added even when the description or store code was empty; that optional then stays unset.
      matches.push_back(match);
    }
  }
  return matches;
}

}  // namespace lumivar
