/*
 * Drives the glazing-bead screen through its boxes and buttons and compares the PixakiPlus rows
 * with what was typed. A company's row carries the company's own ID: choosing the company in
 * Combo3 loads that row into the boxes, and Command3 writes them back. Text2 holds the typed end
 * of a range, Text1 the start that follows from the end one row above, and Text3 a decimal value
 * beside them. The tests prepare the database before they open the screen.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

class BeadIncrements : public ScreenTest {
 protected:
  // Of these four companies two are offered: the blank name of 3 and the cleared Enable of 4 keep
  // them out of the list.
  BeadIncrements() {
    AddCompany(CatalogueKind::kProfiles, 2, "Alfa");
    AddCompany(CatalogueKind::kProfiles, 3, " ");
    AddCompany(CatalogueKind::kProfiles, 4, "Off");
    SetRow("ETAIRIES_PROFIL", 4, {{"Enable", false}});
    AddCompany(CatalogueKind::kProfiles, 5, "Beta");
  }
  static QStringList Boxes(const char* array) {
    QStringList texts;
    for (int row = 0; row <= 8; ++row) texts << TextOf(QString("%1(%2)").arg(array).arg(row));
    return texts;
  }
};

TEST_F(BeadIncrements, ShowsTheRangesOfTheChosenCompany) {
  // The ends 20, 24 and 28 give the starts 21, 25 and 29 one row further down. An end of 0 gives a
  // start of 0, not 1, so unused rows stay at zero.
  SetRow("PixakiPlus", 2, {{"Diaa00", 20}, {"Diaa01", 24}, {"Diaa02", 28}, {"Syn1_2", 1.5}});
  SetRow("PixakiPlus", 5, {{"Diaa00", 30}, {"Syn0_1", Value()}, {"Diaa07", Value()}});
  OpenFromMenu(MenuButton::kGlazingBeads);
  EXPECT_THAT(Entries("Combo3"), ElementsAre("Alfa", "Beta"));
  EXPECT_EQ(Boxes("Text1"), QStringList({"0", "21", "25", "29", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(TextOf("Text3(1)"), "1,5");

  // The next start follows while the end is typed, before a save.
  Type("Text2(3)", "30");
  EXPECT_EQ(TextOf("Text1(4)"), "31");
  Type("Text2(3)", "");
  EXPECT_EQ(TextOf("Text1(4)"), "0");

  Choose("Combo3", "Beta");  // nothing of Alfa's stays
  // Beta's null Diaa07 shows as 0, and its own Syn1_2 replaces Alfa's 1,5.
  EXPECT_EQ(Boxes("Text2"), QStringList({"30", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(TextOf("Text3(1)"), "0");
}

TEST_F(BeadIncrements, SavesEndsAsWholeNumbersAndWhatIsNoNumberAsZero) {
  // The two stored values tell two cases apart: Diaa05 must fall from 7 to 0 because its box is
  // typed over with no number, while Syn5_6 keeps its 2 because its box is left alone.
  SetRow("PixakiPlus", 2, {{"Diaa05", 7}, {"Syn5_6", 2}});
  OpenFromMenu(MenuButton::kGlazingBeads);
  Type("Text2(0)", "12,6");
  Type("Text2(2)", "12,5");  // a half goes to the even neighbour
  Type("Text2(5)", "abc");
  Type("Text3(0)", "0.25");
  Type("Text3(7)", "1,75");
  Type("Text3(8)", "9");
  Click("Command3");
  const Record row = StoredRow("PixakiPlus", 2);
  EXPECT_EQ(row.Integer("Diaa00"), 13);
  EXPECT_EQ(row.Integer("Diaa02"), 12);
  EXPECT_EQ(row.Integer("Diaa05"), 0);
  EXPECT_EQ(row.Number("Syn0_1"), 0.25);
  EXPECT_EQ(row.Number("Syn5_6"), 2);
  EXPECT_EQ(row.Number("Syn7_8"), 1.75);

  Choose("Combo3", "Beta");
  EXPECT_EQ(TextOf("Text3(8)"), "9");  // never loaded or saved

  // Messages count rows from 1, so box 1 is reported as row 2. The refused number leaves the
  // stored end at 0.
  Type("Text2(1)", "40000");
  ExpectMessage("To, row 2");
  Click("Command3");
  EXPECT_EQ(StoredRow("PixakiPlus", 5).Integer("Diaa01"), 0);
}

TEST_F(BeadIncrements, SaysSoWhenTheCompanyHasNoRow) {
  MainConnection().Delete(Query("PixakiPlus").Where("ID = 2"));
  SetRow("PixakiPlus", 5, {{"Diaa00", 30}});
  OpenFromMenu(MenuButton::kGlazingBeads);
  // Beta's 30 is put in the box first, so the 0 seen after going back to Alfa shows that a missing
  // row clears the boxes.
  Choose("Combo3", "Beta");
  Choose("Combo3", "Alfa");
  EXPECT_EQ(TextOf("Text2(0)"), "0");
  Type("Text2(0)", "5");
  ExpectMessage("Alfa has no table of glazing-bead increments");
  Click("Command3");
  // The save reports the missing row and does not insert one.
  EXPECT_FALSE(MainConnection().Find("PixakiPlus", 2));
}

TEST_F(BeadIncrements, WithoutACompanyThereIsNothingToSave) {
  // With both companies disabled there is no row to write to; Command3 must return quietly, so
  // that ReturnB leads back to Form3.
  for (const int id : {2, 5}) SetRow("ETAIRIES_PROFIL", id, {{"Enable", false}});
  OpenFromMenu(MenuButton::kGlazingBeads);
  EXPECT_TRUE(Entries("Combo3").isEmpty());
  EXPECT_EQ(TextOf("Text2(0)"), "0");
  Click("Command3");
  Click("ReturnB");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
}

}  // namespace
}  // namespace lumivar::test
