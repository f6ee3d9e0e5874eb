#include "panels/panel_record.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

class PanelCompaniesScreen : public ScreenTest {
 protected:
  PanelCompaniesScreen() {
    SetRow(kPanelCompanyTable, 2, {{"onoma", " Ξύλινα "}, {"Enable", true}});
    SetRow(kPanelCompanyTable, 3, {{"onoma", "  "}, {"Enable", true}});
    SetRow(kPanelCompanyTable, 5,
           {{"onoma", "Alumil"},
            {"stoixeia", "Line 1\r\nLine 2"},
            {"PVC", true},
            {"Enable", true},
            {"Stili2", "Λευκό"},
            {"EidosXreosis2", 2},
            {"XromaEpiva2a", 12.5f},
            {"XromaEpiva1b", 3.0f},
            {"Xroma3", " Ράλ "},
            {"XromaEpiva3b", 1.5f},
            {"XromaEpiva6c", 2.25f}});
  }

  static void OpenOn(const QString& company) {
    OpenFromMenu(MenuButton::kPanelCompanies);
    Choose("List1", company);
  }
};

TEST_F(PanelCompaniesScreen, ListsTheNamedCompaniesAndUnderAOnlyTheActiveOnes) {
  OpenFromMenu(MenuButton::kPanelCompanies);
  QStringList all = {"Panel 01", "Ξύλινα", "Panel 04", "Alumil"};
  for (int id = 6; id <= 20; ++id) all << "Panel " + Format(id, "00");
  EXPECT_EQ(Entries("List1"), all);
  EXPECT_EQ(TextOf("Text7"), "Panel 01");
  EXPECT_EQ(Find<OptionButton>("Option2(0)").toolTip(), "All companies");
  EXPECT_EQ(Find<OptionButton>("Option2(1)").toolTip(), "Enabled only");

  Click("Option2(1)");
  EXPECT_EQ(Entries("List1"), QStringList({"Ξύλινα", "Alumil"}));
  EXPECT_EQ(TextOf("Text7"), "Ξύλινα");
  // Cleared and saved, it stays listed until the list is made again.
  Click("Check1");
  EXPECT_FALSE(StoredRow(kPanelCompanyTable, 2).Flag("Enable"));
  EXPECT_EQ(Entries("List1").size(), 2);
  Click("Option2(0)");
  Click("Option2(1)");
  EXPECT_EQ(Entries("List1"), QStringList({"Alumil"}));
}

TEST_F(PanelCompaniesScreen, SavesTheScreenAndKeepsWhatItDoesNotShow) {
  OpenOn("Alumil");
  EXPECT_EQ(TextOf("Text1(1)"), "Λευκό");
  EXPECT_EQ(Find<ComboBox>("Combo1(1)").ListIndex(), 2);
  EXPECT_EQ(TextOf("Text2(1)"), "12,5");
  EXPECT_EQ(TextOf("Text3(0)"), "3");
  EXPECT_EQ(TextOf("Text2(0)"), "0");

  Type("Text7", " Alumil A.E. ");
  Type("Text1(6)", " Έγχρωμο ");
  Choose("Combo1(6)", 1);
  Choose("Combo1(0)", 2);  // the base column takes no charge
  EXPECT_EQ(Find<ComboBox>("Combo1(0)").ListIndex(), 0);
  Type("Text3(0)", "4.75");
  Type("Text2(5)", "");
  Click("Command3");

  const Record row = StoredRow(kPanelCompanyTable, 5);
  EXPECT_EQ(row.RawText("onoma"), "Alumil A.E.");
  EXPECT_EQ(row.RawText("stoixeia"), "Line 1\r\nLine 2");
  EXPECT_EQ(row.RawText("Stili7"), "Έγχρωμο");
  EXPECT_EQ(row.Integer("EidosXreosis1"), 0);
  EXPECT_EQ(row.Integer("EidosXreosis2"), 2);
  EXPECT_EQ(row.Integer("EidosXreosis7"), 1);
  EXPECT_EQ(row.Number("XromaEpiva1b"), 4.75);
  EXPECT_EQ(row.Number("XromaEpiva2a"), 12.5);
  EXPECT_EQ(row.Number("XromaEpiva6a"), 0);
  EXPECT_TRUE(row.Flag("PVC"));
  EXPECT_EQ(row.RawText("Xroma3"), "Ράλ");
  EXPECT_EQ(row.Number("XromaEpiva3b"), 1.5);
  EXPECT_EQ(row.Number("XromaEpiva6c"), 2.25);
}

