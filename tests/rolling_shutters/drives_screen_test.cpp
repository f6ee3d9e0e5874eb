/*
 * Checks the editor that shutter drives and axles share, both stored in R_Ylika and told apart by
 * Eidos. The fixture adds a company whose series stand in slots 1 and 3; each test adds the rows
 * it needs and opens the drive or the axle view from the menu. Dia4 links the two kinds: in a
 * drive it holds the ID of an axle, in an axle a number of its own, so several tests watch what
 * saving or deleting does to it.
 */
#include "core/rates.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 2;
constexpr char kTable[] = "R_Ylika";
// These are the stored values of Eidos. A row with the wrong one would appear in the other view.
enum { kAxle = 5, kDrive = 6 };

class ShutterDrivesScreen : public ScreenTest {
 protected:
  // The empty second record leaves a gap, so List2 has two entries whose series numbers are 1 and
  // 3.
  ShutterDrivesScreen() {
    AddCompany(CatalogueKind::kRollingShutters, kCompany, "Shade",
               {ActiveSeries("One"), {}, ActiveSeries("Three")});
  }
  static int Add(int kind, const QString& name, const Fields& more = {}) {
    Fields fields = {{"Etairia", kCompany}, {"Eidos", kind}, {"Perigrafi", name}};
    fields.insert(fields.end(), more.begin(), more.end());
    return AddRow(kTable, fields);
  }
};

TEST_F(ShutterDrivesScreen, SavesADriveWithItsAxleAndTheSeriesThatTheListShows) {
  const int axle = Add(kAxle, "Axle 60");
  // An axle without a name is not offered in Combo4.
  Add(kAxle, "");
  const int deleted_axle = 9999;
  // The drive carries several values that the screen cannot match: series 20, which the company
  // does not have, an axle ID without a row, and a null EkpID.
  const int drive = Add(kDrive, "Motor",
                        {{"seires", "00100000000000000001"},
                         {"Dia4", deleted_axle},
                         {"NomID", 77},
                         {"EkpID", Value()}});
  Add(kDrive, "Belt");
  OpenFromMenu(MenuButton::kShutterDrives);
  EXPECT_THAT(Entries("List1"), ElementsAre("Motor", "Belt"));
  EXPECT_THAT(Entries("Combo4"), ElementsAre("-", "Axle 60"));
  // No axle has the ID 9999, so the combo falls back to "-" while the fourth box still shows the
  // stored number.
  EXPECT_EQ(TextOf("Combo4"), "-");
  EXPECT_EQ(TextOf("Text1(7)"), "9999");
  EXPECT_EQ(TextOf("Text1(4)"), "0");
  EXPECT_EQ(TextOf("Combo1"), "");
  EXPECT_EQ(Find<ListBox>("List2").TickedData(), std::vector<int>({3}));

  // ToggleTick counts list entries from 0, so this ticks series 1.
  ToggleTick("List2", 0);
  Choose("Combo4", "Axle 60");
  Type("Text1(4)", "58.5");
  Type("Text1(2)", "35");
  Click("Command3");
  const Record saved = StoredRow(kTable, drive);
  // Series 1 is added to series 3, and the 1 at position 20 survives although List2 has no entry
  // for it. Writing only the ticks would lose it.
  EXPECT_EQ(saved.RawText("seires"), "10100000000000000001");
  EXPECT_EQ(saved.Integer("Dia4"), axle);
  EXPECT_EQ(saved.Number("Axia"), 58.5);
  EXPECT_EQ(saved.Number("Dia1"), 35);
  EXPECT_EQ(saved.Integer("NomID"), 77);
  // The null EkpID becomes 1 on saving, whereas NomID keeps its 77.
  EXPECT_EQ(saved.Integer("EkpID"), 1);

  Type("Text1(0)", "Motor, renamed");
  Type("Text1(5)", "x");
  ExpectMessage("«Sell value»");
  Click("Command3");
  // One bad number stops the whole save, so even the valid new name is not written.
  EXPECT_EQ(StoredRow(kTable, drive).RawText("Perigrafi"), "Motor");
}

// A drive stores its axle choice, not the fourth box; still the box must hold a number.
TEST_F(ShutterDrivesScreen, RefusesADrivesFourthBoxThatHoldsNoNumber) {
  const int drive = Add(kDrive, "Motor");
  OpenFromMenu(MenuButton::kShutterDrives);
  Type("Text1(0)", "Motor, renamed");
  Type("Text1(7)", "x");
  ExpectMessage("«special 2»");
  Click("Command3");
  EXPECT_EQ(StoredRow(kTable, drive).RawText("Perigrafi"), "Motor");
  // The refused text stays in the box, ready to be corrected.
  EXPECT_EQ(TextOf("Text1(7)"), "x");
}

