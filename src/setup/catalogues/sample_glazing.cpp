// The sample's glass types and glazing types, glazing-bead increments and glazing bars.

#include "glazing/glass_record.h"
#include "glazing/glazing_types.h"
#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

/// `TZAMIAx1`, as delivered.
enum { kFourMillimetreSheet = 2, kFiveMillimetreSheet };

/// The glazing types that the sample names; the others keep their default names.
enum {
  // Numbering starts at 1 because the values serve as row ids in the glazing type table.
  // `GlassFields` subtracts 1 to turn them into bit positions.
  kSingle = 1,
  kDoubleUpTo20,
  kDoubleUpTo26,
  kTriple,
  kSafety,
  kEnergy,
  kDecorative,
  kForSliding,
};
// The order must follow the enum above, since `WriteGlass` pairs names with ids by position: the
// fourth name goes to id 4, `kTriple`. Nothing checks this when the code is compiled.
const char* const kGlazingTypeNames[] = {
    "Μονό τζάμι", "Διπλό έως 20 mm", "Διπλό 24-26 mm", "Τριπλό",
    "Ασφαλείας",  "Ενεργειακό",      "Διακοσμητικό",   "Για συρόμενα",
};

// `thickness` is that of the whole unit in mm, gaps included: 4-12-4 gives 4 + 12 + 4 = 20. The
// optical values are text with a decimal comma.
struct Glass {
  const char* code;
  const char* description;
  const char* store_code;
  double thickness;
  double price;
  double ug;
  int primary_type;
  std::vector<int> types;  ///< the primary one among them, as the editor stores it
  GlassOpticalValues optical;
};

/// What a glass row holds that the editor writes for every glass.
NewFields GlassFields(const Glass& glass) {
  // Type ids start at 1 and bits at 0. `{kDoubleUpTo20, kForSliding}` holds ids 2 and 8 and so
  // sets bits 1 and 7. An id of 0 would give index -1, so the list must hold valid types.
  GlazingTypeMask types;
  for (const int type : glass.types) types[type - 1] = true;
  // The primary type is stored by its id in `Kolla2`, while the mask in `SeKatig` holds the full
  // list. These are the values of a glass bought complete; `WriteBuiltUpGlass` adds to them.
  return {{"Kodikos", glass.code},
          {"Perirafi", glass.description},
          {"Store", glass.store_code},
          {"Paxos", glass.thickness},
          {"Elaxisto", 0.5},
          {"Axia", glass.price},
          {"NomID", kEuro},
          {"EkpID", kNoDiscount},
          {"Ug", glass.ug},
          {"Ualou", 0.08},
          {"Kolla2", glass.primary_type},
          {"Kataskevi", false},
          {"tmpStriTZM1", PackGlassOpticalValues(glass.optical, {})},
          {"SeKatig", PackGlazingTypeMask(types)}};
}

// Writes a glass that is put together from two sheets. The sheet arguments are row ids of
// `TZAMIAx1`, not thicknesses. The two parts taken from `DIAFORA` are fixed here, and both callers
// describe a unit with a 16 mm gap.
void WriteBuiltUpGlass(const Connection& database, const Glass& glass, int first_sheet,
                       int second_sheet, double surcharge) {
  NewFields fields = GlassFields(glass);
  // `Kataskevi` and `EkpID` are already in the common fields with the values for a bought glass,
  // and are given again here with those for a built-up one.
  const NewFields composition = {{"Kataskevi", true},
                                 {"Epivarynsi", surcharge},
                                 {"EkpID", kQuantityDiscount},
                                 {"TzPlaka1", first_sheet},
                                 {"TzPlaka2", second_sheet},
                                 {"Alouminaki", IdOf(database, "DIAFORA", "AP-16")},
                                 {"Gonia", IdOf(database, "DIAFORA", "AG-16")},
                                 {"Kolla1", 0.35},
                                 {"Pyritio", 0.12}};
  // The composition has to go behind the common fields: the two repeated columns get their
  // built-up values by being written last.
  fields.insert(fields.end(), composition.begin(), composition.end());
  WriteRow(database.AddNew(kGlassTable), fields);
}

// Stores eight pairs in the row whose id is the company's. The arrays run in step, so for company
// 1 the fourth range ends at 24 and has an increment of 1.5.
void WriteBeadIncrements(const Connection& database, int company,
                         const std::array<int, 8>& range_ends,
                         const std::array<double, 8>& increments) {
  NewFields fields;
  for (int range = 0; range < 8; ++range) {
    // The two column names number the range differently. Range 3 goes to `Diaa03`, padded to two
    // digits, and to `Syn3_4`, without padding and with the next number behind it.
    fields.emplace_back(QString("Diaa%1").arg(range, 2, 10, QChar('0')), range_ends[range]);
    fields.emplace_back(QString("Syn%1_%2").arg(range).arg(range + 1), increments[range]);
  }
  WriteRow(database.Get("PixakiPlus", company), fields);
}

}  // namespace

