#include "special/constructions/construction_screen.h"

#include <QBuffer>
#include <QHeaderView>
#include <QImageReader>

#include "platform/forms/pictures.h"
#include "platform/system/files.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 3;

class SpecialConstructionScreen : public ScreenTest {
 protected:
  SpecialConstructionScreen() {
    AddCompany(CatalogueKind::kProfiles, kCompany, "Κυανή",
               {ActiveSeries("Πρώτη"), SeriesRecord(), ActiveSeries("Τρίτη")});
    SetRow(CompanyTable(CatalogueKind::kProfiles), kCompany,
           {{SeriesColumn(2), ""}, {SeriesColumn(4), "Παλιά ονομασία σειράς με πολλά γράμματα"}});
    frame = AddProfile("K-1", "Κάσα", 1, "1010");
    sash = AddProfile("K-2", "", 2, "1");
    bead = AddProfile("P-1", "Πηχάκι", 5, "1");
    only_third = AddProfile("K-9", "Μόνο στη σειρά 3", 1, "001");
    AddProfile("K-0", "Κοντό", 1, "1");  // a mask too short to be a member of any series
    SetRow("PROFIL", frame, {{"seires", "1010" + QString(36, '0')}});
    SetRow("PROFIL", sash, {{"seires", "1" + QString(39, '0')}});
    SetRow("PROFIL", bead, {{"seires", "1" + QString(39, '0')}});
    SetRow("PROFIL", only_third, {{"seires", "001" + QString(37, '0')}});
  }

  static int AddProfile(const char* code, const char* description, int kind, const char* series) {
    return AddRow("PROFIL", {{"Kodikos", code},
                             {"Perigrafi", description},
                             {"Katigoria", 0},
                             {"EidosKoufomatos", 1},
                             {"EidosProfil", kind},
                             {"Etairia", kCompany},
                             {"seires", series}});
  }

  Connection Drawings() const { return suite.Connect(kDrawingsDatabase); }
  static void Open() { OpenFromMenu(MenuButton::kSpecialConstructions); }
  static Record Settings(int series = 1) {
    return StoredRow("VareosParam", (kCompany - 1) * 40 + series);
  }
  static std::vector<Record> Lines() { return MainConnection().Open(Query("VareosYlika")); }

  int frame = 0, sash = 0, bead = 0, only_third = 0;
};

TEST_F(SpecialConstructionScreen, ListsTheSpecialDesignsAndEveryOneOfTheFortySeries) {
  // A mask of 20 characters is long enough to count; one of 19 is not.
  AddProfile("K-3", "Είκοσι", 1,
             "1000000000"
             "0000000000");
  AddProfile("K-4", "Δεκαεννέα", 1,
             "1000000000"
             "000000000");
  Open();
  const QStringList designs = Entries("List5");
  EXPECT_EQ(designs.size(), 6);
  EXPECT_EQ(designs.value(0), "Τοξωτό παράθυρο");
  EXPECT_FALSE(designs.contains("Δίφυλλο ανοιγόμενο"));
  EXPECT_EQ(TextOf("Text8"), designs.value(0));
  EXPECT_EQ(TextOf("Combo3(0)"), "Κυανή");
  const QStringList series = Entries("Combo3(1)");
  ASSERT_EQ(series.size(), 40);
  EXPECT_EQ(series.value(1), "--- 2 ---");
  EXPECT_EQ(series.value(3), "Παλιά ονομασία σειράς με πολλ");
  EXPECT_EQ(series.value(39), "--- 40 ---");
  EXPECT_THAT(Entries("List1"), ElementsAre("K-1 * Κάσα", "K-2", "K-3 * Είκοσι", "P-1 * Πηχάκι"));
  Choose("Combo3(1)", 2);
  EXPECT_THAT(Entries("List1"), ElementsAre("K-1 * Κάσα", "K-9 * Μόνο στη σειρά 3"));

  Click("Check2");
  EXPECT_TRUE(IsShown("Frame6"));
  EXPECT_EQ(TextOf("Label4(5)"), designs.value(5));
  EXPECT_EQ(TextOf("Label4(6)"), "");
  Click("Command6");
  EXPECT_FALSE(IsShown("Frame6"));
}

