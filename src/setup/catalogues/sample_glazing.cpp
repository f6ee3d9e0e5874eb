#include "glazing/glass_record.h"
#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

/// `TZAMIAx1`, as delivered.
constexpr int kFourMillimetreSheet = 2;

}  // namespace

void WriteGlazing(const Connection& database) {
  const int spacer = IdOf(database, "DIAFORA", "AP-16");
  const int corner = IdOf(database, "DIAFORA", "AG-16");
  GlazingTypeMask types;
  types[0] = types[1] = true;
  WriteRow(database.AddNew(kGlassTable),
           {{"Kodikos", "Y-4.16.4K"},
            {"Perirafi", "Διπλό διάφανο 4-16-4, συναρμολογούμενο"},
            {"Store", "ΤΖ-4164"},
            {"Paxos", 24},
            {"Elaxisto", 0.5},
            {"Axia", 31.5},
            {"Epivarynsi", 2},
            {"NomID", kEuro},
            {"EkpID", kQuantityDiscount},
            {"Ug", 2.7},
            {"Ualou", 0.08},
            {"Kolla2", 1},
            {"Kataskevi", true},
            {"TzPlaka1", kFourMillimetreSheet},
            {"TzPlaka2", kFourMillimetreSheet},
            {"Alouminaki", spacer},
            {"Gonia", corner},
            {"Kolla1", 0.35},
            {"Pyritio", 0.12},
            {"tmpStriTZM1", PackGlassOpticalValues({{"0,76", "0,81", "31"}}, {})},
            {"SeKatig", PackGlazingTypeMask(types)}});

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
  WriteRow(
      database.Get("Kaitia", 2),
      {{"onoma", "Καΐτι ξύλινο 25 mm"}, {"Kodikos", "KT-25W"}, {"Store", "ΚΤ25"}, {"Axia", 3.1}});
}

}  // namespace lumivar::sample_catalogue