// Must run before `WriteCompanies`, which looks up "Y-4.12.4" and "Y-4.16.5E" by code. Renaming
// either one here means changing it there too.
void WriteGlass(const Connection& database) {
  // `type` advances with the names, from 1 to 8. Types with higher ids aren't touched.
  for (int type = 1; const char* name : kGlazingTypeNames) {
    WriteRow(database.Get(kGlazingTypeTable, type++), {{"Anak_Psalidi", name}});
  }
  const Glass glasses[] = {
      {"Y-5",
       "Μονό διάφανο 5 mm",
       "ΤΖ-05",
       5,
       17.5,
       5.8,
       kSingle,
       {kSingle},
       {{"0,85", "0,89", "29"}}},
      {"Y-4.12.4",
       "Διπλό διάφανο 4-12-4",
       "ΤΖ-4124",
       20,
       34,
       2.8,
       kDoubleUpTo20,
       {kDoubleUpTo20, kForSliding},
       {{"0,76", "0,81", "30"}}},
      {"Y-4.16.5E",
       "Διπλό ενεργειακό 4-16-5 με αργό",
       "ΤΖ-4165Ε",
       25,
       52,
       1.1,
       kDoubleUpTo26,
       {kDoubleUpTo26, kEnergy},
       {{"0,62", "0,79", "32"}}},
      {"Y-33.14.5E",
       "Διπλό ασφαλείας 3+3-14-5 ενεργειακό",
       "ΤΖ-33145Ε",
       25.4,
       71,
       1.1,
       kSafety,
       {kDoubleUpTo26, kSafety, kEnergy},
       {{"0,56", "0,77", "37"}}},
      {"Y-4.12.4M",
       "Διπλό ματ 4-12-4",
       "ΤΖ-4124Μ",
       20,
       43,
       2.8,
       kDecorative,
       {kDoubleUpTo20, kDecorative},
       {{"0,70", "0,62", "30"}}},
      {"Y-4.12.4.12.4E",
       "Τριπλό ενεργειακό 4-12-4-12-4",
       "ΤΖ-3Χ4Ε",
       36,
       89,
       0.7,
       kTriple,
       {kTriple, kEnergy},
       {{"0,50", "0,71", "34"}}},
  };
  // `AddNew` gives a row no id chosen here, which is why later writers find a glass by its code.
  for (const Glass& glass : glasses) WriteRow(database.AddNew(kGlassTable), GlassFields(glass));
}

// Kept apart from `WriteGlass` because it looks up parts in `DIAFORA`, so it has to run once those
// exist. `WriteGlass` has no such need and must come earlier, for the companies.
void WriteGlazing(const Connection& database) {
  // Two 4 mm sheets and the 16 mm gap make the thickness of 24. The last argument is the
  // surcharge, stored in `Epivarynsi`.
  WriteBuiltUpGlass(database,
                    {"Y-4.16.4K",
                     "Διπλό διάφανο 4-16-4, συναρμολογούμενο",
                     "ΤΖ-4164",
                     24,
                     31.5,
                     2.7,
                     kDoubleUpTo26,
                     {kDoubleUpTo26},
                     {{"0,76", "0,81", "31"}}},
                    kFourMillimetreSheet, kFourMillimetreSheet, 2);
  WriteBuiltUpGlass(database,
                    {"Y-5.16.5K",
                     "Διπλό διάφανο 5-16-5, συναρμολογούμενο",
                     "ΤΖ-5165",
                     26,
                     36,
                     2.7,
                     kDoubleUpTo26,
                     {kDoubleUpTo26, kForSliding},
                     {{"0,74", "0,80", "33"}}},
                    kFiveMillimetreSheet, kFiveMillimetreSheet, 2.5);

  // The thicker the glass, the less a bead grows: by range of glass thickness in mm.
  WriteBeadIncrements(database, 1, {6, 12, 18, 24, 28, 32, 40, 50},
                      {2, 2, 1.5, 1.5, 1, 1, 0.5, 0.5});
  // The second company needs six ranges, with increments that rise from 0 to 3. The last two pairs
  // are zeros that fill the fixed arrays of eight.
  WriteBeadIncrements(database, 2, {20, 24, 28, 32, 36, 44, 0, 0}, {0, 1, 1.5, 2, 2.5, 3, 0, 0});

  // The bars use fixed row ids 1 to 3. `Stavros` and `Enosi` hold ids of `DIAFORA` rows, so an
  // unknown code stops the whole fill.
  WriteRow(database.Get("Kaitia", 1), {{"onoma", "Καΐτι αλουμινίου 18 mm"},
                                       {"Kodikos", "KT-18"},
                                       {"Store", "ΚΤ18"},
                                       {"Axia", 2.35},
                                       {"Kataskevi", true},
                                       {"Eidos", 1},
                                       {"Paxos", 18},
                                       {"EnosiSolinaki", 5},
                                       {"EnosiKaiti", 4},
                                       {"ApostasiSolinaki", 12},
                                       {"ApostasiKaiti", 150},
                                       {"Plai", 8},
                                       {"Stavros", IdOf(database, "DIAFORA", "KA-18")},
                                       {"Enosi", IdOf(database, "DIAFORA", "KE-18")}});
  // Sets four columns and leaves the construction columns, such as `Kataskevi` and `Eidos`, as the
  // row has them.
  WriteRow(
      database.Get("Kaitia", 2),
      {{"onoma", "Καΐτι ξύλινο 25 mm"}, {"Kodikos", "KT-25W"}, {"Store", "ΚΤ25"}, {"Axia", 3.1}});
  // Unlike the first bar it sets `Romvos` and has no `Enosi`. It shares the part "KA-18" with that
  // bar, although its own thickness is 8 and not 18.
  WriteRow(database.Get("Kaitia", 3), {{"onoma", "Καΐτι διακοσμητικό ρόμβος 8 mm"},
                                       {"Kodikos", "KT-08R"},
                                       {"Store", "ΚΤ08Ρ"},
                                       {"Axia", 1.6},
                                       {"Kataskevi", true},
                                       {"Eidos", 2},
                                       {"Paxos", 8},
                                       {"EnosiSolinaki", 3},
                                       {"EnosiKaiti", 2},
                                       {"ApostasiSolinaki", 10},
                                       {"ApostasiKaiti", 120},
                                       {"Plai", 6},
                                       {"Romvos", 45},
                                       {"Stavros", IdOf(database, "DIAFORA", "KA-18")}});
}

}  // namespace lumivar::sample_catalogue