// The password that opens the other databases of the suite is not to blame.
TEST_F(SpecialConstructionScreen, NamesADamagedDrawingsDatabase) {
  const QString drawings = DataFolder() + kDrawingsDatabase;
  WriteFile(drawings, ReadFile(drawings).left(3000));
  ExpectMessage("The database " + drawings + " is damaged. ");
  Open();
  EXPECT_FALSE(Loaded<Form48>());
  EXPECT_EQ(ReadFile(drawings).size(), 3000);
}

TEST_F(SpecialConstructionScreen, ReadsASeriesMaskWithoutItsBlanksAndCountsItsCharacters) {
  const struct {
    const char* code;
    QString mask;
  } profiles[] = {
      {"M-1", "  1" + QString(19, '0') + "  "},      // offered in series 1
      {"M-2", QString(19, '1') + QString(21, ' ')},  // too short once trimmed
      {"M-3", "1" + QString(19, QChar(0x03A9))},     // 20 characters, though more bytes
      {"M-4", "1" + QString(10, QChar(0x03A9))},     // 21 bytes, but 11 characters
  };
  for (const auto& [code, mask] : profiles) {
    SetRow("PROFIL", AddProfile(code, "", 1, "1"), {{"seires", mask}});
  }
  Open();
  EXPECT_THAT(Entries("List1"), ElementsAre("K-1 * Κάσα", "K-2", "M-1", "M-3", "P-1 * Πηχάκι"));
}

TEST_F(SpecialConstructionScreen, ShowsACandidatesDescriptionWithoutItsBlanks) {
  const std::pair<const char*, QString> profiles[] = {
      {"D-1", "  Κάσα  με κενά "},
      {"D-2", "   "},
      {"D-3", QChar(0xFEFF) + QString("Πρώτο")},  // a character of the text, not a mark
      {"D-4", " " + QString(QChar(0xFEFF))},
      {"D-5", "ώ😀"},
  };
  for (const auto& [code, description] : profiles) {
    SetRow("PROFIL", AddProfile(code, "", 1, ""),
           {{"Perigrafi", description}, {"seires", "1" + QString(39, '0')}});
  }
  const int null = AddProfile("D-0", "", 1, "");
  SetRow("PROFIL", null, {{"seires", "1" + QString(39, '0')}});
  MainConnection().RunScript(QString("update PROFIL set Perigrafi = null where ID = %1").arg(null));
  for (const int id : {frame, sash, bead}) SetRow("PROFIL", id, {{"seires", QString(40, '0')}});
  Open();
  EXPECT_THAT(Entries("List1"), ElementsAre("D-0", "D-1 * Κάσα  με κενά", "D-2",
                                            "D-3 * " + QString(QChar(0xFEFF)) + "Πρώτο",
                                            "D-4 * " + QString(QChar(0xFEFF)), "D-5 * ώ😀"));
  Choose("List1", 3);
  EXPECT_EQ(TextOf("List1"), "D-3 * " + QString(QChar(0xFEFF)) + "Πρώτο");
}

TEST_F(SpecialConstructionScreen, OffersTheCandidatesByCodeWithoutRegardToCaseAndAnAccentLast) {
  // Alike in their first eight letters, so that the whole codes decide; the same code by ID.
  const std::pair<const char*, const char*> profiles[] = {{"ΠΡΟΦΙΛ-0002", ""},
                                                          {"προφίλ-0001", ""},
                                                          {"ΠΡΟΦΙΛ-0001", ""},
                                                          {"Προφίλ-00010", ""},
                                                          {"προφίλ-0001", "Δεύτερο"}};
  for (const auto& [code, description] : profiles) {
    SetRow("PROFIL", AddProfile(code, description, 1, ""), {{"seires", "1" + QString(39, '0')}});
  }
  for (const int id : {frame, sash, bead}) SetRow("PROFIL", id, {{"seires", QString(40, '0')}});
  Open();
  EXPECT_THAT(Entries("List1"), ElementsAre("προφίλ-0001", "προφίλ-0001 * Δεύτερο", "ΠΡΟΦΙΛ-0001",
                                            "Προφίλ-00010", "ΠΡΟΦΙΛ-0002"));
}

