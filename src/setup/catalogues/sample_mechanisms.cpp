// The sample's mechanism companies and their mechanisms.

#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

// Added to a company id to key folding-door mechanisms apart from the sliding ones: company 1
// becomes 101. Company ids must stay below 100 for the two sets of keys not to meet.
constexpr int kFoldingDoorKey = 100;

// Doesn't set `kinds`, which therefore keeps its default, and fills the lists of weight classes
// and `lampas_types` that the second supplier leaves out.
NewMechanismCompany MainSupplier() {
  return {.id = 1,
          .name = "Άτλας Μηχανισμοί",
          .opening_modes = {"Ανοιγόμενο", "Ανακλινόμενο", "Ανοιγοανακλινόμενο", "Σταθερό"},
          .weight_classes = {"Έως 80 kg", "Έως 130 kg", "Έως 200 kg"},
          .closing_modes = {"Χούφτα", "Χερούλι", "Κλειδαριά", "Γάντζος"},
          .lampas_types = {"Απλή", "Διπλή"},
          .colours = {"Λευκοί", "Καφέ", "Ασημί", "Χρυσοί", "Μαύροι"}};
}

// The smaller of the two suppliers: it sets `kinds` itself and has no weight classes. The calls
// below that pass a literal 2 refer to this id, so the two must change together.
NewMechanismCompany SecondSupplier() {
  return {.id = 2,
          .name = "Ορίζων Hardware",
          .kinds = {true, false, false},
          .opening_modes = {"Ανοιγόμενο", "Ανακλινόμενο"},
          .closing_modes = {"Χούφτα", "Χερούλι"},
          .colours = {"Λευκοί", "Ανθρακί"}};
}

}  // namespace

void WriteMechanisms(const Connection& database) {
  // Kept in a variable because its id is needed for the mechanisms; the second company is written
  // straight from its function.
  const NewMechanismCompany atlas = MainSupplier();
  WriteMechanismCompany(database, atlas);
  WriteMechanismCompany(database, SecondSupplier());

  // Categories: 0 tilt-and-turn, 1 side-hung, 6 double side-hung, 7 single door, 15 sloped top.
  const bool hinged = false;
  // A pair in `pieces` is a category and the number of pieces it takes: `{0, 1}` is one piece for
  // a tilt-and-turn window. Members not named here keep their defaults.
  WriteMechanism(database, hinged, atlas.id,
                 {.name = "Ανοιγοανακλινόμενος βασικός",
                  .code = "AT-100",
                  .price = 18.4f,
                  .pieces = {{0, 1}, {5, 1}},
                  .colour_prices = {19.3f, 19.3f, 22.1f, 20.2f},
                  .plates = 2,
                  .screws = 14});
  // Given by position: name, code, price, pieces. A side-hung window takes 3 hinges and a double
  // one 6, twice as many for its two sashes.
  WriteMechanism(database, hinged, atlas.id, {"Μεντεσές φύλλου", "AT-210", 3.2f, {{1, 3}, {6, 6}}});
  WriteMechanism(database, hinged, atlas.id,
                 {.name = "Κλειδαριά πόρτας",
                  .code = "AT-700",
                  .price = 42,
                  .pieces = {{7, 1}, {8, 1}},
                  .colour_prices = {44, 44, 49},
                  .plates = 1,
                  .security_plates = 1,
                  .screws = 6});
  // Its sole pair is category 15, so the part is meant for sashes with a sloped top.
  WriteMechanism(database, hinged, atlas.id, {"Ψαλίδι λοξού φύλλου", "AT-915", 27.5f, {{15, 1}}});
  // Three variants of one mechanism, told apart by width. The ranges meet without overlapping: 600
  // belongs to "AT-K1" and 601 to "AT-K2". The pieces are the same in the three, while
  // `extra_pieces` goes from its default to 1 and then 2 as the width grows.
  WriteMechanismGroup(database, atlas.id, "Κρυφός μηχανισμός",
                      {{.code = "AT-K1",
                        .price = 31,
                        .pieces = {{0, 2}, {9, 1}},
                        .width_from = 400,
                        .width_to = 600},
                       {.code = "AT-K2",
                        .price = 34.5f,
                        .pieces = {{0, 2}, {9, 1}},
                        .width_from = 601,
                        .width_to = 900,
                        .extra_pieces = 1},
                       {.code = "AT-K3",
                        .price = 39,
                        .pieces = {{0, 2}, {9, 1}},
                        .width_from = 901,
                        .width_to = 1200,
                        .extra_pieces = 2}});
  WriteMechanism(database, hinged, 2, {"Γωνία ψαλιδιού", "OR-11", 6.8f, {{0, 1}}});

  const bool sliding = true;
  // From here on the flag is true. The category list above names hinged types, so it is no key to
  // the numbers in these sliding entries.
  WriteMechanism(database, sliding, atlas.id, {"Ράουλο διπλό", "AS-20", 4.6f, {{0, 4}, {1, 2}}});
  WriteMechanism(database, sliding, atlas.id,
                 {.name = "Κλείστρο χούφτας",
                  .code = "AS-31",
                  .price = 7.9f,
                  .pieces = {{0, 2}, {8, 3}},
                  .colour_prices = {8.3f, 8.3f}});
  WriteMechanism(database, sliding, atlas.id, {"Ανασηκούμενος μηχανισμός", "AS-HS", 96, {{13, 1}}});
  WriteMechanism(database, sliding, 2, {"Ράουλο μονό", "OR-S2", 3.9f, {{0, 2}}});
  // Folding doors are written with the sliding flag too; the key 100 + 1 = 101 is what separates
  // them from the supplier's other sliding mechanisms.
  WriteMechanism(database, sliding, kFoldingDoorKey + atlas.id,
                 {"Οδηγός φυσούνας", "AF-3", 58, {{0, 1}, {1, 1}}});
  WriteMechanism(database, sliding, kFoldingDoorKey + atlas.id,
                 {"Μεντεσές φυσούνας", "AF-7", 12.5f, {{7, 4}}});
}

}  // namespace lumivar::sample_catalogue
