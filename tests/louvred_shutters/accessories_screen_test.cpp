/*
 * Drives the screen for louvred-shutter accessories and compares its list, its edit frame Frame1
 * and the Pantz_Exartimata rows. Combo1(0) chooses the company whose accessories are listed.
 * Command1 edits the current row, Command3 starts a new one and Command4 deletes; Command6 saves
 * and stays open, Command2 saves and closes, and Command5 closes without saving. The five piece
 * counts are stored together in Domika, as three digits each.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 2;
constexpr char kTable[] = "Pantz_Exartimata";

class LouvreAccessoriesScreen : public ScreenTest {
 protected:
  LouvreAccessoriesScreen() {
    AddCompany(CatalogueKind::kProfiles, 1, "");  // not listed: it has no name
    AddCompany(CatalogueKind::kProfiles, kCompany, "Aegean");
    AddCompany(CatalogueKind::kProfiles, 4, "Ionian");
    AddDollarAndFivePercent();
  }

  // The extra fields come last so that they replace a default of the same name, as a null Axia
  // does for an accessory without a price.
  static int AddAccessory(const QString& name, const QString& pieces, int company = kCompany,
                          const Fields& more = {}) {
    Fields fields = {{"Etairia", company}, {"onoma", name}, {"Kodikos", "C-" + name},
                     {"Domika", pieces},   {"Axia", 1.5},   {"Nomisma", 1},
                     {"Ekptosi", 1}};
    fields.insert(fields.end(), more.begin(), more.end());
    return AddRow(kTable, fields);
  }
  static Grid& TheGrid() { return Find<Grid>("MSFlexGrid1"); }
  // Reads the row afresh from the database, so that text still waiting in a box cannot pass for a
  // saved one.
  static QString Stored(int id, const char* column) {
    return StoredRow(kTable, id).RawText(column);
  }
};

TEST_F(LouvreAccessoriesScreen, ListsTheCompanysAccessoriesUnderThePictogramsAndSelectsTheLast) {
  // Reads as 005, 000, 010, 000 and 003. The list leaves a count of 0 blank, which makes the five
  // cells 5, blank, 10, blank and 3.
  AddAccessory("Hook", "005000010000003");
  AddAccessory("Bolt", "00001");  // cut short: the second type reads 1, the rest 0
  // Belongs to the other company and must not be listed under the first.
  AddAccessory("Elsewhere", "", 4);
  OpenFromMenu(MenuButton::kLouvreAccessories);
  EXPECT_EQ(FrontScreen().Caption(), "Diaxeirisi exartimaton pantzouriou");  // as written
  EXPECT_THAT(Entries("Combo1(0)"), ElementsAre("Aegean", "Ionian"));
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", 1), ElementsAre("Hook", "Bolt"));
  const Grid& grid = TheGrid();
  EXPECT_THAT(QStringList({grid.Text(1, 2), grid.Text(1, 3), grid.Text(1, 4), grid.Text(1, 5),
                           grid.Text(1, 6)}),
              ElementsAre("5", "", "10", "", "3"));
  EXPECT_EQ(grid.Text(2, 3), "1");
  EXPECT_EQ(grid.Text(1, 0), "0001");
  EXPECT_NEAR(grid.ColWidth(0), 700, 15);  // in twips, to the pixel
  EXPECT_NEAR(grid.ColWidth(1), 6000, 15);
  for (int column = 2; column <= 6; ++column) {
    EXPECT_FALSE(grid.Style(0, column).picture.isNull());
    EXPECT_NEAR(grid.ColWidth(column), 800, 15);
    EXPECT_TRUE(grid.ColAlignment(column) & Qt::AlignHCenter);
  }
  // The last row is current on opening, so Command1 opens Bolt without a click.
  EXPECT_EQ(grid.CurrentRow(), 2);

  Click("Command1");
  EXPECT_EQ(TextOf("Text1(0)"), "Bolt");
  // The edit boxes show a 0 where the list shows a blank.
  EXPECT_EQ(TextOf("Text3(0)"), "0");
  EXPECT_EQ(TextOf("Text3(1)"), "1");
  EXPECT_EQ(TextOf("Text3(2)"), "0");
  EXPECT_FALSE(Find<ImageBox>("Image1(4)").Picture().isNull());
}

TEST_F(LouvreAccessoriesScreen, SavesTheEditedFieldsAndKeepsTheRowSelected) {
  const int first = AddAccessory("Hook", "005000010000003");
  AddAccessory("Bolt", "");
  OpenFromMenu(MenuButton::kLouvreAccessories);
  // Moves off the last row, which the screen selects by itself, so that keeping row 1 after the
  // saves means something.
  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command1");
  EXPECT_EQ(Find<Frame>("Frame1").Caption(), "Edit");
  Type("Text1(0)", "Hook, long");
  Type("Text1(2)", "ST-9");
  Type("Text1(3)", "12.5");
  Type("Text3(1)", "7");
  Type("Text3(2)", "abc");  // has always counted as none
  Type("Text3(4)", "2,5");  // the nearest whole number, halves to even
  Choose("Combo2(0)", "$");
  Choose("Combo2(1)", "5%");
  Click("Command6");
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(Stored(first, "onoma"), "Hook, long");
  EXPECT_EQ(Stored(first, "Store"), "ST-9");
  EXPECT_EQ(StoredRow(kTable, first).Number("Axia"), 12.5);
  // Box 0 keeps 5, box 1 is now 7, "abc" turns the 10 into 0, box 3 stays 0, and 2,5 becomes 2.
  EXPECT_EQ(Stored(first, "Domika"), "005007000000002");
  EXPECT_EQ(StoredRow(kTable, first).Integer("Nomisma"), 2);
  EXPECT_EQ(StoredRow(kTable, first).Integer("Ekptosi"), 2);
  EXPECT_EQ(TheGrid().CurrentRow(), 1);

  Type("Text1(0)", "Hook again");
  // Command2 saves as well as closes, so the second description is stored without an apply.
  Click("Command2");
  EXPECT_FALSE(IsShown("Frame1"));
  EXPECT_EQ(Stored(first, "onoma"), "Hook again");
  EXPECT_EQ(TheGrid().Text(1, 1), "Hook again");
  EXPECT_EQ(TheGrid().CurrentRow(), 1);
}

TEST_F(LouvreAccessoriesScreen, ANewAccessoryStartsFromTheFirstRatesAndNeedsADescriptionAndCode) {
  // Its second rates and its counts of 1 differ from what a new accessory must start with.
  const int stored = AddAccessory("Hook", "001001001001001", kCompany,
                                  {{"Nomisma", 2}, {"Ekptosi", 2}, {"Store", "S"}});
  OpenFromMenu(MenuButton::kLouvreAccessories);
  // Opening and leaving the stored accessory fills the boxes, so the new one has something to
  // clear. Nothing is copied from the accessory shown.
  Click("Command1");
  Click("Command5");
  Click("Command3");
  EXPECT_EQ(Find<Frame>("Frame1").Caption(), "New entry");
  // There is no stored row yet to apply to or to step away from.
  EXPECT_FALSE(IsShown("Command6"));
  EXPECT_FALSE(IsShown("ve(1)"));
  EXPECT_EQ(TextOf("Text1(2)"), "");
  EXPECT_EQ(TextOf("Text1(3)"), "0");
  EXPECT_EQ(TextOf("Text3(4)"), "0");
  EXPECT_EQ(TextOf("Combo2(0)"), "€");

  Type("Text1(0)", "Latch");
  Click("Command2");  // no code: nothing is stored, and the frame stays open
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 1);
  Type("Text1(1)", "L-1");
  Click("Command2");
  EXPECT_FALSE(IsShown("Frame1"));
  const int added = stored + 1;
  EXPECT_EQ(Stored(added, "Kodikos"), "L-1");
  // Counts left at 0 are written out in full, 15 digits.
  EXPECT_EQ(Stored(added, "Domika"), "000000000000000");
  EXPECT_EQ(StoredRow(kTable, added).Integer("Etairia"), kCompany);
  EXPECT_EQ(StoredRow(kTable, added).Integer("Nomisma"), 1);
  EXPECT_EQ(StoredRow(kTable, added).Number("Axia"), 0);
  EXPECT_EQ(TheGrid().CurrentRow(), 2);
}

TEST_F(LouvreAccessoriesScreen, RefusesWhatDoesNotFitAndWritesNothing) {
  const int id = AddAccessory("Hook", "001002003004005");
  OpenFromMenu(MenuButton::kLouvreAccessories);
  Click("Command1");
  // Box, typed text and a part of the message. The message counts types from 1, so Text3(1) is
  // type 2. "abc" is refused for a price, though it passes as none for a count.
  const std::tuple<const char*, const char*, const char*> refused[] = {
      {"Text1(3)", "abc", "«Price»"},
      {"Text3(1)", "1e3", "«Pieces, type 2»"},
      {"Text3(3)", "-1", "«Pieces, type 4»"},
  };
  for (const auto& [box, text, message] : refused) {
    const QString kept = TextOf(box);
    // A valid change made beside the refused one: it must not be stored on its own, so the whole
    // input has to be checked before the row is written.
    Type("Text1(0)", "Changed");
    Type(box, text);
    ExpectMessage(message);
    Click("Command2");
    EXPECT_TRUE(IsShown("Frame1")) << box;
    EXPECT_EQ(TextOf(box), text);
    EXPECT_EQ(Stored(id, "onoma"), "Hook") << box;
    // Puts the box back, so that the next case is refused for its own text alone.
    Type(box, kept);
  }
  Type("Text1(3)", "");  // an emptied price keeps the stored one
  Click("Command2");
  EXPECT_EQ(StoredRow(kTable, id).Number("Axia"), 1.5);
  EXPECT_EQ(Stored(id, "Domika"), "001002003004005");
}

TEST_F(LouvreAccessoriesScreen, AnEmptiedPriceKeepsTheStoredOne) {
  const int id = AddAccessory("Hook", "");
  OpenFromMenu(MenuButton::kLouvreAccessories);
  ExpectNumberBoxCases(
      dialogs, kTable, id,
      {{"Text1(3)", "Axia", -2.5, "", -2.5},
       {"Text1(3)", "Axia", -2.5, "abc", {}},
       {"Text1(3)", "Axia", -2.5, "3,25", 3.25}},
      [] {
        Click("Command1");
        // Another field changes as well, so that there is something to save besides the price.
        Type("Text1(0)", "Changed");
      },
      [] {
        Click("Command2");
        if (IsShown("Frame1")) Click("Command5");  // a refusal leaves it open
      });
}

TEST_F(LouvreAccessoriesScreen, AppliesWithoutADescriptionOrCode) {
  const int id = AddAccessory("Hook", "");
  OpenFromMenu(MenuButton::kLouvreAccessories);
  Click("Command1");
  Type("Text1(0)", "");
  Type("Text1(1)", "");
  // Applying accepts an empty description and code, while Command2 refuses them and keeps the
  // frame open.
  Click("Command6");
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(Stored(id, "onoma"), "");
  EXPECT_EQ(Stored(id, "Kodikos"), "");
  Click("Command2");
  EXPECT_TRUE(IsShown("Frame1"));
}

TEST_F(LouvreAccessoriesScreen, ShowsNoneOfThePriceBeforeWhereAnAccessoryHasNone) {
  // The accessory without a price comes first, because the screen opens on the last row and the
  // step back must replace the 1,5 already in the box.
  AddAccessory("Unpriced", "", kCompany, {{"Axia", Value()}});
  AddAccessory("Priced", "");
  OpenFromMenu(MenuButton::kLouvreAccessories);
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(3)"), "1,5");
  Click("ve(0)");
  EXPECT_EQ(TextOf("Text1(0)"), "Unpriced");
  EXPECT_EQ(TextOf("Text1(3)"), "0");
}

TEST_F(LouvreAccessoriesScreen, KeepsARateThatIsNotOfferedAndShowsNoneAsTheFirst) {
  const int id = AddAccessory("Hook", "", kCompany, {{"Nomisma", 77}, {"Ekptosi", Value()}});
  OpenFromMenu(MenuButton::kLouvreAccessories);
  Click("Command1");
  EXPECT_EQ(TextOf("Combo2(0)"), "");
  EXPECT_EQ(TextOf("Combo2(1)"), "0%");
  // The two rates part ways on saving: the blank box leaves 77 alone, while the null is replaced
  // by the first discount, which was on show.
  Click("Command2");
  EXPECT_EQ(StoredRow(kTable, id).Integer("Nomisma"), 77);
  EXPECT_EQ(StoredRow(kTable, id).Integer("Ekptosi"), 1);
}

TEST_F(LouvreAccessoriesScreen, ActsOnTheRowThatTheKeyboardChoseAndStepsThroughTheRows) {
  const int first = AddAccessory("First", "");
  AddAccessory("Second", "");
  AddAccessory("Third", "");
  OpenFromMenu(MenuButton::kLouvreAccessories);
  ClickCell("MSFlexGrid1", 3, 1);
  // Two steps up from row 3 lead to row 1, without a click that the screen could have remembered.
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(0)"), "First");
  Click("ve(0)");  // there is none before it
  EXPECT_EQ(TextOf("Text1(0)"), "First");
  Type("Text1(0)", "dropped");
  // Stepping on drops what was typed; the stored name is checked after the frame is closed.
  Click("ve(1)");
  EXPECT_EQ(TextOf("Text1(0)"), "Second");
  EXPECT_EQ(TheGrid().CurrentRow(), 2);
  Click("ve(1)");
  // Already at the last accessory, so this second step changes nothing.
  Click("ve(1)");
  EXPECT_EQ(TextOf("Text1(0)"), "Third");
  Click("Command5");
  EXPECT_EQ(Stored(first, "onoma"), "First");

  Press(Qt::Key_Home);
  ExpectMessage("Delete the selected accessory?", Answer::kNo);
  Click("Command4");
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 3);
  ClickCell("MSFlexGrid1", 1, 1);
  ExpectMessage("Delete the selected accessory?", Answer::kYes);
  Click("Command4");
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", 1), ElementsAre("Second", "Third"));
  // After a delete the last row becomes current, not the one that moved up into the gap.
  EXPECT_EQ(TheGrid().CurrentRow(), 2);
}

TEST_F(LouvreAccessoriesScreen, DoesNothingWithoutACompanyOrAnAccessory) {
  // Gives both companies an empty name, which takes them off the list, so that none is chosen.
  for (const int company : {kCompany, 4}) AddCompany(CatalogueKind::kProfiles, company, "");
  OpenFromMenu(MenuButton::kLouvreAccessories);
  for (const char* button : {"Command3", "Command1", "Command4"}) {
    Click(button);
    EXPECT_FALSE(IsShown("Frame1")) << button;
  }
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 0);
}

TEST_F(LouvreAccessoriesScreen, ListsEveryAccessoryOfALargeCompany) {
  for (int row = 0; row < 1000; ++row) AddAccessory(QString::number(row), "");
  OpenFromMenu(MenuButton::kLouvreAccessories);
  EXPECT_EQ(TheGrid().DataRows(), 1000);
  // Names count from 0 and rows from 1, so row 1000 holds 999.
  EXPECT_EQ(TheGrid().Text(1000, 1), "999");
}

}  // namespace
}  // namespace lumivar::test