TEST_F(SpecialConstructionScreen, RenamesADesignOnlyToANameOfTwoCharactersOrMore) {
  Open();
  Choose("List5", 1);
  const int id = Find<ListBox>("List5").SelectedData();
  Type("Text8", " x ");
  Click("Command10");
  EXPECT_EQ(TextOf("Text8"), "Τριγωνικό σταθερό");
  Type("Text8", "  Τρίγωνο  ");
  Click("Command10");
  EXPECT_EQ(Drawings().Get("Kufomata", id).RawText("Perigrafi"), "Τρίγωνο");
  EXPECT_EQ(TextOf("List5"), "Τρίγωνο");
  Click("Check2");
  EXPECT_EQ(TextOf("Label4(1)"), "Τριγωνικό σταθερό");  // named when the screen was opened
  Click("Command6");

  Drawings().RunScript("drop table Kufomata");
  Type("Text8", "Άλλο");
  ExpectMessage("Kufomata");
  Click("Command10");
  EXPECT_EQ(TextOf("List5"), "Τρίγωνο");
}

TEST_F(SpecialConstructionScreen,
       AddsChangesAndDeletesProfileLinesOfTheChosenDesignCompanyAndSeries) {
  Open();
  // A grid without lines has nothing to copy into the boxes, its headings least of all.
  Type("Text2", "7");
  auto& empty_grid = Find<Grid>("MSFlexGrid1(0)");
  ClickAt(*empty_grid.viewport(), {60, 10});
  ClickAt(*empty_grid.horizontalHeader(), {60, 5});
  EXPECT_EQ(TextOf("Text2"), "7");
  EXPECT_EQ(TextOf("Combo8"), "1");
  // A sash count sets the base back to its first entry.
  Choose("Combo4", 2);
  Choose("Combo2", 1);
  EXPECT_EQ(TextOf("Combo4"), "1H");

  Choose("List1", 0);  // leaving the sashes saves them
  EXPECT_EQ(Settings().RawText("GenParVar"), "0000100" + QString(23, '@'));
  Choose("Combo4", 2);
  Type("Text2", "12,5");
  Choose("Combo10(1)", 1);  // 45
  Click("Command1");
  Choose("List1", 2);
  Type("Text2", "");  // left at 0
  Click("Command1");
  ASSERT_EQ(Lines().size(), 2u);
  const Record first = Lines()[0];
  EXPECT_EQ(first.Integer("ArKataskevis"), Find<ListBox>("List5").ItemData(0));
  EXPECT_EQ(first.Integer("Etairia"), kCompany);
  EXPECT_EQ(first.Integer("Seira"), 1);
  EXPECT_EQ(first.Integer("IDitem"), frame);
  EXPECT_EQ(first.RawText("PerigraVa"), "K-1 * Κάσα");
  EXPECT_EQ(first.Integer("Vasi"), 2);
  EXPECT_EQ(first.Number("Afairesi"), 12.5);
  EXPECT_EQ(first.Integer("Temaxia"), 1);
  EXPECT_EQ(first.Number("Gonia1"), 90);
  EXPECT_EQ(first.Number("Gonia2"), 45);
  EXPECT_EQ(Lines()[1].Number("Afairesi"), 0);
  EXPECT_THAT(ColumnTexts("MSFlexGrid1(0)", 2), ElementsAre("K-1 * Κάσα", "P-1 * Πηχάκι"));
  EXPECT_THAT(ColumnTexts("MSFlexGrid1(0)", 3), ElementsAre("1W", "1W"));

  // A click finds the line's item by its ID, whatever its stored text says.
  SetRow("VareosYlika", first.Id(), {{"PerigraVa", "P-1 * Πηχάκι"}});
  Choose("List5", 1);
  Choose("List5", 0);
  // The stored text is shown as it stands, a copy made when the line was saved.
  EXPECT_THAT(ColumnTexts("MSFlexGrid1(0)", 2), ElementsAre("P-1 * Πηχάκι", "P-1 * Πηχάκι"));
  ClickCell("MSFlexGrid1(0)", 1, 2);
  EXPECT_EQ(TextOf("List1"), "K-1 * Κάσα");
  EXPECT_EQ(TextOf("Text2"), "12,5");
  Choose("List1", 1);
  Type("Text2", "1o");
  ExpectMessage("«Deduction» needs a number");
  Click("Command8");
  EXPECT_EQ(StoredRow("VareosYlika", first.Id()).Integer("IDitem"), frame);
  Type("Text2", "3");
  Click("Command8");
  EXPECT_EQ(StoredRow("VareosYlika", first.Id()).Integer("IDitem"), sash);
  EXPECT_EQ(Find<Grid>("MSFlexGrid1(0)").CurrentRow(), 1);

  // Another series has lines of its own.
  Choose("Combo3(1)", 2);
  EXPECT_EQ(Find<Grid>("MSFlexGrid1(0)").DataRows(), 0);
  Choose("Combo3(1)", 0);
  ExpectMessage("Delete", Answer::kNo);
  Click("Command2");
  EXPECT_EQ(Lines().size(), 2u);
  ExpectMessage("Delete", Answer::kYes);
  Click("Command2");
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Find<Grid>("MSFlexGrid1(0)").DataRows(), 1);
}

