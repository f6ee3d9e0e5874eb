/*
 * Checks the entrance door screen, which picks up to four profiles and carries a gap for one
 * series of a company. Each column of ETAIRIES_PROFIL2 packs one value per series, 40 slots side
 * by side, so a save must replace the slot of the chosen series and keep its neighbours. The
 * fixture fills company 3 and its profiles; the tests then choose from the combos, click Command1
 * and compare whole columns through Stored.
 */
#include "companies/series_mask.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 3;

// A profile ID takes five digits, so Zeros(2) is the ten characters before the slot of series 3.
QString Zeros(int slots) { return QString("00000").repeated(slots); }

class EntranceDoorScreen : public ScreenTest {
 protected:
  EntranceDoorScreen() {
    std::vector<SeriesRecord> series(kMostSeries);
    // Of these four, the first is not active and the second has no name, so neither is offered.
    // Index 2 is series 3 and index 39 is series 40.
    series[0] = {.name = "Not in use"};
    series[1] = ActiveSeries("");
    series[2] = ActiveSeries("Thermo 60");
    series[39] = ActiveSeries("Last");
    AddCompany(CatalogueKind::kProfiles, 1, "");
    AddCompany(CatalogueKind::kProfiles, kCompany, "Aegean", series);
    // The order matters: these rows get the IDs 1 and 2, which the tests expect in the packed
    // columns.
    AddAddition("AD-20", SeriesMask::Only(3).Set(40, true));
    AddAddition("AD-40", SeriesMask("001"));
  }

  // The values in other are written over the defaults after the insert, so a test can change a
  // single column of an otherwise matching profile.
  static void AddAddition(const QString& code, const SeriesMask& series, const Fields& other = {}) {
    const int id = AddRow("PROFIL", {{"Kodikos", code},
                                     {"Etairia", kCompany},
                                     {"EidosKoufomatos", 1},
                                     {"EidosProfil", 7},
                                     {"seires", series.Packed()}});
    if (!other.empty()) SetRow("PROFIL", id, other);
  }
  static void Open() { OpenFromMenu(MenuButton::kEntranceDoors); }
  static void SetStored(const Fields& fields) { SetRow("ETAIRIES_PROFIL2", kCompany, fields); }
  static QString Stored(const QString& column) {
    return StoredRow("ETAIRIES_PROFIL2", kCompany).RawText(column);
  }
};

TEST_F(EntranceDoorScreen, OffersTheHingedAdditionsOfTheSeriesAndSavesEachInItsOwnColumn) {
  // Each of these rows misses one condition and must not be offered. They take the IDs 3 to 6.
  for (const char* column : {"Etairia", "Katigoria", "EidosKoufomatos", "EidosProfil"}) {
    AddAddition("other", SeriesMask::Only(3), {{column, 2}});
  }
  AddAddition("AD-60", SeriesMask::Only(3));  // ID 7
  Open();
  EXPECT_THAT(Entries("Combo2"), ElementsAre("Aegean"));
  EXPECT_THAT(Entries("Combo3"), ElementsAre("Thermo 60", "Last"));
  EXPECT_THAT(Entries("Combo1(3)"), ElementsAre("-", "AD-20", "AD-40", "AD-60"));

  Choose("Combo1(0)", "AD-40");
  Choose("Combo1(1)", "AD-20");
  Choose("Combo1(3)", "AD-60");
  Click("Command1");
  EXPECT_EQ(Stored("PortaPano1"), Zeros(2) + "00002" + Zeros(37));
  EXPECT_EQ(Stored("PortaKato1"), Zeros(2) + "00001" + Zeros(37));
  // Combo1(2) was left at "-", which is stored as zeros.
  EXPECT_EQ(Stored("PortaPano2"), Zeros(40));
  EXPECT_EQ(Stored("PortaKato2"), Zeros(2) + "00007" + Zeros(37));

  Choose("Combo3", "Last");
  // The mask "001" ends long before position 40, so AD-40 does not belong to the last series.
  EXPECT_THAT(Entries("Combo1(0)"), ElementsAre("-", "AD-20"));
  Choose("Combo1(0)", "AD-20");
  Click("Command1");
  // The value of series 3 from the first save must survive the second one.
  EXPECT_EQ(Stored("PortaPano1"), Zeros(2) + "00002" + Zeros(36) + "00001");

  Choose("Combo3", "Thermo 60");
  EXPECT_EQ(TextOf("Combo1(0)"), "AD-40");
  EXPECT_EQ(TextOf("Combo1(3)"), "AD-60");
  Click("ReturnB");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
}