TEST_F(PanelCompaniesScreen, TheActiveBoxSavesAllThatIsShownWithItsNewState) {
  OpenOn("Panel 01");
  Type("Text1(0)", "Βασική");
  // From the keyboard it changes the screen only.
  Find<CheckBox>("Check1").setFocus();
  Press(Qt::Key_Space);
  EXPECT_TRUE(Find<CheckBox>("Check1").Ticked());
  EXPECT_FALSE(StoredRow(kPanelCompanyTable, 1).Flag("Enable"));
  Press(Qt::Key_Space);
  Click("Check1");
  const Record row = StoredRow(kPanelCompanyTable, 1);
  EXPECT_TRUE(row.Flag("Enable"));
  EXPECT_EQ(row.Text("Stili1"), "Βασική");
  // Null values show 0 and are stored as 0.
  EXPECT_EQ(TextOf("Text2(3)"), "0");
  EXPECT_FALSE(row["XromaEpiva4a"].IsNull());
}

TEST_F(PanelCompaniesScreen, ShowsAChargeKindThatItDoesNotOfferAsNone) {
  SetRow(kPanelCompanyTable, 5, {{"EidosXreosis2", 7}});
  SetRow(kPanelCompanyTable, 2, {{"EidosXreosis2", 1}, {"EidosXreosis3", Value()}});
  OpenOn("Ξύλινα");
  Choose("Combo1(2)", 2);
  Choose("List1", "Alumil");
  EXPECT_EQ(Find<ComboBox>("Combo1(1)").ListIndex(), 0);
  Choose("List1", "Ξύλινα");
  EXPECT_EQ(Find<ComboBox>("Combo1(2)").ListIndex(), 0);
}

TEST_F(PanelCompaniesScreen, RefusesANamelessCompanyAndAChargeThatIsNoNumber) {
  OpenOn("Alumil");
  Type("Text7", "  ");
  ExpectMessage("Give the company a name");
  Click("Command3");
  Type("Text7", "Alumil");
  Type("Text2(2)", "12 %");
  ExpectMessage("«Column 3» needs a number");
  Click("Command3");
  EXPECT_EQ(StoredRow(kPanelCompanyTable, 5).Number("XromaEpiva3a"), 0);

  Type("Text2(2)", "1");
  SetRow(kPanelCompanyTable, 5, {{"Stili2", "changed"}});
  ExpectMessage("Another user has changed");
  Click("Command3");
  EXPECT_EQ(StoredRow(kPanelCompanyTable, 5).Text("Stili2"), "changed");
}

TEST_F(PanelCompaniesScreen, WithNoCompanyListedSavesNothing) {
  MainConnection().RunScript("update ETAIRIES_Panel set Enable = 0");
  OpenFromMenu(MenuButton::kPanelCompanies);
  Click("Option2(1)");
  EXPECT_TRUE(Entries("List1").isEmpty());
  EXPECT_EQ(TextOf("Text7"), "");
  Type("Text7", "Νέα");
  Click("Check1");
  Click("Command3");
  EXPECT_EQ(MainConnection().Count(Query(kPanelCompanyTable).Where("Enable = 1")), 0);
  EXPECT_EQ(MainConnection().Count(Query(kPanelCompanyTable).Where("onoma = 'Νέα'")), 0);
}

}  // namespace
}  // namespace lumivar::test