TEST_F(SpecialConstructionScreen, StoresALineCutToItsColumnsAndRefusesABoxThatHoldsNoNumber) {
  const QString description = QString(43, u'Α') + " " + QString(6, u'Β');
  const int long_one = AddProfile("K-7", "", 1, "1");
  SetRow("PROFIL", long_one, {{"Perigrafi", description}, {"seires", "1" + QString(39, '0')}});
  Open();
  const std::pair<const char*, const char*> boxes[] = {
      {"Text2", "«Deduction»"},
      {"Combo8", "«Pieces»"},
      {"Combo10(0)", "«Angle1»"},
      {"Combo10(1)", "«Angle2»"},
  };
  for (const auto& [box, name] : boxes) {
    const QString before = TextOf(box);
    Type(box, "x");
    ExpectMessage(name + QString(" needs a number"));
    Click("Command1");
    EXPECT_TRUE(Lines().empty()) << box;
    Type(box, before);
  }

  Choose("List1", "K-7 * " + description);
  Type("Combo8", "2,5");
  Click("Command1");
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].RawText("PerigraVa"), "K-7 * " + QString(43, u'Α'));  // 50, trimmed
  EXPECT_EQ(Lines()[0].Integer("Temaxia"), 2);  // whole, halves to even
}

// A line whose item the series no longer lists selects no candidate, so a change cannot give it
// another item.
TEST_F(SpecialConstructionScreen, ALineOfAnUnlistedItemSelectsNoCandidate) {
  Open();
  const int design = Find<ListBox>("List5").ItemData(0);
  const int line = AddRow("VareosYlika", {{"ArKataskevis", design},
                                          {"VaEidos", 0},
                                          {"EidosKata", 0},
                                          {"Etairia", kCompany},
                                          {"Seira", 1},
                                          {"IDitem", only_third},
                                          {"PerigraVa", "K-9 * Μόνο στη σειρά 3"},
                                          {"Temaxia", 1}});
  Choose("List5", 1);
  Choose("List5", 0);
  Choose("List1", 0);
  ClickCell("MSFlexGrid1(0)", 1, 2);
  EXPECT_EQ(TextOf("List1"), "");
  Click("Command8");
  EXPECT_EQ(StoredRow("VareosYlika", line).Integer("IDitem"), only_third);
}

TEST_F(SpecialConstructionScreen, KeepsEachDesignsBlockInPlaceAndTheSeriesSettingsWhole) {
  SetRow("VareosParam", (kCompany - 1) * 40 + 1,
         {{"GenParVar", "0010101" + QString(23, '@')},
          {"Ptext1", QString(40, '0') + "00000000" + "00"},
          {"PareToPix", Format(bead, "00000") + Format(999, "00000") + QString(40, '0')}});
  Open();
  EXPECT_EQ(TextOf("Combo2"), "1");
  Choose("List5", 1);
  EXPECT_EQ(TextOf("Combo2"), "2");
  EXPECT_EQ(Find<CheckBox>("Check1(1)").Value(), 1);
  EXPECT_TRUE(IsShown("Option2(2)"));
  EXPECT_FALSE(IsShown("Option2(1)"));

  Choose("List5", 3);
  EXPECT_EQ(Settings().RawText("GenParVar"), "0010101" + QString(23, '@'));  // not by the load
  Find<CheckBox>("Check1(0)").setFocus();
  Press(Qt::Key_Space);  // saved, by the keyboard too
  EXPECT_TRUE(IsShown("Option2(1)"));
  QString blocks = Settings().RawText("GenParVar");
  EXPECT_EQ(blocks, "0010101" + QString(23, '@') + "0030010" + QString(23, '@'));

  Choose("List5", 1);
  Click("Check2");
  EXPECT_EQ(TextOf("Text11(0)"), "1");  // an X of 0 shows as 1
  Type("Text5(0)", "-5");
  Type("Text7(0)", "12,5");  // leaving Text5 saved it
  EXPECT_EQ(Left(Settings().RawText("AfairYalosis1"), 5), "-05,0");
  Type("Text33(2)", "x");
  ExpectMessage("«Y, Τραπεζοειδής βιτρίνα» takes values from 0 to 9");
  Click("Command7");
  EXPECT_TRUE(IsShown("Frame6"));
  EXPECT_EQ(TextOf("Text33(2)"), "x");
  Type("Text33(2)", "");
  Click("Command7");
  EXPECT_FALSE(IsShown("Frame6"));

  const Record row = Settings();
  EXPECT_EQ(row.RawText("GenParVar"), blocks);
  EXPECT_EQ(row.RawText("AfairYalosis2"), "012,5" + QString("000,0").repeated(7));
  EXPECT_EQ(row.RawText("Ptext1"), QString("000,0").repeated(8) + "11111111" + "00");
  EXPECT_EQ(row.RawText("Ptext2"), QString("000,0").repeated(8) + "11111111" + "00");
  // The ranges' ends read as 0 from a text too short, and an unoffered bead becomes none.
  EXPECT_EQ(row.RawText("TzamiaEos"), QString(20, '0'));
  EXPECT_EQ(row.RawText("PareToPix"), Format(bead, "00000") + QString(45, '0'));
  EXPECT_EQ(row.Integer("num1"), 0);
}