TEST_F(ShutterDrivesScreen, RefusesAnEmptyNumberBoxAndWritesNothingOfTheDrive) {
  const int drive = Add(kDrive, "Motor", {{"Axia", 80}, {"Dia1", 3}, {"Dia2", 2}, {"Dia3", 4}});
  Add(kDrive, "Belt");
  OpenFromMenu(MenuButton::kShutterDrives);
  // The box numbers do not follow the column order: Text1(4) is Axia, and Text1(2), (5), (6) and
  // (7) are Dia1 to Dia4. The last case shows that a decimal comma is accepted, "12,5" being
  // stored as 12.5.
  ExpectNumberBoxCases(
      dialogs, kTable, drive,
      {{"Text1(4)", "Axia", 80, "", {}},
       {"Text1(2)", "Dia1", 3, "", {}},
       {"Text1(5)", "Dia2", 2, "", {}},
       {"Text1(6)", "Dia3", 4, "", {}},
       {"Text1(7)", "Dia4", 0, "", {}},
       {"Text1(4)", "Axia", 80, "x", {}},
       {"Text1(4)", "Axia", 80, "12,5", 12.5}},
      [] {
        // Choosing another drive and coming back restores the stored values between cases, and the
        // new name would reveal a partial write.
        Choose("List1", "Belt");
        Choose("List1", "Motor");
        Type("Text1(0)", "Motor, renamed");
      },
      [] { Click("Command3"); });
}

TEST_F(ShutterDrivesScreen, SelectsTheNameOfANewDriveAndTheTextOfABoxThatGetsTheFocus) {
  Add(kDrive, "Motor", {{"KodikosXX", "M-20"}});
  OpenFromMenu(MenuButton::kShutterDrives);
  ClickAt(FindWidget("Text1(0)"), {5, 5});
  // Tab moves on to the code box and selects its whole text, so that typing replaces it.
  Press(Qt::Key_Tab);
  EXPECT_EQ(FrontScreen().focusWidget(), &FindWidget("Text1(1)"));
  EXPECT_EQ(Find<TextBox>("Text1(1)").selectedText(), "M-20");

  ExpectMessage("Add new", Answer::kYes);
  Click("Command1");
  EXPECT_EQ(FrontScreen().focusWidget(), &FindWidget("Text1(0)"));
  EXPECT_EQ(Find<TextBox>("Text1(0)").selectedText(), "RollDorvo_02");
}

TEST_F(ShutterDrivesScreen, ShowsNoneOfTheDriveBeforeWhereADriveHoldsNoNumber) {
  Add(kDrive, "Priced", {{"Axia", 58.5}, {"Dia1", 35}, {"Dia2", 2}, {"Dia3", 3}});
  Add(kDrive, "Unpriced",
      {{"Axia", Value()}, {"Dia1", Value()}, {"Dia2", Value()}, {"Dia3", Value()}});
  OpenFromMenu(MenuButton::kShutterDrives);
  EXPECT_EQ(TextOf("Text1(4)"), "58,5");
  Choose("List1", "Unpriced");
  // Null must show as 0. A box that was merely skipped would still hold a number of "Priced", and
  // the next save would give it to the wrong drive.
  for (const char* box : {"Text1(4)", "Text1(2)", "Text1(5)", "Text1(6)"}) {
    EXPECT_EQ(TextOf(box), "0") << box;
  }
}

TEST_F(ShutterDrivesScreen, DeletingAnAxleLeavesTheDrivesThatNameIt) {
  const int axle = Add(kAxle, "Axle 60");
  const int drive = Add(kDrive, "Motor", {{"Dia4", axle}});
  OpenFromMenu(MenuButton::kShutterAxles);
  ExpectMessage("Delete", Answer::kYes);
  Click("Command2");
  EXPECT_FALSE(MainConnection().Find(kTable, axle));
  // The drive keeps an ID that no longer has a row, which is the state that the first test opens
  // with its axle 9999.
  EXPECT_EQ(StoredRow(kTable, drive).Integer("Dia4"), axle);
}

TEST_F(ShutterDrivesScreen, KeepsTheAxlesWithTheirOwnFourthNumber) {
  const int axle = Add(kAxle, "Axle 60", {{"Dia4", 2.5}});
  Add(kDrive, "Motor");
  OpenFromMenu(MenuButton::kShutterAxles);
  EXPECT_EQ(FrontScreen().Caption(), "Axles");
  EXPECT_THAT(Entries("List1"), ElementsAre("Axle 60"));
  EXPECT_FALSE(IsShown("Frame3"));
  EXPECT_EQ(TextOf("Text1(7)"), "2,5");
  Type("Text1(7)", "4");
  Click("Command3");
  EXPECT_EQ(StoredRow(kTable, axle).Number("Dia4"), 4);
  // The axle was added without a seires, and saving gives it all twenty positions as 1.
  EXPECT_EQ(StoredRow(kTable, axle).RawText("seires"), QString(20, '1'));

  ExpectMessage("Add new", Answer::kYes);
  Click("Command1");
  EXPECT_THAT(Entries("List1"), ElementsAre("Axle 60", "RollDorvo_02"));
  // The screen does not hand out the ID of the row it adds, so the row is found by its generated
  // name. Its kind must come from the view that is open, or the new axle would turn up among the
  // drives.
  const Record added =
      *MainConnection().First(Query(kTable).Where("Perigrafi = ?", "RollDorvo_02"));
  EXPECT_EQ(added.Integer("Eidos"), kAxle);
  EXPECT_EQ(added.Integer("Etairia"), kCompany);
}

TEST_F(ShutterDrivesScreen, SaysSoWhenThereIsNothingToSaveOrDelete) {
  OpenFromMenu(MenuButton::kShutterDrives);
  EXPECT_TRUE(IsShown("Frame2"));
  EXPECT_FALSE(IsShown("Text1(0)"));
  ExpectMessage("First add a new one!");
  Click("Command3");
  Click("Command2");
  ExpectMessage("Add new", Answer::kNo);
  Click("Command1");
  // Answering No must leave the table as empty as it was.
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 0);
}

}  // namespace
}  // namespace lumivar::test
