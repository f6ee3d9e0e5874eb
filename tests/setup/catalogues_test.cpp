/*
 * Fills the main database with the sample catalogue or the thinned large one and checks that the
 * rows agree with each other. Two helpers serve both tests: one follows the accessory links packed
 * in each profile, the other looks for bill lines whose item does not match. The sample test needs
 * a database made from nothing, so it removes the file before setup; the large one fills the
 * database that the fixture provides. Row counts are compared with the constants of the large
 * catalogue, and packed columns are unpacked to look inside them.
 */
#include "accessories/accessory_category.h"
#include "companies/series_mask.h"
#include "profiles/accessory_link.h"
#include "profiles/colour_slots.h"
#include "setup/catalogues/large_catalogue.h"
#include "setup/suite_setup.h"
#include "special/constructions/special_settings.h"
#include "support/screen_test.h"
#include "whole/database_check.h"

namespace lumivar::test {
namespace {

using Catalogues = SuiteTest;

/// A link to another company's accessory would be lost in a company transfer.
void ExpectLinksStayInTheirCompany(const Connection& database) {
  const Query profiles = Query("PROFIL").Columns({"Kodikos", "Etairia", "MaziTou"});
  for (const Record& profile : database.Open(profiles)) {
    for (const QString& entry : SplitAccessoryLinks(profile.RawText("MaziTou"))) {
      const AccessoryLink link = UnpackAccessoryLink(entry);
      // Number, category and company must all match one accessory. A failed assertion here leaves
      // this helper only, at the first bad link, and the calling test goes on.
      ASSERT_EQ(
          database.Count(Query("DIAFORA").Where("ID = ? and Eidos = ? and IDProm = ?", link.item_id,
                                                link.category, profile.Integer("Etairia"))),
          1)
          << profile.Text("Kodikos").toStdString();
    }
  }
}

/// The special constructions' screen finds a line's item only among the candidates of its series,
/// or of its category.
void ExpectBillLinesNameTheirItems(const Connection& database) {
  // Seira counts from 1, as substr does: a line for series 3 needs a 1 in the third place of the
  // profile's seires. Its text must also begin with the item's code followed by " * ".
  constexpr const char* kProfileLinesWithoutTheirItem =
      "VaEidos = 0 and not exists (select 1 from PROFIL p where p.ID = VareosYlika.IDitem"
      " and p.Etairia = VareosYlika.Etairia and substr(p.seires, VareosYlika.Seira, 1) = '1'"
      " and VareosYlika.PerigraVa like p.Kodikos || ' * %')";
  // Accessories are matched by category instead of series. The last condition compares two truth
  // values: Vasi is 99 exactly when Afairesi is 9999, so a line with just one of them is counted
  // as wrong.
  constexpr const char* kAccessoryLinesWithoutTheirItem =
      "VaEidos > 0 and not exists (select 1 from DIAFORA d where d.ID = VareosYlika.IDitem"
      " and d.IDProm = VareosYlika.Etairia and d.Eidos = VareosYlika.VaEidos"
      " and VareosYlika.PerigraVa like d.Kodikos || ' * %'"
      " and (VareosYlika.Vasi = 99) = (VareosYlika.Afairesi = 9999))";
  EXPECT_EQ(database.Count(Query("VareosYlika").Where(kProfileLinesWithoutTheirItem)), 0);
  EXPECT_EQ(database.Count(Query("VareosYlika").Where(kAccessoryLinesWithoutTheirItem)), 0);
}

TEST_F(Catalogues, ANewMainDatabaseCanHoldTheSample) {
  QFile::remove(suite.Root() + kDataFolder + kMainDatabase);
  EXPECT_THAT(SetUpSuite(suite.Root(), {.catalogue = Catalogue::kSample}), testing::IsEmpty());
  const Connection sample = suite.Connect(kMainDatabase);

  for (int code = 1; code <= static_cast<int>(AccessoryCategory::kNets); ++code) {
    const AccessoryCategory category{code};
    // Codes without a caption, and the one that shows all, are no categories of their own and need
    // no accessory.
    if (CategoryCaption(category).isEmpty() || category == AccessoryCategory::kShowAll) continue;
    EXPECT_GT(sample.Count(Query("DIAFORA").Where("Eidos = ?", code)), 0) << code;
  }
  ExpectLinksStayInTheirCompany(sample);
  ExpectBillLinesNameTheirItems(sample);
}

TEST_F(Catalogues, TheThinnedLargeOneKeepsItsLongListsAndItsLayouts) {
  using namespace large_catalogue;
  const Connection large = suite.Connect(kMainDatabase);
  // Only the other rows are thinned to a tenth; the listed company's lists are still expected at
  // 1,000 profiles, 5,000 accessories and 1,000 panels.
  Fill(large, OtherRows::kATenth);

  EXPECT_EQ(large.Count(Query("PROFIL").Where("Etairia = ? and EidosProfil = ? and seires = ?",
                                              kListedCompany, kListedKind,
                                              SeriesMask::Only(kListedSeries).Packed())),
            1'000);
  EXPECT_EQ(large.Count(Query("DIAFORA").Where("IDProm = ? and Eidos = ?", kListedCompany,
                                               kListedCategory)),
            5'000);
  // The total is made of the listed profiles, the thinned others and the net profiles, so stray or
  // doubled rows would show here.
  EXPECT_EQ(large.Count(Query("PROFIL")), 1'000 + 1'900 + kNetProfiles);
  EXPECT_EQ(large.Count(Query("ETAIRIES_SITES").Where("Enable <> 0 and ID = ?", kNetCompany)), 1);
  EXPECT_EQ(large.Count(Query("DIAFORA")), 5'000 + 9'500);
  EXPECT_EQ(large.Count(Query("PANEL").Where("Etairia = ? and Eidos = ?", kListedCompany,
                                             kListedPanelKind)),
            1'000);
  EXPECT_EQ(large.Count(Query("PANEL")), 1'000 + 100);
  // Rows with SeOmadaAA of 2 or more drop out of this count, while the next one takes in every
  // hinged mechanism of the company.
  EXPECT_EQ(
      large.Count(Query("My_Mixanismoi").Where("Etairia = ? and SeOmadaAA < 2", kListedCompany)),
      kListedMechanisms);
  EXPECT_EQ(large.Count(Query("My_Mixanismoi").Where("Etairia = ?", kListedCompany)),
            kHingedMechanisms);
  // Folding door mechanisms are kept in the sliding table under the company's number plus 100.
  EXPECT_EQ(large.Count(Query("My_SyMixanismoi").Where("Etairia = ?", kListedCompany + 100)),
            kFoldingDoorMechanisms);
  EXPECT_EQ(large.Count(Query("My_MixOmades").Where("Etairia = ?", kListedCompany)),
            kMechanismGroups);
  EXPECT_EQ(large.Count(Query("Pantz_Exartimata").Where("Etairia = ?", kListedCompany)),
            kListedLouvreAccessories);
  // A code in the last colour slot shows that the packed colours reach their full length.
  EXPECT_NE(UnpackColourSlots(large.Get("PROFIL", 2'900).RawText("Xromata")).back().code, "");
  ExpectLinksStayInTheirCompany(large);

  // The listed series' first design has profile and accessory lines in each of its sections.
  for (int section = 0; section < 3; ++section) {
    EXPECT_GE(large.Count(Query("VareosYlika")
                              .Where("ArKataskevis = 1 and VaEidos = 0 and EidosKata = ?", section)
                              .Where("Etairia = ? and Seira = ?", kListedCompany, kListedSeries)),
              2)
        << section;
    EXPECT_GE(
        large.Count(Query("VareosYlika")
                        .Where("ArKataskevis = 1 and VaEidos > 0 and EidosKata = ?", section)),
        1)
        << section;
  }
  // Without lines outside the listed series, the check of the bill lines below would cover that
  // series alone.
  EXPECT_GT(
      large.Count(
          Query("VareosYlika").Where("Etairia <> ? or Seira > ?", kListedCompany, kListedSeries)),
      0);
  ExpectBillLinesNameTheirItems(large);
  // The settings row is found by a number worked out from company and series, so the catalogue has
  // to store it under that same number.
  const Record settings =
      large.Get("VareosParam", SpecialSettingsId(kListedCompany, kListedSeries));
  EXPECT_EQ(FindDesignBlock(settings.RawText("GenParVar"), 0),
            (DesignBlock{.position = 0, .net = true, .louvred_shutter = true}));
  // The first bead of the glass ranges must be the ID of a profile that really is a glazing bead.
  EXPECT_EQ(
      large.Count(Query("PROFIL").Where("ID = ? and EidosProfil = ?",
                                        UnpackGlassRangeBeads(settings.RawText("PareToPix"))[0],
                                        hinged_kind::kGlazingBead)),
      1);
  EXPECT_EQ(large.Count(Query("Machines").Where("onoma <> '' and Energo <> 0")), 2);
  // The whole data folder is checked last, after the fill, so badly packed values in the new rows
  // are found too.
  EXPECT_THAT(DatabaseCheck(suite.Root() + kDataFolder).PackingFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace lumivar::test