// The bead angle is never shown: one that is none of the four is written back as it was read, not
// as the series shown before had it.
TEST_F(SpecialConstructionScreen, ABeadAngleOutOfTheFourIsKeptNotTakenFromTheSeriesBefore) {
  SetRow("VareosParam", (kCompany - 1) * 40 + 1, {{"num1", 2}});
  SetRow("VareosParam", (kCompany - 1) * 40 + 3, {{"num1", 7}});
  Open();
  Choose("Combo3(1)", 2);
  Click("Check1(0)");  // saves the third series' row
  EXPECT_EQ(Settings(3).Integer("num1"), 7);
  Choose("Combo3(1)", 0);
  Click("Check1(0)");
  EXPECT_EQ(Settings(1).Integer("num1"), 2);
}

TEST_F(SpecialConstructionScreen, ASeriesChosenWhileTheSettingsAreHiddenSavesAndShowsItsOwn) {
  const std::pair<const char*, QString> packed[] = {
      {"AfairYalosis1", "007,5" + QString("000,0").repeated(7)},
      {"AfairYalosis2", QString("001,0").repeated(8)},
      {"AfairPatouras", QString("002,0").repeated(8)},
      {"Ptext1", QString("003,0").repeated(8) + "23456789" + "00"},
      {"Ptext2", QString("004,0").repeated(8) + "98765432" + "00"},
      {"Ptext3", QString("005,0").repeated(8) + QString(10, '0')}};
  for (const auto& [column, text] : packed) {
    SetRow("VareosParam", (kCompany - 1) * 40 + 3, {{column, text}});
  }
  Open();
  Choose("Combo3(1)", 2);
  Click("Check1(0)");  // saves the third series' row, whose boxes have not been shown
  const Record row = Settings(3);
  for (const auto& [column, text] : packed) EXPECT_EQ(row.RawText(column), text) << column;
  // Shown after the first series' values have been in the boxes.
  Choose("Combo3(1)", 0);
  Click("Check1(0)");
  Choose("Combo3(1)", 2);
  Click("Check2");
  EXPECT_EQ(TextOf("Text5(0)"), "7,5");
  EXPECT_EQ(TextOf("Text11(1)"), "3");
  EXPECT_EQ(TextOf("Text33(1)"), "8");
  EXPECT_EQ(TextOf("Text22(7)"), "5");
}

// Only some boxes save as they are left, and the return button cancels nothing: what the others
// hold is written by the next save.
TEST_F(SpecialConstructionScreen, OnlySomeBoxesSaveOnLeavingAndTheReturnButtonCancelsNothing) {
  Open();
  Click("Check2");
  Type("Text9(0)", "3");
  Type("Text10(0)", "4");
  Click("Command6");
  EXPECT_NE(Left(Settings().RawText("AfairPatouras"), 5), "003,0");
  Click("Check2");
  Type("Text5(1)", "");  // an empty box is 0
  Type("Text5(0)", "2");
  Click("Command6");
  const Record row = Settings();
  EXPECT_EQ(row.RawText("AfairYalosis1"), "002,0" + QString("000,0").repeated(7));
  EXPECT_EQ(Left(row.RawText("AfairPatouras"), 5), "003,0");
  EXPECT_EQ(Left(row.RawText("Ptext1"), 5), "004,0");
}

