/*
 * Drives the glazing-bar screen and compares its list, its edit frame Frame1 and the Kaitia rows.
 * Command1 opens the current bar, and ve(0) and ve(1) step through the list. Command3 saves and
 * stays open, Command6 saves and closes, and Command2 closes. Command4 shows or hides Frame2, the
 * assembly of a bar whose Check1 is ticked. The bars come with the database, so the tests change
 * rows instead of adding them.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

class GlazingBars : public ScreenTest {
 protected:
  // Eidos decides which list offers a row: 20 goes to Combo2 and 23 to Combo3. The blanks around
  // X-1 are there to be trimmed.
  GlazingBars() {
    cross_ = AddRow("DIAFORA", {{"Eidos", 20}, {"Kodikos", " X-1 "}});
    AddRow("DIAFORA", {{"Eidos", 23}, {"Kodikos", "J-1"}});
    joint_ = AddRow("DIAFORA", {{"Eidos", 23}, {"Kodikos", "J-2"}});
  }
  static Record Bar(int id) { return StoredRow("Kaitia", id); }
  static QString Cell(int row, int column) { return Find<Grid>("MSFlexGrid1").Text(row, column); }
  // IDs of the accessories, for comparing with what a saved bar stores.
  int cross_ = 0;
  int joint_ = 0;
};

TEST_F(GlazingBars, ListsTheDeliveredBarsAndOffersTheirAccessories) {
  SetRow("Kaitia", 2, {{"onoma", "Bar"}, {"Kodikos", "K2"}, {"Axia", 12.5}});
  OpenFromMenu(MenuButton::kGlazingBars);
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 0).size(), 20);
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", 0).mid(0, 2), ElementsAre("01", "02"));
  EXPECT_EQ(Cell(2, 1), "Bar");
  EXPECT_EQ(Cell(2, 3), "12,5");
  // This list opens on its first row, so a test that clicks nothing works on bar 01.
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").CurrentRow(), 1);
  EXPECT_THAT(Entries("Combo2"), ElementsAre("No", "X-1"));
  EXPECT_THAT(Entries("Combo3"), ElementsAre("No", "J-1", "J-2"));
  EXPECT_THAT(Entries("Combo1"), ElementsAre("Type 1", "Type 2", "Type 3", "Type 4"));
}

TEST_F(GlazingBars, SavesEveryFieldAndShowsTheStoredOnesInTheList) {
  OpenFromMenu(MenuButton::kGlazingBars);
  ClickCell("MSFlexGrid1", 3, 1);
  Click("Command1");
  EXPECT_EQ(TextOf("Label2"), "03");
  EXPECT_FALSE(IsShown("Command4"));
  Type("Text1(0)", " Aluminium bar ");
  Type("Text1(1)", "K-3");
  Type("Text1(3)", "S3");
  Type("Text1(2)", "12.5");
  // Ticking the box is what brings up Command4; without it the assembly cannot be opened.
  Click("Check1");
  Click("Command4");
  ASSERT_TRUE(IsShown("Frame2"));
  // Chosen by position: entry 2 is stored as Eidos 2 and brings up the drawing frame of the same
  // index.
  Choose("Combo1", 2);
  EXPECT_TRUE(IsShown("Frame3(2)"));
  EXPECT_FALSE(IsShown("Frame3(0)"));
  Choose("Combo2", "X-1");
  Choose("Combo3", "J-2");
  // Box 0 gets 1,5 and box 6 gets 7,5, so a value stored in the wrong column would be noticed.
  for (int box = 0; box < 7; ++box) Type(QString("Text2(%1)").arg(box), NumberText(box + 1) + ",5");
  Click("Command3");

  const Record bar = Bar(3);
  EXPECT_EQ(bar.RawText("onoma"), "Aluminium bar");
  EXPECT_EQ(bar.Text("Kodikos"), "K-3");
  EXPECT_EQ(bar.Text("Store"), "S3");
  EXPECT_EQ(bar.Number("Axia"), 12.5);
  EXPECT_TRUE(bar.Flag("Kataskevi"));
  EXPECT_EQ(bar.Integer("Eidos"), 2);
  EXPECT_EQ(bar.Number("Paxos"), 1.5);
  EXPECT_EQ(bar.Number("Romvos"), 7.5);
  EXPECT_EQ(bar.Integer("Stavros"), cross_);
  EXPECT_EQ(bar.Integer("Enosi"), joint_);
  EXPECT_EQ(Cell(3, 1), "Aluminium bar");
  // A save writes the price with three decimals into the list, while opening the screen showed
  // 12,5 without padding.
  EXPECT_EQ(Cell(3, 3), "12,500");

  Type("Text2(0)", "abc");  // no number: passed over
  Click("Command4");
  // An emptied price is passed over like the text above, so both stored numbers survive the save.
  Type("Text1(2)", "");
  Click("Command6");
  EXPECT_FALSE(IsShown("Frame1"));
  EXPECT_EQ(Bar(3).Number("Paxos"), 1.5);
  EXPECT_EQ(Bar(3).Number("Axia"), 12.5);
}

TEST_F(GlazingBars, AValueThatCannotBeShownGivesTheFirstChoiceOrNothing) {
  // Types are stored from 0, so 3 is Type 4. The second bar's 7 lies beyond the last type, 9999
  // names no accessory, and its Enosi names one of the other kind.
  SetRow("Kaitia", 1, {{"Eidos", 3}, {"Stavros", cross_}, {"Kataskevi", true}, {"Paxos", 4}});
  SetRow(
      "Kaitia", 2,
      {{"Eidos", 7}, {"Stavros", 9999}, {"Enosi", cross_}, {"Paxos", Value()}, {"Axia", Value()}});
  OpenFromMenu(MenuButton::kGlazingBars);
  Click("Command1");
  EXPECT_EQ(TextOf("Combo1"), "Type 4");
  EXPECT_TRUE(IsShown("Command4"));
  // At the first bar a step back does nothing, just as a step forward does nothing at bar 20
  // below.
  Click("ve(0)");  // there is none before
  EXPECT_EQ(TextOf("Label2"), "01");

  Click("ve(1)");
  EXPECT_EQ(TextOf("Label2"), "02");
  EXPECT_EQ(TextOf("Combo1"), "Type 1");
  EXPECT_EQ(TextOf("Combo2"), "No");
  EXPECT_EQ(TextOf("Combo3"), "No");
  EXPECT_EQ(TextOf("Text2(0)"), "0");
  EXPECT_EQ(TextOf("Text1(2)"), "0");
  EXPECT_FALSE(IsShown("Command4"));
  // The replacements on show are what is stored: three zeros in place of 7, 9999 and the accessory
  // of the wrong kind.
  Click("Command6");
  EXPECT_EQ(Bar(2).Integer("Eidos"), 0);
  EXPECT_EQ(Bar(2).Integer("Stavros"), 0);
  EXPECT_EQ(Bar(2).Integer("Enosi"), 0);

  ClickCell("MSFlexGrid1", 20, 1);
  Click("Command1");
  Click("ve(1)");
  EXPECT_EQ(TextOf("Label2"), "20");
}

TEST_F(GlazingBars, OpensTheHighlightedBarHoweverItWasReached) {
  SetRow("Kaitia", 4, {{"Romvos", 2}});
  OpenFromMenu(MenuButton::kGlazingBars);
  ClickCell("MSFlexGrid1", 3, 1);
  Press(Qt::Key_Down);
  Click("Command1");
  EXPECT_EQ(TextOf("Label2"), "04");
  EXPECT_EQ(TextOf("Text2(6)"), "2");  // loaded, though the bar is not assembled
  // Stepping moves the list's current row too.
  Click("ve(1)");
  Click("Command2");
  DoubleClickCell("MSFlexGrid1", 5, 1);
  EXPECT_EQ(TextOf("Label2"), "05");
  Type("Text1(0)", "Fifth");
  Click("Command6");
  EXPECT_EQ(Bar(5).Text("onoma"), "Fifth");
  // The key works on the list again once the frame has closed, starting from the saved bar 5.
  Press(Qt::Key_Up);
  Click("Command1");
  EXPECT_EQ(TextOf("Label2"), "04");
}

TEST_F(GlazingBars, UntickingKeepsTheAssemblyInViewUntilAnotherBarIsLoaded) {
  SetRow("Kaitia", 1, {{"Kataskevi", true}});
  OpenFromMenu(MenuButton::kGlazingBars);
  Click("Command1");
  // Command4 works as a switch: the first click shows the assembly, the second hides it and the
  // third shows it again.
  Click("Command4");
  Click("Command4");
  EXPECT_FALSE(IsShown("Frame2"));
  Click("Command4");
  ASSERT_TRUE(IsShown("Frame2"));
  Find<CheckBox>("Check1").SetValue(0);  // under the frame
  EXPECT_FALSE(IsShown("Command4"));
  EXPECT_TRUE(IsShown("Frame2"));
  // The cleared tick is saved although the assembly is still in view.
  Click("Command3");
  EXPECT_FALSE(Bar(1).Flag("Kataskevi"));
  Click("Command2");
  ClickCell("MSFlexGrid1", 2, 1);
  Click("Command1");
  EXPECT_FALSE(IsShown("Frame2"));
}

TEST_F(GlazingBars, AFailedSaveIsReportedAndKeepsWhatWasTyped) {
  OpenFromMenu(MenuButton::kGlazingBars);
  Click("Command1");
  Type("Text1(0)", "Typed");
  // SQLite now refuses writes but still reads, so the error comes from the save itself. The list
  // must not take over the typed name.
  MainConnection().RunScript("pragma query_only = 1");
  ExpectMessage("read-only");
  Click("Command6");
  MainConnection().RunScript("pragma query_only = 0");
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(TextOf("Text1(0)"), "Typed");
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").Text(1, 1), "");
}

TEST_F(GlazingBars, WithoutBarsThereIsNothingToOpen) {
  MainConnection().Delete(Query("Kaitia"));
  OpenFromMenu(MenuButton::kGlazingBars);
  Click("Command1");
  EXPECT_FALSE(IsShown("Frame1"));
}

}  // namespace
}  // namespace lumivar::test
