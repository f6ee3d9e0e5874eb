/*
 * Checks the names of the glazing types, which are edited in MSFlexGrid2 on the glass screen and
 * offered by Combo4 and List1. Command7 opens the names, Command9 stores the one in Text2 and
 * Command8 goes back.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

class GlazingTypes : public ScreenTest {
 protected:
  static QString Name(int type) { return Find<Grid>("MSFlexGrid2").Text(type, 1); }
};

TEST_F(GlazingTypes, NamesEachTypeAfterTheRowOfItsNumber) {
  // Type 4 takes its name from row 4, trimmed. Type 3 has no row and type 50 no name, so both show
  // the standard name with their number.
  SetRow("Ntizes", 4, {{"Anak_Psalidi", " Four "}});
  MainConnection().Delete(Query("Ntizes").Where("ID = 3"));
  OpenFromMenu(MenuButton::kGlass);
  Click("Command7");
  EXPECT_EQ(Name(3), "Τύπος υάλωσης 3");
  EXPECT_EQ(Name(4), "Four");
  EXPECT_EQ(Name(50), "Τύπος υάλωσης 50");
  Click("Command8");
  Click("Command4");
  // Entry 0 of Combo4 is the dash, so entry n is type n. List1 has no dash, which puts type 4 at
  // entry 3.
  EXPECT_THAT(Entries("Combo4").mid(3, 3),
              testing::ElementsAre("Τύπος υάλωσης 3", "Four", "Τύπος υάλωσης 5"));
  EXPECT_EQ(Entries("List1").value(3), "Four");
}

TEST_F(GlazingTypes, RenamesTheChosenTypeAtOnceAndItsListsOnTheNextOpening) {
  OpenFromMenu(MenuButton::kGlass);
  Click("Command7");
  Click("Command9");  // no type is chosen yet
  EXPECT_EQ(StoredRow("Ntizes", 1).Text("Anak_Psalidi"), "");

  ClickCell("MSFlexGrid2", 3, 1);
  Click("Command9");  // an unnamed type takes the name that it shows
  EXPECT_EQ(StoredRow("Ntizes", 3).Text("Anak_Psalidi"), "Τύπος υάλωσης 3");

  ClickCell("MSFlexGrid2", 12, 1);
  EXPECT_EQ(TextOf("Text2"), "Τύπος υάλωσης 12");
  Type("Text2", "  Dry glazing ");
  Click("Command9");
  EXPECT_EQ(StoredRow("Ntizes", 12).RawText("Anak_Psalidi"), "Dry glazing");
  EXPECT_EQ(Name(12), "Dry glazing");
  Click("Command8");
  Click("Command4");
  // The lists keep the names read when the screen opened; the new one appears after reopening.
  EXPECT_EQ(Entries("Combo4").value(12), "Τύπος υάλωσης 12");

  Click("Command2");
  Click("ReturnB");
  OpenFromMenu(MenuButton::kGlass);
  Click("Command4");
  EXPECT_EQ(Entries("Combo4").value(12), "Dry glazing");
}

}  // namespace
}  // namespace lumivar::test