TEST_F(SpecialConstructionScreen, RefusesABoxOnceWhenItIsLeftAndWritesNothing) {
  Open();
  Click("Check2");
  Click("Text6(0)");
  const QString before = Settings().RawText("Ptext2");
  Type("Text6(0)", "abc");
  ExpectMessage("needs a number");
  Type("Text6(1)", "5");
  Type("Text6(2)", "6");  // the same refusal is not repeated
  EXPECT_EQ(Settings().RawText("Ptext2"), before);
  Type("Text6(0)", "1000");
  ExpectMessage("from 0 to 999,9");
  Click("Command7");
  Type("Text6(0)", "7");
  Click("Command7");
  EXPECT_EQ(Left(Settings().RawText("Ptext2"), 15), "007,0005,0006,0");

  // After a design is chosen the same refusal is news again.
  Click("Check2");
  Type("Text5(0)", "abc");
  ExpectMessage("needs a number");
  Click("Command6");
  Click("Command6");
  Choose("List5", 1);
  Click("Check2");
  Type("Text5(0)", "abc");
  ExpectMessage("needs a number");
  Click("Command6");
}

// The focus moves out of the box to OK before OK acts, as a press of the mouse on it moves it, and
// the box saves on leaving; OK's own save follows. What is wrong with the box is said once.
TEST_F(SpecialConstructionScreen, OkAfterABoxThatHoldsNoNumberRefusesOnce) {
  Open();
  Click("Check2");
  Click("Command7");  // stores the row whole
  for (const char* box : {"Text5(0)", "Text6(3)", "Text7(7)"}) {
    Click("Check2");
    const Record before = Settings();
    Type(box, "abc");
    const size_t shown = dialogs.Shown().size();
    ExpectMessage("needs a number");
    Find<XPButton>("Command7").setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(dialogs.Shown().size(), shown + 1) << box;
    EXPECT_TRUE(IsShown("Frame6")) << box;
    for (const char* column : {"AfairYalosis1", "AfairYalosis2", "Ptext2"}) {
      EXPECT_EQ(Settings().RawText(column), before.RawText(column)) << box;
    }
    Type(box, "1");
    Click("Command7");
    EXPECT_FALSE(IsShown("Frame6")) << box;
  }
}

// A series without its row of settings shows the boxes' opening values, not those of the series
// shown before, and OK says that it has nothing to save them in.
TEST_F(SpecialConstructionScreen, ASeriesWithoutItsRowShowsTheOpeningValuesAndOkSaysSo) {
  const int first = (kCompany - 1) * 40 + 1;
  MainConnection().Delete(Query("VareosParam").Where("ID = ?", first + 1));
  SetRow("VareosParam", first,
         {{"GenParVar", "0000210" + QString(23, '@')},
          {"AfairYalosis1", QString("012,5").repeated(8)},
          {"Ptext1", QString("000,0").repeated(8) + "33333333" + "00"}});
  const Record before = Settings();
  Open();
  Click("Check2");
  EXPECT_EQ(TextOf("Text5(0)"), "12,5");
  EXPECT_EQ(TextOf("Text11(0)"), "3");
  Click("Command6");
  EXPECT_EQ(TextOf("Combo2"), "3");
  EXPECT_TRUE(Find<CheckBox>("Check1(0)").Ticked());

  Choose("Combo3(1)", 1);
  EXPECT_EQ(TextOf("Combo2"), "1");
  EXPECT_FALSE(Find<CheckBox>("Check1(0)").Ticked());
  Click("Check2");
  EXPECT_EQ(TextOf("Text5(0)"), "0");
  EXPECT_EQ(TextOf("Text11(0)"), "1");
  EXPECT_EQ(TextOf("Text22(7)"), "0");
  Type("Text5(0)", "7");
  ExpectMessage("This series has no row of settings");
  Click("Command7");
  EXPECT_TRUE(IsShown("Frame6"));
  EXPECT_FALSE(MainConnection().Find("VareosParam", first + 1));
  EXPECT_EQ(Settings().RawText("AfairYalosis1"), before.RawText("AfairYalosis1"));
  EXPECT_EQ(Settings().RawText("GenParVar"), before.RawText("GenParVar"));
  Click("Command6");
}

