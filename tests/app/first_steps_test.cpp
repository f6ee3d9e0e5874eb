#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using FirstSteps = ScreenTest;

// The README's "first ten minutes", click for click: what one screen stores, the next must find.
TEST_F(FirstSteps, LeadFromAnEmptyCatalogueToAPricedAndLinkedProfile) {
  OpenFromMenu(MenuButton::kProfileCompanies);
  Click("Check2");
  Choose("List1", 0);
  Type("Text1", "Αιγαίο");
  Click("Command1");
  ToggleTick("List1", 0);

  Wait(300);  // the series editor appears a moment after the screen
  Choose("List2", 0);
  Type("Text4", "A 45");
  Click("Option1(1)");
  ToggleTick("List2", 0);
  Click("Command8");

  OpenFromMenu(MenuButton::kProfileColours);
  Choose("List1", 0);
  Type("Text1(0)", "White");
  Click("Command1");
  Click("Command8");

  OpenFromMenu(MenuButton::kProfileAccessories);
  Click("Command2");
  Type("Text1(0)", "G-1");
  Type("Text1(1)", "Gasket");
  Type("Text1(9)", "0.45");
  Click("Command3");
  Click("ReturnB");

  OpenFromMenu(MenuButton::kProfiles);
  Click("Command3");
  TypeText("K-45");
  Click("Command6");
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").Text(1, 0), "White");
  ClickCell("MSFlexGrid1", 1, 3);
  TypeText("7.8");
  Click("Command10");
  Click("Command8");
  Choose("List3", 0);
  Click("Command2");
  Click("Command1");
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 1), QStringList{"K-45"});

  EXPECT_EQ(StoredRow("DIAFORA", 1).Number("Axia"), 0.45);
  const Record profile = StoredRow("PROFIL", 1);
  EXPECT_EQ(profile.Integer("Etairia"), 1);
  EXPECT_EQ(profile.Text("seires"), "1" + QString(39, '0'));
  EXPECT_EQ(Mid(profile.Text("Xromata"), 91, 7), "0007,80");
  EXPECT_EQ(Mid(profile.Text("MaziTou"), 4, 6), "000001");
}

}  // namespace
}  // namespace lumivar::test
