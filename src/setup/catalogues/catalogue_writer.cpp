/*
 * Turns plain descriptions of companies, colours, mechanisms, accessories and profiles into
 * database rows. The writers pack lists into the text form of their columns and, except for
 * colours, pass column and value pairs to WriteRow(), which saves the row and returns its ID.
 * Companies and colours go to rows with IDs fixed beforehand, while the other kinds are added and
 * numbered by the database. A mechanism group is therefore written before its members, which carry
 * its ID.
 */
#include "setup/catalogues/catalogue_writer.h"

#include <algorithm>
#include <numeric>

#include "companies/company_tables.h"
#include "platform/values/slots.h"
#include "profiles/colour_slots.h"

namespace lumivar {
namespace {

constexpr int kBarLength = 6000;
// The black variant has the highest line index, so that index plus one is the size of the array;
// the other indices used must stay below it.
constexpr int kItemLines = kBlackVariantLine + 1;

// Drops the hyphens and puts an A in front: "10-25-BK" becomes "A1025BK". It works on a copy, as
// remove() changes the string it is called on.
QString StoreCode(const QString& code) { return "A" + QString(code).remove('-'); }

void WriteColour(Record row, const NewCompany& company, const NewColour& entry) {
  Colour colour(company.catalogue);
  colour.name = entry.name;
  colour.code = entry.code;
  colour.store_code = StoreCode(entry.code);
  colour.group = entry.group;
  // Series count from 1 in the codes: colour "9016" gets "9016/1" for the first series and
  // "9016/2" for the second, both at the same price per kilo. The company may not have more series
  // than the colour has slots.
  for (int i = 0; i < std::ssize(company.series); ++i) {
    colour.series_codes[i] = QString("%1/%2").arg(entry.code).arg(i + 1);
    colour.prices_per_kilo[i] = entry.price_per_kilo;
  }
  colour.uses_dependent_colours = !entry.dependent_colours.empty();
  // The copy does not check the length, so the list must fit the array of the colour.
  std::ranges::copy(entry.dependent_colours, colour.dependent_colours.begin());
  AssignColour(row, colour);
  row.Update();
}

/// A colour variant is stored twice: as an item line, and in the columns that end in `number`.
MaterialLine AssignVariant(Record& row, const NewAccessory& accessory, const char* code_ending,
                           const QString& number) {
  MaterialLine line;
  // Without a coloured price the line stays as it is by default, and the columns below receive
  // those defaults; currency and discount are written in either case.
  if (accessory.coloured_price > 0) {
    line.code = accessory.code + code_ending;
    line.store_code = StoreCode(line.code);
    line.price = accessory.coloured_price;
  }
  row["Kodikos" + number] = line.code;
  row["Store" + number] = line.store_code;
  row["Axia" + number] = line.price;
  row["NomID" + number] = accessory.currency;
  row["EkpID" + number] = accessory.discount;
  return line;
}

void AssignItemLines(Record& row, const NewAccessory& accessory) {
  std::array<MaterialLine, kItemLines> lines;
  // The ordinary items go in first and must fit the array. The two variants then replace whatever
  // stands at their own lines.
  std::ranges::copy(accessory.items, lines.begin());
  lines[kBlackVariantLine] = AssignVariant(row, accessory, "-BK", "2");
  lines[kBrownVariantLine] = AssignVariant(row, accessory, "-BR", "3");
  // Must follow the assignment of the black line, which replaces the whole line. Its description
  // is used to hold a packed flag: whether the accessory has coloured variants.
  lines[kBlackVariantLine].description = SlotWriter().Flag(accessory.coloured_price > 0).Packed();
  // Lines without an item are written too, so no item column of the row is left out.
  for (int i = 0; i < kItemLines; ++i) row[ItemLineColumn(i)] = PackMaterialLine(lines[i]);
}

SeriesMask MaskOf(const std::vector<int>& series) {
  SeriesMask mask;
  for (const int number : series) mask.Set(number, true);
  return mask;
}

}  // namespace

// Saves the columns set by the caller beforehand together with `fields`. A column named in both
// gets the value from `fields`. The ID is read after the update, when an added row has been
// stored.
int WriteRow(Record row, const NewFields& fields) {
  for (const auto& [column, value] : fields) row[column] = value;
  row.Update();
  return row.Id();
}

QString PackPositions(int count, const std::vector<int>& set_positions) {
  SlotWriter slots;
  // Writes one flag for each position from 1 to `count`: a count of 4 with positions 1 and 3 gives
  // on, off, on, off. Positions outside the range are ignored, and repeated ones count once.
  for (int position = 1; position <= count; ++position) {
    slots.Flag(std::ranges::count(set_positions, position) > 0);
  }
  return slots.Packed();
}

void WriteCompany(const Connection& database, const NewCompany& company) {
  NewFields fields = {{"onoma", company.name},
                      {"stoixeia", company.details},
                      {"ALU", company.material == NewCompany::kAluminium},
                      {"PVC", company.material == NewCompany::kPvc},
                      {"ALLO", company.material == NewCompany::kWood},
                      {"Enable", company.enabled},
                      {"OmadesColor", PackColourGroupNames(company.colour_groups)}};
  // The first series goes to the column for number 1, so the order of the list decides the series
  // numbers that profiles and accessories refer to.
  for (int number = 1; const SeriesRecord& series : company.series) {
    fields.emplace_back(SeriesColumn(number++), EncodeSeriesRecord(series));
  }
  WriteRow(database.Get(CompanyTable(company.catalogue), company.id), fields);

  // Colours take consecutive IDs from the start of the company's block, so a colour's place in the
  // list decides its row. The number of colours is not checked against the block here.
  for (int id = ColourIdBlock(company.id).first; const NewColour& colour : company.colours) {
    WriteColour(database.Get(ColourTable(company.catalogue), id++), company, colour);
  }
}

void WriteMechanismCompany(const Connection& database, const NewMechanismCompany& company) {
  WriteRow(database.Get("M_Etairies", company.id),
           {{"onoma", company.name},
            {"Enable", company.enabled},
            {"PVC", true},
            {"Kolisi1", PackProductKinds(company.kinds)},
            {"VidaKodikos", "V-4.2"},
            {"VidaStore", "AV42"},
            {"VidaAxia", 0.04},
            {"VidaPerigrafi", "Βίδα"},
            {"TropoiOnoma", PackCompanyNames(company.opening_modes, "TropoiOnoma")},
            {"VWVari", PackCompanyNames(company.weight_classes, "VWVari")},
            {"SyrKleisimo", PackCompanyNames(company.closing_modes, "SyrKleisimo")},
            {"AddText1", PackCompanyNames(company.lampas_types, "AddText1")},
            {"Xromata", PackColourNames(company.colours, "Xromata")}});
}

int WriteMechanism(const Connection& database, bool sliding, int company,
                   const NewMechanism& mechanism) {
  CategoryPieces pieces = {};
  // at() checks the category, so a number outside the slots is refused rather than written past
  // the end.
  for (const auto& [category, count] : mechanism.pieces) pieces.at(category) = count;
  // Slot 0 repeats the mechanism's own code, store code and price; the colour variants follow from
  // slot 1.
  VariantCodes codes = {mechanism.code};
  VariantCodes store_codes = {StoreCode(mechanism.code)};
  VariantPrices prices = {mechanism.price};
  for (int colour = 1; const float price : mechanism.colour_prices) {
    // The suffix is the slot plus one in two digits: the first colour of "K-10" becomes "K-10-02",
    // with the store code "AK1002". The slot number is advanced only in the last step, after its
    // three uses.
    codes.at(colour) = QString("%1-%2").arg(mechanism.code).arg(colour + 1, 2, 10, QChar('0'));
    store_codes.at(colour) = StoreCode(codes[colour]);
    prices.at(colour++) = price;
  }
  // The upper width limit alone decides whether the mechanism depends on size; a lower limit
  // without an upper one does not count.
  const bool ranged = mechanism.width_to > 0;
  // TemaxiaGiaF2 has two meanings: the closing modes of a sliding mechanism, all six set here, or
  // the pieces per opening mode of a hinged one, all 0.
  NewFields fields = {
      {"Etairia", company},
      {"onoma", mechanism.name},
      {"Omada", mechanism.group},
      {"SeOmadaAA", mechanism.place},
      {"Kodikos", mechanism.code},
      {"Store", store_codes[0]},
      {"KodikosAR", ""},
      {"StoreAR", ""},
      {"KenoPedio", ""},
      {"Entoles1", ""},
      {"Entoles2", ""},
      {"Axia", mechanism.price},
      {"NomID", sliding ? 0 : kEuro},
      {"EkpID", sliding ? 0 : kNoDiscount},
      {"ExartateDiast", ranged},
      {"PlatosAPO", mechanism.width_from},
      {"PlatosEOS", mechanism.width_to},
      {"XRKodikos", PackVariantCodes(codes, "XRKodikos")},
      {"XRStore", PackVariantCodes(store_codes, "XRStore")},
      {"XRAxia", PackVariantPrices(prices, "XRAxia")},
      {"ExeiAllaXromata", !mechanism.colour_prices.empty()},
      {"Antikrismata", mechanism.plates},
      {"AntikrismataAsf", mechanism.security_plates},
      {"Vides", mechanism.screws},
      {"Fyllo1", true},
      // Pieces of categories 11 and 12 are weighed on the second sash, which the editor ticks.
      {"Fyllo2", !sliding && (pieces[11] > 0 || pieces[12] > 0)},
      {"Afairesi1", mechanism.extra_pieces},
      {"Temaxia", PackCategoryPieces(pieces, "Temaxia")},
      {"TemaxiaGiaF2", sliding ? PackClosingModes({true, true, true, true, true, true})
                               : PackModePieces({}, "TemaxiaGiaF2")},
      {"ProfilKatig", PackGapAxisClasses({true, true, true, true, true, true})}};
  for (const char* flag :
       {"Variable", "Constant", "ProsTaMesa", "ProsTaExo", "KatokasiOxi", "Vathos15", "Vathos75"}) {
    fields.emplace_back(flag, true);
  }
  fields.emplace_back("KatokasiNai", !sliding);
  return WriteRow(database.AddNew(sliding ? "My_SyMixanismoi" : "My_Mixanismoi"), fields);
}

int WriteMechanismGroup(const Connection& database, int company, const QString& name,
                        std::vector<NewMechanism> members) {
  MemberExtraPieces extra_pieces = {};
  // Collected before the members are written, because the group row holds them by place and is
  // needed first. at() also limits how many members a group can have.
  for (int i = 0; i < std::ssize(members); ++i) extra_pieces.at(i) = members[i].extra_pieces;
  const int group = WriteRow(database.AddNew("My_MixOmades"),
                             {{"Etairia", company},
                              {"onoma", name},
                              {"CalcPlatos", true},
                              {"ExtraTem", PackMemberExtraPieces(extra_pieces, "ExtraTem")}});
  for (int place = 1; NewMechanism & member : members) {
    // The name is made from the group, the place and the widths: the first member of "Arm" for 400
    // to 600 is "Arm 1 (400-600)". This replaces a name given by the caller, whose own list is
    // unchanged since `members` is a copy.
    member.name =
        QString("%1 %2 (%3-%4)").arg(name).arg(place).arg(member.width_from).arg(member.width_to);
    // Extra pieces are added only where the category has pieces: with 1 extra, 2 become 3 while 0
    // stays 0. The extras are also stored with the group and the mechanism, so the counts passed
    // in must not include them.
    for (auto& [category, count] : member.pieces) count += count > 0 ? member.extra_pieces : 0;
    member.group = group;
    member.place = place++;
    WriteMechanism(database, /*sliding=*/false, company, member);
  }
  return group;
}

int WriteAccessory(const Connection& database, int supplier, const NewAccessory& accessory) {
  Record row = database.AddNew("DIAFORA");
  // Sets its columns on the row without saving; the WriteRow() below stores them together with the
  // rest.
  AssignItemLines(row, accessory);
  const bool structural = FamilyOf(accessory.category) == AccessoryFamily::kStructural;
  const QString unit = accessory.unit == NewAccessory::kLength ? "mm" : "";
  // An empty list of series means valid for every series. A structural accessory is valid
  // everywhere too, and its series go into Text3, where other accessories have their unit.
  const SeriesValidity validity = {.everywhere = structural || accessory.series.empty(),
                                   .series = MaskOf(accessory.series)};
  return WriteRow(std::move(row),
                  {{"Eidos", accessory.category},
                   {"IDProm", HasCompany(accessory.category) ? supplier : kNoCompany},
                   {"Kodikos", accessory.code},
                   {"Perigrafi", accessory.description},
                   {"Store", StoreCode(accessory.code)},
                   {"Axia", accessory.price},
                   {"NomID", accessory.currency},
                   {"EkpID", accessory.discount},
                   {"Timi1", accessory.free_value},
                   {"Timi3", accessory.sub_code},
                   {"Text3", structural ? PackStructureSeries(accessory.series) : unit},
                   {"YLIKO9", PackSeriesValidity(validity)}});
}

QString PricedColourSlots(const NewCompany& company, const NewProfile& profile) {
  ColourSlots slots;
  for (size_t i = 0; const NewColour& colour : company.colours) {
    const QString code = profile.code + '-' + colour.code;
    // Slots follow the order of the company's colours, which may not outnumber them. The price is
    // per metre: 4 per kilo at 1500 grams per metre gives 4 * 1500 / 1000 = 6.
    slots[i++] = {
        .code = code,
        .store_code = StoreCode(code),
        .price = static_cast<float>(colour.price_per_kilo * profile.grams_per_metre / 1000),
        .currency = kEuro,
        .discount = kNoDiscount};
  }
  return PackColourSlots(slots);
}

int WriteProfile(const Connection& database, const NewCompany& company,
                 const std::vector<int>& series, const NewProfile& profile,
                 const QString& colour_slots) {
  // The first series in the list decides the window system, so a profile needs at least one unless
  // it belongs to a net catalogue. Series numbers start at 1, hence the - 1: number 3 reads the
  // third entry.
  const WindowSystemKind system =
      company.catalogue == CatalogueKind::kNets
          ? WindowSystemKind::kNone
          : WindowSystemOf(ListTypeOf(company.catalogue, company.series.at(series.front() - 1)));
  QString links;
  for (const AccessoryLink& link : profile.links) links += PackAccessoryLink(link);

  Record row = database.AddNew("PROFIL");
  // Hinged profiles are marked for constructions 1 to 10, all of them on; for other systems the
  // column is not written.
  if (system == WindowSystemKind::kHinged) {
    std::vector<int> every_construction(10);
    std::iota(every_construction.begin(), every_construction.end(), 1);
    row["KATASKEVES"] = PackPositions(std::ssize(every_construction), every_construction);
  }
  // Dimensions fill Dia1, Dia2 and so on in their order, so a dimension's place in the list
  // decides its column.
  for (int number = 1; const float dimension : profile.dimensions) {
    row["Dia" + QString::number(number++)] = dimension;
  }
  return WriteRow(std::move(row), {{"Kodikos", profile.code},
                                   {"Perigrafi", profile.description},
                                   {"Store", StoreCode(profile.code)},
                                   {"KopiEidos", 1},
                                   {"Katigoria", company.catalogue},
                                   {"EidosKoufomatos", system},
                                   {"EidosProfil", profile.kind},
                                   {"Etairia", company.id},
                                   {"MaziTou", links},
                                   {"seires", MaskOf(series).Packed()},
                                   {"Proepilogi", profile.is_default},
                                   {"Mikos", kBarLength},
                                   {"GrM", profile.grams_per_metre},
                                   {"Xromata", colour_slots}});
}

}  // namespace lumivar