TEST_F(SpecialConstructionScreen, StoresAChosenPictureStretchedToTheSquareAsABitmap) {
  Open();
  const int id = Find<ListBox>("List5").SelectedData();
  EXPECT_FALSE(IsShown("Picture2"));
  dialogs.ExpectFileDialog("");
  Click("Image2");
  EXPECT_FALSE(FileExists(DesignPicture(id, 0)));

  QImage wide(400, 40, QImage::Format_RGB32);
  wide.fill(Qt::red);
  const QString chosen = suite.Root() + "/wide.jpg";
  ASSERT_TRUE(wide.save(chosen, "JPG"));
  dialogs.ExpectFileDialog(chosen);
  Click("Image4");
  EXPECT_TRUE(IsShown("Picture3"));
  QImageReader stored(DesignPicture(id, 1));
  EXPECT_EQ(stored.format(), "bmp");
  EXPECT_EQ(stored.size(), QSize(145, 145));
  EXPECT_EQ(QFileInfo(DesignPicture(id, 1)).fileName(), "SQ" + Format(id, "000000") + ".BMP");

  // Another design without pictures still offers the empty second square.
  Choose("List5", 1);
  EXPECT_FALSE(IsShown("Picture3"));
  dialogs.ExpectFileDialog("");
  Click("Image4");
  // A new choice replaces the stored picture without a question.
  Choose("List5", 0);
  QImage tall(20, 300, QImage::Format_RGB32);
  tall.fill(Qt::blue);
  const QString replacing = suite.Root() + "/tall.bmp";
  ASSERT_TRUE(tall.save(replacing, "BMP"));
  dialogs.ExpectFileDialog(replacing);
  Click("Picture3");
  const QImage replaced = LoadPicture(DesignPicture(id, 1), {145, 145}).toImage();
  EXPECT_EQ(replaced.size(), QSize(145, 145));
  EXPECT_EQ(replaced.pixelColor(72, 72), QColor(Qt::blue));

  WriteFile(DesignPicture(id, 0), "no picture");
  Choose("List5", 1);
  Choose("List5", 0);
  EXPECT_FALSE(IsShown("Picture2"));  // the empty square, which still takes a click
  EXPECT_TRUE(IsShown("Image2"));
}

TEST_F(SpecialConstructionScreen, StoresALargePhotographAndRefusesAPictureTooLargeToOpen) {
  Open();
  const int id = Find<ListBox>("List5").SelectedData();
  // Whole, it would take 144 MB, more than a picture may.
  dialogs.ExpectFileDialog(
      DrawPicture({"-size", "6000x6000", "xc:red"}, suite.Root() + "/photograph.jpg"));
  Click("Image2");
  const QImage stored(DesignPicture(id, 0), "BMP");
  EXPECT_EQ(stored.size(), QSize(145, 145));
  EXPECT_GT(stored.pixelColor(72, 72).red(), 240);
  EXPECT_LT(stored.pixelColor(72, 72).blue(), 16);
  EXPECT_TRUE(IsShown("Picture2"));

  // A bitmap cannot be read at a smaller size.
  const QString scan = DrawPicture({"-size", "6000x6000", "xc:blue", "-type", "truecolor"},
                                   suite.Root() + "/scan.bmp", "bmp3");
  dialogs.ExpectFileDialog(scan);
  ExpectMessage(scan + " is too large to open: 6000 x 6000 pixels.");
  Click("Image4");
  EXPECT_FALSE(FileExists(DesignPicture(id, 1)));
  EXPECT_FALSE(IsShown("Picture3"));
}

