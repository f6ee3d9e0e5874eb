/*
 * Generates a large test database in one transaction: each row's values follow from its company
 * number, its row index and the constants of the header, with no random input. Fill writes the
 * profile companies one at a time, and the accessories come before the profiles because the links
 * returned for the former are handed out to the latter. RowCounts sets how many rows a company
 * gets, and the first of them form the long list while the rest cycle through other kinds by
 * remainder. Nets, panels, shutter parts, special mechanisms, glasses and special constructions
 * follow once, after that loop.
 */
#include "setup/catalogues/large_catalogue.h"

#include "glazing/glass_record.h"
#include "nets/net_accessory_formats.h"
#include "panels/panel_record.h"
#include "platform/values/number.h"
#include "setup/catalogues/catalogue_writer.h"

namespace lumivar::large_catalogue {
namespace {

using enum AccessoryCategory;

// Series are numbered from 1, so code that spreads rows over them uses `1 + row % kSeries`.
constexpr int kSeries = 4;
constexpr int kLinksPerProfile = 4;
/// Packing two million colour slots would take longer than all the rest, so profiles share theirs.
constexpr int kPriceLists = 10;

// Must not contain kListedCategory: the rows outside the long list cycle through these, and one of
// them in that category would lengthen the list beyond kListedAccessories.
constexpr AccessoryCategory kOtherCategories[] = {
    kGlazingGaskets, kMeetingStileCaps,  kSillCaps,      kSealingBrushes, kGlazingBlocks,
    kThermalBreaks,  kMullionConnectors, kMiscellaneous, kCoverProfiles,  kSealingGlue};
// Leaves out kListedKind for the same reason, so that the long list of profiles keeps its exact
// length.
constexpr ProfileKind kOtherKinds[] = {hinged_kind::kSash, hinged_kind::kMullion,
                                       hinged_kind::kMeetingStile, hinged_kind::kGlazingBead,
                                       hinged_kind::kJointCover};

/// How many rows of one table a company has in a long list, and how many in all.
struct RowCounts {
  // Only the rows outside the long list are cut to a tenth. With 5,000 listed of 10,000, company 1
  // gets 5,000 + 5,000 / 10 = 5,500 rows under kATenth, and any other company 0 + 10,000 / 10 =
  // 1,000. With kAll both get 10,000.
  RowCounts(int company, int long_list, int full, OtherRows other_rows)
      : listed(company == kListedCompany ? long_list : 0),
        all(listed + (full - listed) / (other_rows == OtherRows::kAll ? 1 : 10)) {}
  // Has to stay declared before `all`, whose initialiser reads it: members are initialised in the
  // order of declaration.
  int listed;
  int all;
};

/// Unique within a company, and in another order than the rows, so that sorting has work to do.
QString Code(const char* prefix, int company, int row) {
  // Shares no factor with 100,000, so rows below 100,000 give different numbers. Row 1 gives 07919
  // and row 13 gives 02947 (102,947 without its first digit), which sorts before it. The product
  // is an int and would overflow from about row 271,000 on.
  constexpr int kPrime = 7919;
  return prefix + Format(company, "00") + '-' + Format(row * kPrime % 100'000, "00000");
}

NewCompany Company(int id) {
  // Colour and series numbers are positions counted from 1, so the loops must append in ascending
  // order.
  NewCompany company = {
      .id = id, .name = "Εταιρεία " + Format(id, "00"), .colour_groups = {"Λευκό", "Έγχρωμο"}};
  for (int number = 1; number <= kSeries; ++number) {
    company.series.push_back(
        {.active = true, .name = "Σειρά " + NumberText(number), .type = SeriesType::kHinged});
  }
  // The first colour alone is in group 0, the rest in group 1. Dividing by 20.0 keeps the
  // fractions: the price rises from 6.05 for colour 1 to 11 for colour 100.
  for (int number = 1; number <= kColoursPerCompany; ++number) {
    company.colours.push_back({.name = "Χρώμα " + NumberText(number),
                               .code = Format(number, "000"),
                               .group = number == 1 ? 0 : 1,
                               .price_per_kilo = 6 + number / 20.0});
  }
  return company;
}

/// Gives a link to each of them.
std::vector<AccessoryLink> WriteAccessories(const Connection& database, int company,
                                            RowCounts counts) {
  std::vector<AccessoryLink> links;
  // Leaves room for the accessories that the rolling-shutter company of the same number has, so
  // that the table's total stays as planned. Company 1 writes 10,000 - 9 = 9,991 here. The
  // shortfall comes off the end, among the unlisted rows, so the long list keeps its length.
  const int rolling_shutters = company <= kRollingShutterCompanies ? kRollingShutterAccessories : 0;
  for (int row = 0; row < counts.all - rolling_shutters; ++row) {
    const AccessoryCategory category =
        row < counts.listed ? kListedCategory : kOtherCategories[row % std::size(kOtherCategories)];
    const QString code = Code("E", company, row);
    // The cast comes before the division, so prices keep their cents: 0.05 for row 0 up to 20.04
    // for row 1999, then again from 0.05.
    const int id = WriteAccessory(
        database, company,
        {category, code, "Εξάρτημα δοκιμής " + code, static_cast<float>(5 + row % 2000) / 100});
    links.push_back({.category = static_cast<int>(category), .item_id = id});
  }
  return links;
}

void WriteProfiles(const Connection& database, const NewCompany& company, RowCounts counts,
                   const std::vector<AccessoryLink>& accessories) {
  // One packed text for each weight. Weights repeat every kPriceLists rows, so row 13, at 800
  // grams, reuses the text made for row 3. If the weight came to depend on anything else, the
  // shared prices would no longer match it.
  std::array<QString, kPriceLists> colour_slots;
  for (int row = 0; row < counts.all; ++row) {
    const bool listed = row < counts.listed;
    const QString code = Code("P", company.id, row);
    NewProfile profile = {.kind = listed ? kListedKind : kOtherKinds[row % std::size(kOtherKinds)],
                          .code = code,
                          .description = "Προφίλ δοκιμής " + code,
                          .grams_per_metre = 500 + 100 * (row % kPriceLists),
                          .dimensions = {45, 52, 22, 6}};
    for (int i = 0; i < kLinksPerProfile; ++i) {
      // Takes the next four links in turn: row 0 has 0 to 3, row 1 has 4 to 7, and the remainder
      // starts over when they run out. The list must not be empty, as the remainder would then
      // divide by zero.
      profile.links.push_back(accessories[(row * kLinksPerProfile + i) % accessories.size()]);
    }
    // Rows ascend from 0, so each text is filled before a later row reads it.
    if (row < kPriceLists) colour_slots[row] = PricedColourSlots(company, profile);
    WriteProfile(database, company, {listed ? kListedSeries : 1 + row % kSeries}, profile,
                 colour_slots[row % kPriceLists]);
  }
}

/// Its profiles fall evenly on the ten kinds that the construction screen offers.
void WriteNetCompany(const Connection& database) {
  NewCompany company = {.catalogue = CatalogueKind::kNets,
                        .id = kNetCompany,
                        .name = "Σίτες δοκιμής",
                        .colour_groups = {"Λευκό", "Έγχρωμο"},
                        .colours = {{"Λευκό", "W", 0, 6.5}, {"Καφέ", "B", 1, 7}}};
  for (const char* name : {"Κάθετη", "Πλαϊνή", "Πόρτα"}) {
    company.series.push_back({.active = true, .name = name});
  }
  WriteCompany(database, company);
  QString colour_slots;
  // Both the first and the second series get every profile; the third gets none here.
  for (int row = 0; row < kNetProfiles; ++row) {
    const QString code = Code("S", kNetCompany, row);
    const NewProfile profile = {.kind = 1 + row % 10,
                                .code = code,
                                .description = "Προφίλ σίτας " + code,
                                .grams_per_metre = 300,
                                .dimensions = {30, 20}};
    // One text serves all the rows, since they have the same weight.
    if (row == 0) colour_slots = PricedColourSlots(company, profile);
    WriteProfile(database, company, {1, 2}, profile, colour_slots);
  }
  // Meshes and axles share one table and one row counter: rows 0 to 39 are meshes, 40 to 59 axles,
  // told apart by `Eidos`.
  for (int row = 0; row < kNetMeshes + kNetAxles; ++row) {
    const bool mesh = row < kNetMeshes;
    const QString code = Code(mesh ? "M" : "A", kNetCompany, row);
    WriteRow(database.AddNew("SitesX"), {{"Etairia", kNetCompany},
                                         {"Eidos", mesh ? 1 : 2},
                                         {"Kodikos", code},
                                         {"Text03", (mesh ? "Σίτα " : "Άξονας ") + code},
                                         {"Axia", 2 + row % 7},
                                         {"Nomisma", kEuro},
                                         {"Ekptosi", kNoDiscount}});
  }
  for (int row = 0; row < kNetAccessories; ++row) {
    // Each accessory has pieces for a single type, 1 to 4 of them. The last type's count is also
    // stored as a plain number in `num3`, so it is zero there unless the row falls on that type.
    TypeQuantities pieces(kNetAccessoryTypes);
    pieces[row % kNetAccessoryTypes] = 1 + row % 4;
    const QString code = Code("X", kNetCompany, row);
    WriteRow(database.AddNew("Sites_Ex"), {{"Etairia", kNetCompany},
                                           {"onoma", "Εξάρτημα σίτας " + code},
                                           {"Kodikos", code},
                                           {"Axia", 0.5 + row % 9},
                                           {"Domika", PackDomika(pieces)},
                                           {"num3", pieces.back()},
                                           {"Nomisma", kEuro},
                                           {"Ekptosi", kNoDiscount}});
  }
}

/// Every panel has the same rows, as packing them afresh for each would take longer than the rest.
NewFields PanelRows() {
  PanelVariantRows rows;
  for (int row = 0; row < kVariantRows; ++row) {
    rows[row].description = "Παραλλαγή " + NumberText(row + 1);
    rows[row].code = "V-" + Format(row + 1, "00");
    rows[row].store_code = "AV-" + Format(row + 1, "00");
    for (int column = 0; column < kPriceColumns; ++column) {
      // Only the first set of prices is filled. The third row's second column, for example, costs
      // 40 + 2 * 2.5 + 1 = 46.
      rows[row].prices[0][column] = 40 + row * 2.5 + column;
    }
  }
  NewFields fields;
  // The packer asks for a name through the callback, which hands it back unchanged.
  for (const auto& [column, packed] :
       PackVariantRows(rows, [](int, const QString& name) { return name; })) {
    fields.emplace_back(column, packed);
  }
  return fields;
}

void WriteMechanisms(const Connection& database, int company, OtherRows other_rows) {
  // Divides the counts of a company that is cut down: 5 groups of five, 95 ungrouped hinged ones,
  // 40 sliding and 10 for folding doors, against 50, 950, 400 and 100.
  const int share = company == kListedCompany || other_rows == OtherRows::kAll ? 1 : 10;
  // A supplier of louvred-shutter hinges too, of three lampas types (large_shutters.cpp).
  WriteMechanismCompany(database, {.id = company,
                                   .name = "Μηχανισμοί " + Format(company, "00"),
                                   .opening_modes = {"Ανοιγόμενο", "Ανακλινόμενο"},
                                   .closing_modes = {"Χούφτα", "Χερούλι"},
                                   .lampas_types = {"Απλή", "Διπλή", "Τριπλή"},
                                   .colours = {"Λευκοί", "Καφέ", "Μαύροι"}});
  // The two piece categories are five apart modulo 14, so they never coincide: row 10 has
  // categories 10 and 1.
  const auto mechanism = [company](const char* prefix, int row) {
    const QString code = Code(prefix, company, row);
    return NewMechanism{.name = "Μηχανισμός " + code,
                        .code = code,
                        .price = static_cast<float>(5 + row % 2000) / 100,
                        .pieces = {{row % 14, 1 + row % 3}, {(row + 5) % 14, 2}}};
  };
  const int groups = kMechanismGroups / share;
  for (int group = 0; group < groups; ++group) {
    std::vector<NewMechanism> members;
    for (int place = 0; place < kMembersPerGroup; ++place) {
      // Numbers the members through all groups, so that their codes differ: place 2 of group 3 is
      // row 17.
      NewMechanism member = mechanism("G", group * kMembersPerGroup + place);
      // The ranges join without overlap in whole numbers: 400 to 599, 600 to 799 and so on up to
      // 1200 to 1399.
      member.width_from = 400 + 200 * place;
      member.width_to = 599 + 200 * place;
      members.push_back(member);
    }
    WriteMechanismGroup(database, company, "Ομάδα " + Code("O", company, group),
                        std::move(members));
  }
  // Grouped members count as hinged mechanisms too, so they are taken off before the division.
  const int ungrouped = (kHingedMechanisms - kMechanismGroups * kMembersPerGroup) / share;
  for (int row = 0; row < ungrouped; ++row) {
    WriteMechanism(database, /*sliding=*/false, company, mechanism("H", row));
  }
  for (int row = 0; row < kSlidingMechanisms / share; ++row) {
    WriteMechanism(database, /*sliding=*/true, company, mechanism("S", row));
  }
  for (int row = 0; row < kFoldingDoorMechanisms / share; ++row) {
    // The stored key is the company plus 100, while the code keeps the plain company number; the
    // prefix F separates it from the sliding ones in the same table.
    WriteMechanism(database, /*sliding=*/true, company + 100, mechanism("F", row));
  }
}

void WritePanels(const Connection& database, OtherRows other_rows) {
  // Fetches the company's row by its key and fills it, where the panels below are added as new
  // rows.
  WriteRow(database.Get(kPanelCompanyTable, kListedCompany),
           {{"onoma", "Πάνελ δοκιμής"},
            {"Enable", true},
            {"Stili1", "Λευκό"},
            {"Stili2", "Έγχρωμο"},
            {"EidosXreosis2", static_cast<int>(ChargeKind::kPercentage)}});
  const NewFields rows = PanelRows();
  const RowCounts counts(kListedCompany, kListedPanels, 2 * kListedPanels, other_rows);
  for (int row = 0; row < counts.all; ++row) {
    // Unlisted panels get kinds 2 to 4, never kListedPanelKind.
    const bool listed = row < counts.listed;
    const QString code = Code("Π", kListedCompany, row);
    NewFields fields = {{"Kodikos", code},
                        {"Perirafi", "Πάνελ δοκιμής " + code},
                        {"Paxos", static_cast<float>(20 + row % 12)},
                        {"Etairia", kListedCompany},
                        {"Eidos", listed ? kListedPanelKind : 2 + row % 3},
                        {"NomID", kEuro},
                        {"EkpID1", kNoDiscount},
                        {"EkpID2", kNoDiscount}};
    fields.insert(fields.end(), rows.begin(), rows.end());
    WriteRow(database.AddNew(kPanelTable), fields);
  }
}

/// Every tenth one built up, of the delivered glass sheets.
void WriteGlasses(const Connection& database) {
  // Built-up glasses name two neighbouring sheets by number from 1. Their rows are multiples of
  // ten, hence even, so the pairs are 1 and 2, 3 and 4, or 5 and 6: row 10 gives 5 and 6.
  constexpr int kSheets = 6;
  for (int row = 0; row < kGlasses; ++row) {
    const QString code = Code("G", 0, row);
    NewFields fields = {
        {"Kodikos", code},
        {"Perirafi", "Τζάμι δοκιμής " + code},
        {"Paxos", 4 + row % 30},
        {"Elaxisto", 0.5},
        {"Axia", static_cast<float>(1000 + row % 7000) / 100},
        {"NomID", kEuro},
        {"EkpID", kNoDiscount},
        {"Ug", static_cast<float>(5 + row % 50) / 10},
        {"Ualou", 0.08},
        {"Kolla2", 1 + row % kGlazingTypes},
        {"SeKatig", PackGlazingTypeMask(GlazingTypeMask().set(row % kGlazingTypes))}};
    if (row % 10 == 0) {
      fields.insert(fields.end(), {{"Kataskevi", true},
                                   {"TzPlaka1", 1 + row % kSheets},
                                   {"TzPlaka2", 1 + (row + 1) % kSheets}});
    }
    WriteRow(database.AddNew(kGlassTable), fields);
  }
}

}  // namespace

void Fill(const Connection& database, OtherRows other_rows) {
  // Spans all the writers, including those in other files, so nothing is committed unless the last
  // of them returns.
  Transaction transaction(database);
  for (int id = 1; id <= kCompanies; ++id) {
    const NewCompany company = Company(id);
    WriteCompany(database, company);
    const std::vector<AccessoryLink> accessories = WriteAccessories(
        database, id, RowCounts(id, kListedAccessories, kAccessoriesPerCompany, other_rows));
    WriteProfiles(database, company,
                  RowCounts(id, kListedProfiles, kProfilesPerCompany, other_rows), accessories);
    WriteMechanisms(database, id, other_rows);
  }
  WriteNetCompany(database);
  WritePanels(database, other_rows);
  WriteShutterParts(database, other_rows);
  WriteSpecialMechanisms(database, other_rows);
  WriteGlasses(database);
  WriteSpecialConstructions(database);
  transaction.Commit();
}

}  // namespace lumivar::large_catalogue
