/*
 * Drives the glass screen from the menu and compares the list in MSFlexGrid1, the edit frame
 * Frame1 and the TZAMIA rows. Command1 opens the current row, ve(0) and ve(1) step to the glass
 * before and after, Command4 starts a new glass and Command5 deletes one. Command3 saves and
 * leaves the frame open, Command6 saves and closes it, and Command2 closes it without saving. The
 * boxes keep their contents from one glass to the next, so several tests open a full glass first
 * and then look for leftovers. An expected message is announced before the click that raises it.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

class GlassScreen : public ScreenTest {
 protected:
  // Takes the fields by value and appends the code, so a caller can also fix the ID. Returns the
  // ID of the row, which the tests use to read it back.
  static int AddGlass(const QString& code, Fields fields = {}) {
    fields.emplace_back("Kodikos", code);
    return AddRow("TZAMIA", fields);
  }
  // Reads the database, not the screen, so a value that was shown but not saved does not pass for
  // a stored one.
  static Record Glass(int id) { return StoredRow("TZAMIA", id); }
  static int Glasses() { return MainConnection().Count(Query("TZAMIA")); }
  // The click makes the row current, and Command1 then opens whichever row is current. Rows count
  // from 1, with the headings in row 0.
  static void Edit(int row) {
    ClickCell("MSFlexGrid1", row, 1);
    Click("Command1");
  }
  static QString Cell(int row, int column) { return Find<Grid>("MSFlexGrid1").Text(row, column); }
  static int CurrentRow() { return Find<Grid>("MSFlexGrid1").CurrentRow(); }
};

TEST_F(GlassScreen, ListsByIdAndStepsThroughTheGlassesOfTheList) {
  // The IDs are added out of order, so the list has to sort them, and by number: as texts, 1234
  // would come before 42. Padding to three digits leaves the four of 1234 whole.
  for (const int id : {1234, 7, 42}) AddGlass("G" + NumberText(id), {{"ID", id}, {"Paxos", 4}});
  OpenFromMenu(MenuButton::kGlass);
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", 0), ElementsAre("007", "042", "1234"));
  EXPECT_EQ(Cell(1, 3), "4,0");
  // The screen opens with its last row current, which is why Command1 below shows glass 1234
  // without a click in the list.
  EXPECT_EQ(CurrentRow(), 3);

  Click("Command1");
  EXPECT_EQ(TextOf("Label2"), "1234");
  EXPECT_EQ(TextOf("Text1(0)"), "G1234");
  Click("ve(1)");  // there is no next
  EXPECT_EQ(TextOf("Text1(0)"), "G1234");
  Click("ve(0)");
  Click("ve(0)");
  EXPECT_EQ(TextOf("Label2"), "007");
  // At the first glass a further step back leaves the boxes as they are.
  Click("ve(0)");
  EXPECT_EQ(TextOf("Text1(0)"), "G7");
  Click("Command2");

  Click("XPButton1");
  // Compares the headings and the first glass, the two parts before the second carriage return. A
  // tab follows every cell, the last one of a row included.
  EXPECT_EQ(QGuiApplication::clipboard()->text().section('\r', 0, 1),
            "No\tCode\tDescription\tThickness\tMinimum\tPrice\tSurcharge\tUg\t\r"
            "007\tG7\t\t4,0\t0,0\t0,0\t0,0\t0,0\t");
}

TEST_F(GlassScreen, ListsMoreGlassesThanTheOldGridHeld) {
  // One statement adds the 1000 rows, with IDs from 1 to 1000, so the row number and the ID agree
  // below.
  MainConnection().RunScript(R"(
      with recursive n(id) as (select 1 union all select id + 1 from n where id < 1000)
      insert into TZAMIA (ID, Kodikos) select id, 'G' || id from n;)");
  OpenFromMenu(MenuButton::kGlass);
  ASSERT_EQ(ColumnTexts("MSFlexGrid1", 0).size(), 1000);
  EXPECT_EQ(CurrentRow(), 1000);
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(0)"), "G1000");
}

TEST_F(GlassScreen, AnEmptyListIsNothingToOpenOrDelete) {
  OpenFromMenu(MenuButton::kGlass);
  // There is no current glass, so both buttons must do nothing. No message is announced for the
  // delete, since its question must not appear.
  Click("Command1");
  Click("Command5");  // would ask first
  EXPECT_FALSE(IsShown("Frame1"));
}

TEST_F(GlassScreen, SavesTheTypedValuesAndKeepsWhatARoundedBoxOnlyShows) {
  // 6.38 is shown as 6,4 and 1.234 as 1,23. The save must leave a box alone when its text has not
  // changed, or opening and saving a glass would round the stored values.
  const int id = AddGlass("A", {{"Paxos", 6.38},
                                {"Elaxisto", 1.234},
                                {"Epivarynsi", 3},
                                {"Ug", Value()},
                                {"Ualou", Value()}});
  OpenFromMenu(MenuButton::kGlass);
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(2)"), "6,4");
  EXPECT_EQ(TextOf("Text1(3)"), "1,23");
  EXPECT_EQ(TextOf("Text1(10)"), "0");
  EXPECT_EQ(TextOf("Text1(11)"), "0");

  Type("Text1(4)", "12.5");
  Type("Text1(5)", "abc");  // no number: passed over
  // Beyond the range of the edge coefficient, so 0.08 is stored in its place.
  Type("Text1(11)", "0,13");
  Click("Command6");
  EXPECT_FALSE(IsShown("Frame1"));
  EXPECT_EQ(Glass(id).Number("Paxos"), 6.38);
  EXPECT_EQ(Glass(id).Number("Elaxisto"), 1.234);
  EXPECT_EQ(Glass(id).Number("Axia"), 12.5);
  EXPECT_EQ(Glass(id).Number("Epivarynsi"), 3);
  EXPECT_EQ(Glass(id).Number("Ualou"), 0.08);
  EXPECT_EQ(Glass(id).RawText("Ug"), "0");  // as it was shown
  EXPECT_EQ(Cell(1, 5), "12,5");
  EXPECT_EQ(Cell(1, 6), "3,0");  // as stored, not as typed

  // Reopens the glass to follow two saves within one opening of the frame.
  Click("Command1");
  Type("Text1(2)", "6,5");
  Click("Command3");
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(Glass(id).Number("Paxos"), 6.5);
  // The comparison has to be with the text last saved, 6,5. Against the text first shown, 6,4
  // would look unchanged and 6.5 would stay stored.
  Type("Text1(2)", "6,4");  // the text shown at the load, now a change
  Click("Command3");
  EXPECT_EQ(Glass(id).Number("Paxos"), 6.4);
}

TEST_F(GlassScreen, AnEmptyValueShowsZeroAndNothingOfTheGlassBefore) {
  // This glass fills the boxes that the next one leaves empty. A null that was skipped at the load
  // would show 4, 9 or 1,5 in place of 0.
  const int full = AddGlass("Full", {{"NomID", 999},
                                     {"Paxos", 4},
                                     {"Axia", 9},
                                     {"Ug", 1.5},
                                     {"Kolla2", 3},
                                     {"tmpStriTZM1", "0,6  0,7  30   "},
                                     {"Kataskevi", true}});
  const int empty = AddGlass("Empty", {{"NomID", 0},
                                       {"EkpID", Value()},
                                       {"Paxos", Value()},
                                       {"Axia", Value()},
                                       {"Ug", Value()},
                                       {"Kolla2", Value()},
                                       {"Kataskevi", Value()}});
  OpenFromMenu(MenuButton::kGlass);
  // The full glass must be opened first and the empty one reached by a step, with the frame open
  // throughout.
  Edit(1);
  Click("ve(1)");
  EXPECT_EQ(TextOf("Label2"), "002");
  for (const char* box : {"Text1(2)", "Text1(4)", "Text1(10)"}) EXPECT_EQ(TextOf(box), "0") << box;
  EXPECT_EQ(TextOf("Text1(14)"), "");
  EXPECT_EQ(TextOf("Combo4"), "-");
  EXPECT_FALSE(Find<CheckBox>("Check1").Ticked());
  // No currency or discount at all shows the first, which the save stores.
  EXPECT_EQ(TextOf("Combo1"), Entries("Combo1").value(0));
  EXPECT_EQ(TextOf("Combo2"), Entries("Combo2").value(0));
  // Saving stores the first currency and discount, since those were on show, and turns the null
  // price into 0.
  Click("Command6");
  EXPECT_NE(Glass(empty).Integer("NomID"), 0);
  EXPECT_NE(Glass(empty).Integer("EkpID"), 0);
  EXPECT_EQ(Glass(empty).Number("Axia"), 0);
  Edit(1);
  // 999 matches no entry, so the box is blank. A blank choice has to leave the column alone on
  // saving, or the stored currency would be lost.
  EXPECT_EQ(TextOf("Combo1"), "");  // a currency no longer offered is kept
  Click("Command6");
  EXPECT_EQ(Glass(full).Integer("NomID"), 999);
  EXPECT_EQ(Glass(empty).Integer("Kolla2"), 0);
  // Three empty optical values are stored as 15 blanks, five for each slot, not as an empty text.
  EXPECT_EQ(Glass(empty).RawText("tmpStriTZM1"), QString(15, ' '));
}

TEST_F(GlassScreen, ANewGlassCopiesTheOneShownAndListsTheIdItWasGiven) {
  AddGlass("A", {{"Ug", 1.1}, {"Perirafi", "Clear"}, {"Kolla2", 3}});
  // Uses up ID 2 and deletes the row again, so the next glass gets 3. A list that guessed the last
  // ID plus one would show 002.
  MainConnection().Delete(Query("TZAMIA").Where("ID = ?", AddGlass("Gone")));
  OpenFromMenu(MenuButton::kGlass);
  // Nothing has been opened yet, so there is no glass to copy and the first glazing type is
  // chosen.
  Click("Command4");
  EXPECT_EQ(TextOf("Combo4"), "Τύπος υάλωσης 1");
  Click("Command2");

  // Opening and closing the glass leaves its values in the boxes; the new glass starts from them.
  // Code and description are emptied, while the 1,1 of Ug is carried over.
  Click("Command1");
  Click("Command2");
  Click("Command4");
  EXPECT_EQ(TextOf("Label2"), "new");
  EXPECT_FALSE(IsShown("Command3"));
  EXPECT_EQ(TextOf("Text1(0)"), "");
  EXPECT_EQ(TextOf("Text1(1)"), "");
  EXPECT_EQ(TextOf("Text1(2)"), "0");
  EXPECT_EQ(TextOf("Text1(10)"), "1,1");

  // A code of blanks counts as none. For a new glass the save then stores nothing and keeps the
  // frame open.
  Type("Text1(0)", "   ");
  Click("Command6");  // no code: nothing
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(Glasses(), 1);

  Type("Text1(0)", "N");
  Click("Command6");
  EXPECT_FALSE(IsShown("Frame1"));
  ASSERT_EQ(Glasses(), 2);
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", 0), ElementsAre("001", "003"));
  EXPECT_EQ(CurrentRow(), 2);
  EXPECT_EQ(Glass(3).Number("Ug"), 1.1);
  EXPECT_EQ(Glass(3).Integer("Kolla2"), 3);
  // The copied type 3 is flagged in the mask as well: the third character is the 1.
  EXPECT_EQ(Glass(3).Text("SeKatig"), "001" + QString(47, '0'));

  Click("Command1");
  // The apply button is hidden for a new glass and has to come back for a stored one.
  EXPECT_TRUE(IsShown("Command3"));
  EXPECT_EQ(TextOf("Text1(0)"), "N");
}

TEST_F(GlassScreen, ABuiltUpGlassKeepsAPartThatIsNoLongerOffered) {
  // Rows of Eidos 10 are sorted by Timi1: 4 goes to Combo3(2) and 5 to Combo3(3). The row with 3
  // belongs to neither list.
  const int spacer = AddRow("DIAFORA", {{"Eidos", 10}, {"Timi1", 4}, {"Kodikos", "SP"}});
  const int corner = AddRow("DIAFORA", {{"Eidos", 10}, {"Timi1", 5}, {"Kodikos", "CO"}});
  AddRow("DIAFORA", {{"Eidos", 10}, {"Timi1", 3}, {"Kodikos", "Other"}});
  // TzPlaka1 2 is the offered 4 mm, while TzPlaka2 9 names no offered pane.
  const int built = AddGlass("B", {{"Kataskevi", true},
                                   {"TzPlaka1", 2},
                                   {"TzPlaka2", 9},
                                   {"Alouminaki", spacer},
                                   {"Gonia", corner},
                                   {"Kolla1", 0.3}});
  const int plain = AddGlass("P", {{"TzPlaka1", 5}, {"Kolla1", 7}});
  AddRow("TZAMIAx1", {{"ID", 70000}, {"Kodikos", "12 mm"}});  // beyond 16 bits
  OpenFromMenu(MenuButton::kGlass);
  EXPECT_THAT(Entries("Combo3(2)"), ElementsAre("-", "SP"));
  EXPECT_THAT(Entries("Combo3(3)"), ElementsAre("-", "CO"));
  EXPECT_EQ(Entries("Combo3(0)"), Entries("Combo3(1)"));
  EXPECT_THAT(Entries("Combo3(0)"),
              ElementsAre("-", "3 mm", "4 mm", "5 mm", "6 mm", "8 mm", "10 mm", "12 mm"));

  Edit(1);
  EXPECT_TRUE(IsShown("Frame2"));
  EXPECT_EQ(TextOf("Combo3(0)"), "4 mm");
  // The pane that is not offered shows as blank, and the apply below must not write that blank
  // over the 9.
  EXPECT_EQ(TextOf("Combo3(1)"), "");
  EXPECT_EQ(TextOf("Text1(6)"), "0,3");
  Click("Command3");
  EXPECT_EQ(Glass(built).Integer("TzPlaka2"), 9);
  Choose("Combo3(1)", "6 mm");
  Click("Command3");
  EXPECT_EQ(Glass(built).Integer("TzPlaka2"), 4);
  Choose("Combo3(0)", "12 mm");
  Click("Command3");
  // The pane's whole ID must reach the row; cut to 16 bits, 70000 would become 4464.
  EXPECT_EQ(Glass(built).Integer("TzPlaka1"), 70000);

  // This glass is not built up, so the parts frame is hidden and the save passes its parts over: 5
  // and 7 stay as stored, although the boxes still hold those of the glass before.
  Click("ve(1)");
  EXPECT_FALSE(IsShown("Frame2"));
  Click("Command3");
  EXPECT_EQ(Glass(plain).Integer("TzPlaka1"), 5);
  EXPECT_EQ(Glass(plain).Number("Kolla1"), 7);
  Click("Check1");  // shows what the glass before was built of
  EXPECT_EQ(TextOf("Combo3(1)"), "6 mm");
  Click("Command6");
  EXPECT_TRUE(Glass(plain).Flag("Kataskevi"));
  // Once ticked, the parts on show are stored: 4 for the 6 mm pane, and the corner of the first
  // glass.
  EXPECT_EQ(Glass(plain).Integer("TzPlaka2"), 4);
  EXPECT_EQ(Glass(plain).Integer("Gonia"), corner);
}

TEST_F(GlassScreen, StoresTheOpticalValuesAndTheGlazingTypesItServes) {
  // The mask flags type 2, and the glass's own type is 5, which the mask lacks. The list ticks
  // both.
  const int id = AddGlass("A", {{"Kolla2", 5}, {"SeKatig", "01" + QString(48, '0')}});
  OpenFromMenu(MenuButton::kGlass);
  Click("Command1");
  for (const char* box : {"Text1(12)", "Text1(13)", "Text1(14)"}) EXPECT_EQ(TextOf(box), "");
  EXPECT_FALSE(IsShown("List1"));
  Click("Image2");
  EXPECT_EQ(Find<ListBox>("List1").TickedData(), (std::vector<int>{2, 5}));
  // Entries count from 0, so entry 1 is type 2. With it unticked, the saved mask flags type 5
  // alone.
  ToggleTick("List1", 1);
  Click("Image3");
  EXPECT_FALSE(IsShown("Frame4"));

  Type("Text1(13)", "0,80");
  Type("Text1(14)", "35");
  Click("Command6");
  EXPECT_EQ(Glass(id).RawText("tmpStriTZM1"), "     0,80 35   ");
  EXPECT_EQ(Glass(id).Text("SeKatig"), "00001" + QString(45, '0'));
  // Reopening reads the packed text back, which shows that 0,80 returns to the second box and not
  // the first.
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(13)"), "0,80");
}

TEST_F(GlassScreen, DeletesTheGlassOfTheCurrentRowAndGoesOnWithTheNext) {
  std::vector<int> ids;
  for (int i = 1; i <= 9; ++i) ids.push_back(AddGlass("G" + NumberText(i)));
  SeriesRecord series = ActiveSeries("S");
  // The fifth glass is named by a series, which must neither prevent the delete nor be changed by
  // it.
  series.initial_glass = ids[4];
  AddCompany(CatalogueKind::kProfiles, 2, "Alfa", {series});
  OpenFromMenu(MenuButton::kGlass);
  ClickCell("MSFlexGrid1", 5, 1);
  ExpectMessage("Delete the selected item?", Answer::kNo);
  Click("Command5");
  EXPECT_EQ(Glasses(), 9);

  // After the first delete the sixth glass moves up into row 5, so the second pass deletes it
  // without another click. Row 5 then shows G7.
  for (const int deleted : {ids[4], ids[5]}) {
    ExpectMessage("Delete the selected item?", Answer::kYes);
    Click("Command5");
    EXPECT_FALSE(MainConnection().Find("TZAMIA", deleted));
    EXPECT_EQ(CurrentRow(), 5);
  }
  EXPECT_EQ(Cell(5, 1), "G7");
  // A series goes on naming its deleted initial glass.
  EXPECT_EQ(LoadSeries(CatalogueKind::kProfiles, 2, ShortRecords::kAsStored).at(0).initial_glass,
            ids[4]);

  // Row 7 is now the last one, G9. With no next glass to go to, the row before becomes current.
  ClickCell("MSFlexGrid1", 7, 1);
  ExpectMessage("Delete the selected item?", Answer::kYes);
  Click("Command5");
  EXPECT_EQ(CurrentRow(), 6);
  EXPECT_EQ(Cell(6, 1), "G8");

  // Deletes G8 behind the screen's back while the list still shows it. The user confirms first and
  // is then told that it is gone, and the list is brought up to date.
  MainConnection().Delete(Query("TZAMIA").Where("ID = ?", ids[7]));
  ExpectMessage("Delete the selected item?", Answer::kYes);
  ExpectMessage("no longer exists");
  Click("Command5");
  EXPECT_EQ(Cell(CurrentRow(), 1), "G7");
}

TEST_F(GlassScreen, ActsOnTheHighlightedRowHoweverItWasReached) {
  for (const char* code : {"A", "B", "C"}) AddGlass(code);
  OpenFromMenu(MenuButton::kGlass);
  ClickCell("MSFlexGrid1", 3, 1);
  // The key moves the highlight without a click. The screen has to ask the grid for its current
  // row; a row remembered from the last click would open glass 3.
  Press(Qt::Key_Up);
  Click("Command1");
  EXPECT_EQ(TextOf("Label2"), "002");
  Click("ve(1)");
  Type("Text1(1)", "Dropped");
  Click("Command2");  // saves nothing, and leaves row 3 current
  EXPECT_EQ(Glass(3).Text("Perirafi"), "");
  EXPECT_EQ(Cell(3, 2), "");
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(0)"), "C");
  // Unlike a new glass, a stored one may lose its code.
  Type("Text1(0)", "");
  Click("Command3");  // apply stores even an empty code
  EXPECT_EQ(Glass(3).Text("Kodikos"), "");
  Click("Command2");

  Click("Command4");
  Type("Text1(0)", "N");
  Click("Command6");
  // The new glass is in the list and current, so the delete must take ID 4 and not the row that
  // was current before.
  ASSERT_EQ(Glasses(), 4);
  ExpectMessage("Delete the selected item?", Answer::kYes);
  Click("Command5");  // the new glass, which its row shows
  EXPECT_FALSE(MainConnection().Find("TZAMIA", 4));
  EXPECT_EQ(Glasses(), 3);
}

TEST_F(GlassScreen, AFailedSaveIsReportedAndKeepsWhatWasTyped) {
  const int id = AddGlass("A");
  OpenFromMenu(MenuButton::kGlass);
  Click("Command1");
  Type("Text1(1)", "Typed");
  // Makes SQLite refuse writes on this connection while reads go on, so the save fails in the
  // database itself. It has to be switched off again before the next change.
  MainConnection().RunScript("pragma query_only = 1");
  ExpectMessage("read-only");
  Click("Command6");
  MainConnection().RunScript("pragma query_only = 0");
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(TextOf("Text1(1)"), "Typed");
  EXPECT_EQ(Glass(id).Text("Perirafi"), "");

  // Six characters do not fit the five of a slot, so packing throws. The message names the value
  // by its label, and the frame stays open.
  Find<TextBox>("Text1(12)").SetText("123456");  // one beyond the slot
  ExpectMessage("Συνολικός  βαθμός διαπερατότητας ενέργειας");
  Click("Command6");
  EXPECT_TRUE(IsShown("Frame1"));
}

/// The table as older databases have it, without `SeKatig`.
void MakeOlderGlassTable(const char* spare_columns) {
  // The argument is placed directly behind the last column, so it must begin with a comma. The
  // table has 21 columns without it. Dropping the old table also restarts the numbering, so the
  // first glass added gets ID 1.
  MainConnection().RunScript(QString(R"(
      drop table TZAMIA;
      create table TZAMIA (
        ID INTEGER primary key autoincrement, Kodikos VARCHAR(20), Perirafi VARCHAR(50),
        Paxos FLOAT default 0, Elaxisto FLOAT default 0, Axia FLOAT default 0,
        Epivarynsi FLOAT default 0, Store VARCHAR(50), NomID INTEGER default 0,
        EkpID INTEGER default 0, Ug FLOAT default 0, Ualou FLOAT default 0,
        Kolla2 INTEGER default 0, Kataskevi BOOLEAN default 0, TzPlaka1 INTEGER default 0,
        TzPlaka2 INTEGER default 0, Kolla1 FLOAT default 0, Pyritio FLOAT default 0,
        Alouminaki INTEGER default 0, Gonia INTEGER default 0, tmpStriTZM1 VARCHAR(15)%1);)")
                                 .arg(spare_columns));
}

int GlassColumns() { return MainConnection().AddNew("TZAMIA").ColumnCount(); }

TEST_F(GlassScreen, AnOlderTableGainsTheGlazingTypesBeforeTheFirstSave) {
  // Two spare columns make 23, the one width at which these tests see SeKatig added; the first
  // save then makes 24.
  MakeOlderGlassTable(", Spare1 VARCHAR(50), Spare2 VARCHAR(50)");
  AddRow("TZAMIA", {{"Kodikos", "Old"}, {"Kolla2", 2}});
  OpenFromMenu(MenuButton::kGlass);
  Click("Command4");
  Type("Text1(0)", "First");
  Click("Command6");
  EXPECT_EQ(GlassColumns(), 24);
  EXPECT_EQ(Glass(2).Text("SeKatig"), QString(50, '0'));  // flags its type once it is loaded

  // The old glass has no mask yet, so its own type 2 is ticked at the load and flagged by the
  // save. The column count must stay at 24 this second time.
  Edit(1);
  EXPECT_EQ(Find<ListBox>("List1").TickedData(), std::vector<int>{2});
  Click("Command6");
  EXPECT_EQ(GlassColumns(), 24);
  EXPECT_EQ(Glass(1).Text("SeKatig"), "01" + QString(48, '0'));
}

TEST_F(GlassScreen, ATableOfAnotherWidthIsNeverAltered) {
  // These give 22 and 24 columns. The second has the width of a current table but still lacks
  // SeKatig, so the save has to manage without that column.
  for (const char* spare :
       {", Spare1 VARCHAR(50)", ", Spare1 INTEGER, Spare2 INTEGER, Spare3 INTEGER"}) {
    MakeOlderGlassTable(spare);
    const int columns = GlassColumns();
    AddRow("TZAMIA", {{"Kodikos", "Old"}});
    OpenFromMenu(MenuButton::kGlass);
    Click("Command1");
    Type("Text1(1)", "Saved");
    Click("Command6");
    EXPECT_EQ(GlassColumns(), columns);
    EXPECT_EQ(Glass(1).Text("Perirafi"), "Saved");
    // Leaves the screen so that the next pass can replace the table and open it afresh.
    Click("ReturnB");
  }
}

}  // namespace
}  // namespace lumivar::test