TEST_F(SpecialConstructionScreen, StoresAnOrdinaryPictureExactlyAsItAlwaysHas) {
  Open();
  const int id = Find<ListBox>("List5").SelectedData();
  const auto as_stored_before = [](const QString& file) {
    QImageReader whole(file);
    whole.setDecideFormatFromContent(true);
    const QImage square = QPixmap::fromImage(whole.read())
                              .toImage()
                              .scaled(145, 145, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QBuffer bitmap;
    square.save(&bitmap, "BMP");
    return bitmap.data();
  };
  const QString root = suite.Root();
  const std::vector<std::pair<QStringList, QString>> pictures = {
      {{"-size", "6000x4000", "gradient:red-blue"}, root + "/wide.jpg"},
      {{"-size", "1200x1600", "gradient:white-black", "-colorspace", "Gray"}, root + "/grey.jpg"},
      {{"-seed", "7", "-size", "300x200", "plasma:", "-type", "palette"}, root + "/palette.bmp"},
      {{"-seed", "7", "-size", "100x300", "plasma:", "-type", "truecolor"}, root + "/colour.bmp"},
  };
  for (const auto& [drawing, file] : pictures) {
    SCOPED_TRACE(file.toStdString());
    DrawPicture(drawing, file, file.endsWith(".bmp") ? "bmp3" : "");
    dialogs.ExpectFileDialog(file);
    Click(FileExists(DesignPicture(id, 0)) ? "Picture2" : "Image2");
    EXPECT_EQ(ReadFile(DesignPicture(id, 0)), as_stored_before(file));
  }
}

// The accessory panel is never shown, but its lines are kept as the suite's other programs expect.
TEST_F(SpecialConstructionScreen, KeepsTheHiddenAccessoryLinesOfTheDesign) {
  const int gasket = AddRow("DIAFORA", {{"Kodikos", "LP"}, {"Eidos", 1}, {"IDProm", kCompany}});
  const int cap = AddRow(
      "DIAFORA", {{"Kodikos", "TM"}, {"Perigrafi", "Τάπα"}, {"Eidos", 4}, {"IDProm", kCompany}});
  Open();
  Form48& screen = *Loaded<Form48>();
  AccessoryLines& lines = screen.HiddenAccessoryLines();
  ASSERT_EQ(lines.Combo6.size(), 20u);
  EXPECT_EQ(lines.Combo6[14].text, "Bides Mixanismou");
  EXPECT_EQ(lines.List2.size(), 1u);  // the gaskets of the first company
  lines.candidate = 0;
  lines.Combo7 = 2;
  lines.Text3 = "5";
  lines.Combo9 = "3";
  lines.Save(screen.DesignId(), true);
  lines.ChooseCategory(19);  // all of them, which names no category to store
  EXPECT_EQ(lines.List2.size(), 2u);
  lines.candidate = 1;
  lines.Save(screen.DesignId(), true);
  EXPECT_EQ(Lines().size(), 1u);
  lines.ChooseCategory(3);  // caps take no base
  EXPECT_FALSE(lines.Frame4);
  lines.candidate = 0;
  lines.Save(screen.DesignId(), true);

  const std::vector<Record> stored = Lines();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].Integer("IDitem"), gasket);
  EXPECT_EQ(stored[0].Integer("VaEidos"), 1);
  EXPECT_EQ(stored[0].Integer("Vasi"), 2);
  EXPECT_EQ(stored[0].Number("Afairesi"), 5);
  EXPECT_EQ(stored[0].Integer("Temaxia"), 3);
  EXPECT_EQ(stored[0].Integer("Seira"), 0);
  EXPECT_EQ(stored[1].Integer("IDitem"), cap);
  EXPECT_EQ(stored[1].RawText("PerigraVa"), "TM * Τάπα");
  EXPECT_EQ(stored[1].Integer("Vasi"), 99);
  EXPECT_EQ(stored[1].Number("Afairesi"), 9999);
  ASSERT_EQ(lines.MSFlexGrid2[0].size(), 2u);
  EXPECT_EQ(lines.MSFlexGrid2[0][1].value(3), "");  // no base shown

  // Another series shows the same accessory lines, which belong to the design alone.
  Choose("Combo3(1)", 2);
  EXPECT_EQ(lines.MSFlexGrid2[0].size(), 2u);
}

TEST_F(SpecialConstructionScreen, WithoutACompanyOrADesignOpensEmptyAndWritesNothing) {
  SetRow(CompanyTable(CatalogueKind::kProfiles), kCompany, {{"Enable", false}});
  Open();
  EXPECT_THAT(Entries("Combo3(0)"), testing::IsEmpty());
  EXPECT_THAT(Entries("List1"), testing::IsEmpty());
  Click("Command1");
  Click("Check2");
  Type("Text5(0)", "5");
  Click("Command7");
  Click("ReturnB");
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(MainConnection().Count(Query("VareosParam").Where("AfairYalosis1 is not null")), 0);

  SetRow(CompanyTable(CatalogueKind::kProfiles), kCompany, {{"Enable", true}});
  Drawings().RunScript("delete from Kufomata");
  Open();
  EXPECT_THAT(Entries("List5"), testing::IsEmpty());
  Click("Command1");
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace lumivar::test