TEST_F(EntranceDoorScreen, WritesTheGapBackAndForgetsAProfileThatIsGone) {
  // Builds 40 gaps of four characters, 2 + 1 + 37, with the third as the slot of the shown series.
  const auto gaps = [](const QString& third, const QString& others) -> QString {
    return others.repeated(2) + third + others.repeated(37);
  };
  // Each pair is the column before and after a save in which the gap was not edited. An unusable
  // third value becomes 00,0 alone, but a column cut to 120 characters keeps just the shown slot
  // and loses the other 39.
  const std::pair<QString, QString> cases[] = {
      {gaps("12,5", "07,0"), gaps("12,5", "07,0")},
      {gaps("9999", "07,0"), gaps("00,0", "07,0")},
      {gaps("-999", "07,0"), gaps("00,0", "07,0")},
      {gaps("12,5", "07,0").left(120), gaps("12,5", "00,0")},
      {"", gaps("00,0", "00,0")},
  };
  for (const auto& [before, after] : cases) {
    SetStored({{"KenoKato", before}, {"PortaPano1", QString("00099").repeated(40)}});
    Open();
    EXPECT_EQ(TextOf("Combo1(0)"), "-");
    Click("Command1");
    EXPECT_EQ(Stored("KenoKato"), after);
    // No profile has the ID 99. The combo shows "-", so the shown slot is cleared, while the other
    // series keep theirs.
    EXPECT_EQ(Stored("PortaPano1").left(20), "00099000990000000099");
    Click("ReturnB");
  }
}

TEST_F(EntranceDoorScreen, WritesNothingWithoutASeriesARowOrACompany) {
  AddCompany(CatalogueKind::kProfiles, 4, "No series");
  AddAddition("ANY", SeriesMask(""), {{"Etairia", 4}});
  // The company stays in the list but has no row to update, and the save must not insert one.
  MainConnection().Delete(Query("ETAIRIES_PROFIL2").Where("ID = ?", kCompany));
  MainConnection().RunScript("pragma query_only = 1");  // a write would now bring a message
  Open();
  Click("Command1");

  Choose("Combo2", "No series");
  EXPECT_THAT(Entries("Combo3"), ElementsAre("***ERROR***"));
  Choose("Combo1(0)", "ANY");
  Click("Command1");
  Click("ReturnB");

  // Writing has to be allowed again before the update. From here on a write would bring no
  // message, so the count at the end checks for it.
  MainConnection().RunScript("pragma query_only = 0; update ETAIRIES_PROFIL set Enable = 0");
  Open();
  Click("Command1");
  EXPECT_EQ(MainConnection().Count(Query("ETAIRIES_PROFIL2").Where("KenoKato is not null")), 0);
}

TEST_F(EntranceDoorScreen, RefusesAProfileIdOfSixDigitsAndNoticesAnotherUser) {
  // Six digits would push the following slots along by one.
  MainConnection().RunScript("update PROFIL set ID = 100000 where ID = 2");
  Open();
  Choose("Combo1(2)", "AD-40");
  ExpectMessage("«Top with sill» takes values from 0 to 99999");
  Click("Command1");

  Choose("Combo1(2)", "AD-20");
  // The other user changes a different column and series, yet the whole save is refused: the gap
  // column stays empty and the choice stays on the screen.
  SetStored({{"PortaKato2", Zeros(39) + "00001"}});
  ExpectMessage("Another user has changed");
  Click("Command1");
  EXPECT_EQ(Stored("KenoKato"), "");
  EXPECT_EQ(TextOf("Combo1(2)"), "AD-20");
}

}  // namespace
}  // namespace lumivar::test
