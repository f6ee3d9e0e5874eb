// The large catalogue's special mechanisms.

#include "mechanisms/mechanism_formats.h"
#include "platform/values/number.h"
#include "setup/catalogues/catalogue_writer.h"
#include "setup/catalogues/large_catalogue.h"

namespace lumivar::large_catalogue {
namespace {

constexpr int kMechanismCompanies = 10;

/// What every special mechanism holds besides its companies, name, code and price: packing it
/// afresh for each would take longer than the rest.
NewFields CommonFields() {
  CategoryPieces pieces{};
  pieces[0] = 2;
  pieces[5] = 1;
  VariantCodes codes{};
  return {{"SeiraProf", QString(40, '1')},
          {"EidosSpe", 5},
          {"NomID", 1},
          {"EkpID", 1},
          {"Temaxia", PackCategoryPieces(pieces, "pieces")},
          {"TemaxiaGiaF2", PackModePieces({}, "modes")},
          {"XRKodikos", PackVariantCodes(codes, "codes")},
          {"XRStore", PackVariantCodes(codes, "store codes")},
          {"XRAxia", PackVariantPrices({}, "prices")},
          {"ProfilKatig", PackGapAxisClasses({true, true, true, true, true, true})}};
}

void WriteSpecials(const Connection& database, const char* table, int count, int listed,
                   const NewFields& common) {
  for (int row = 0; row < count; ++row) {
    // The listed ones first; the others spread over the other company pairs.
    const bool in_list = row < listed;
    const int mechanism_company =
        in_list ? kSpecialMechanismCompany : 1 + (row % (kMechanismCompanies - 1) + 1);
    const int profile_company = in_list ? kSpecialProfileCompany : 1 + row % kCompanies;
    // Unique, and in another order than the rows, so that sorting has work to do.
    const QString code = "ΕΜ" + Format(row * 7919 % 100'000, "00000");
    NewFields fields = {{"EtairiaMix", mechanism_company},
                        {"EtairiaPRO", profile_company},
                        {"onoma", "Ειδικός " + code},
                        {"Kodikos", code},
                        {"Axia", 2.5f + row % 40}};
    fields.insert(fields.end(), common.begin(), common.end());
    WriteRow(database.AddNew(table), fields);
  }
}

}  // namespace

void WriteSpecialMechanisms(const Connection& database, OtherRows other_rows) {
  const Record company = database.Get("M_Etairies", kSpecialMechanismCompany);
  NewFields listed = {{"Enable", true}};
  if (company.Text("onoma").isEmpty()) listed.emplace_back("onoma", "Μηχανισμοί δοκιμής");
  WriteRow(company, listed);
  const int share = other_rows == OtherRows::kAll ? 1 : 10;
  const NewFields common = CommonFields();
  WriteSpecials(
      database, "My_MixSpecial",
      kListedSpecialMechanisms + (kHingedSpecialMechanisms - kListedSpecialMechanisms) / share,
      kListedSpecialMechanisms, common);
  WriteSpecials(database, "My_SyMixSpecial", kSlidingSpecialMechanisms / share, 0, common);
}

}  // namespace lumivar::large_catalogue
