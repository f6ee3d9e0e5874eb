#include "louvred_shutters/hinges_screen.h"

#include "core/rates.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 3;
constexpr char kTable[] = "Pantz_Maskoula";

/// Seven lampas names of 30 characters, padded with "@"; an empty one is an unnamed slot.
QString LampasNames(const QStringList& names) {
  QString packed;
  for (int slot = 0; slot < 7; ++slot) packed += names.value(slot).leftJustified(30, '@');
  return packed;
}

class LouvreHingesScreen : public ScreenTest {
 protected:
  LouvreHingesScreen() {
    const auto company = [](int id, const QString& name, const Value& kinds, bool enabled = true) {
      SetRow("M_Etairies", id, {{"onoma", name}, {"Enable", enabled}, {"Kolisi1", kinds}});
    };
    company(1, "Two flags", "10");  // reads as every kind
    company(2, "No hinges", "101");
    company(kCompany, "Hinges", "010");
    company(4, "Switched off", "111", false);
    company(5, "", "111");
    company(6, "Never set", Value());
    SetRow("M_Etairies", kCompany, {{"AddText1", LampasNames({"Single", "", "Double"})}});
  }

  static int AddHinge(const QString& name, const Fields& more = {}) {
    Fields fields = {{"Etairia", kCompany}, {"onoma", name}, {"Kodikos", "C-" + name}};
    fields.insert(fields.end(), more.begin(), more.end());
    return AddRow(kTable, fields);
  }
  static void Open() {
    OpenFromMenu(MenuButton::kLouvreHinges);
    Choose("Combo1(0)", "Hinges");
  }
  static QStringList Listed() { return ColumnTexts("MSFlexGrid1", 1); }
  static QString Stored(int id, const char* column) {
    return StoredRow(kTable, id).RawText(column);
  }
};

TEST_F(LouvreHingesScreen, AnEmptiedNumberBoxKeepsWhatIsStoredAndLettersAreRefused) {
  const int id = AddHinge("Hinge");
  Open();
  ExpectNumberBoxCases(
      dialogs, kTable, id,
      {{"Text1(3)", "Axia", 1.5, "", 1.5},
       {"Text1(6)", "Axia2", 2.5, "", 2.5},
       {"Text1(9)", "Axia3", 3.5, "", 3.5},
       {"Text2", "SynTemPorta", 4, "", 4},
       {"Text2", "SynTemPorta", 4, "x", {}},
       {"Text1(3)", "Axia", 1.5, "x", {}},
       {"Text2", "SynTemPorta", 4, "6", 6}},
      [] {
        Click("Command1");
        Type("Text1(0)", "Changed");
      },
      [] {
        Click("Command6");  // Apply
        Click("Command5");
      });
}

TEST_F(LouvreHingesScreen, ListsTheCompaniesThatSupplyHingesAndNamesTheirLampasTypes) {
  OpenFromMenu(MenuButton::kLouvreHinges);
  EXPECT_THAT(Entries("Combo1(0)"), ElementsAre("Two flags", "Hinges", "Never set"));
  EXPECT_THAT(Entries("Combo1(1)"), ElementsAre("Any"));
  EXPECT_THAT(Entries("Combo1(2)"), ElementsAre("Any", "Window", "Balcony door"));
  EXPECT_THAT(Entries("Combo1(3)"), ElementsAre("Any", "Normal", "Flush"));
  Choose("Combo1(0)", "Hinges");
  EXPECT_THAT(Entries("Combo1(1)"), ElementsAre("Any", "Single", "Double"));
  const Grid& grid = Find<Grid>("MSFlexGrid1");
  EXPECT_NEAR(grid.ColWidth(1), 7000, 15);  // to the pixel
  EXPECT_FALSE(grid.Style(0, 6).picture.isNull());
  EXPECT_FALSE(Find<ImageBox>("Image1(0)").Picture().isNull());

  AddHinge("A");
  Choose("Combo1(2)", "Window");
  Choose("Combo1(2)", "Any");
  Click("Command1");
  EXPECT_EQ(TextOf("Check1(1)"), "Double");
  EXPECT_EQ(TextOf("Check1(2)"), "");
  EXPECT_EQ(TextOf("Check2(1)"), "Balcony door");
  EXPECT_EQ(TextOf("Check3(0)"), "Normal");
}

TEST_F(LouvreHingesScreen, FiltersByLampasTypeHeightAndSeating) {
  AddHinge("All types", {{"LAMPAS", "1"}, {"ParathiroOK", true}});
  AddHinge("Second only", {{"LAMPAS", "0100000"}, {"PortaOK", true}, {"ProsopoOK", true}});
  AddHinge("Short", {{"LAMPAS", "01"}, {"ParathiroOK", true}, {"PatimaOK", true}});
  Open();
  EXPECT_THAT(Listed(), ElementsAre("All types", "Second only", "Short"));
  Choose("Combo1(1)", "Double");
  EXPECT_THAT(Listed(), ElementsAre("All types", "Second only", "Short"));
  Choose("Combo1(1)", "Single");
  EXPECT_THAT(Listed(), ElementsAre("All types"));

  // Another filter starts the lampas types afresh, and lists by them so.
  Choose("Combo1(2)", "Window");
  EXPECT_EQ(TextOf("Combo1(1)"), "Any");
  EXPECT_THAT(Listed(), ElementsAre("All types", "Short"));
  Choose("Combo1(3)", "Normal");
  EXPECT_THAT(Listed(), ElementsAre("Short"));
  Choose("Combo1(2)", "Balcony door");
  Choose("Combo1(3)", "Flush");
  EXPECT_THAT(Listed(), ElementsAre("Second only"));
}

TEST_F(LouvreHingesScreen, SavesEveryFieldOfTheHingeThatItOpened) {
  const int id = AddHinge("Corner", {{"LAMPAS", "0010000"}, {"Text01", "0102"}, {"PortaOK", true}});
  AddHinge("Other", {{"PortaOK", true}});
  Open();
  Choose("Combo1(2)", "Balcony door");
  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(6)"), "0");  // a price that was never set
  EXPECT_EQ(TextOf("Text4(0)"), "0");  // too short to hold the values
  EXPECT_EQ(Find<CheckBox>("Check1(0)").Value(), 0);
  EXPECT_EQ(Find<CheckBox>("Check1(2)").Value(), 1);
  EXPECT_EQ(Find<CheckBox>("Check1(6)").Value(), 0);

  Type("Text1(4)", "C2");
  Type("Text1(5)", "S2");
  Type("Text1(6)", "2.5");
  Type("Text1(7)", "C3");
  Type("Text1(9)", "3,75");
  Type("Text2", "4");
  Type("Text4(0)", "7");
  Type("Text4(4)", "99");
  Type("Text3(2)", "12");
  Click("Check1(0)");
  Click("Check2(0)");
  Click("Check2(1)");  // it leaves the balcony doors' list
  Click("Check3(1)");
  Click("Command6");
  EXPECT_THAT(Listed(), ElementsAre("Other"));
  EXPECT_EQ(Stored(id, "Kodikos2"), "C2");
  EXPECT_EQ(Stored(id, "Store2"), "S2");
  EXPECT_EQ(StoredRow(kTable, id).Number("Axia2"), 2.5);
  EXPECT_EQ(Stored(id, "Kodikos3"), "C3");
  EXPECT_EQ(StoredRow(kTable, id).Number("Axia3"), 3.75);
  EXPECT_EQ(StoredRow(kTable, id).Integer("SynTemPorta"), 4);
  EXPECT_EQ(Stored(id, "Text01"), "0700000099");
  EXPECT_EQ(Stored(id, "Domika"), "000000012000000");
  EXPECT_EQ(Stored(id, "LAMPAS"), "1010000");
  EXPECT_EQ(StoredRow(kTable, id).Integer("ParathiroOK"), 1);
  EXPECT_EQ(StoredRow(kTable, id).Integer("PortaOK"), 0);
  EXPECT_EQ(StoredRow(kTable, id).Integer("ProsopoOK"), 1);

  // Still the same hinge, although the grid no longer shows it.
  Type("Text1(0)", "Corner, renamed");
  Click("Command2");
  EXPECT_EQ(Stored(id, "onoma"), "Corner, renamed");
  EXPECT_EQ(StoredRow(kTable, id + 1).Text("onoma"), "Other");
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").CurrentRow(), 1);
}

TEST_F(LouvreHingesScreen, ANewHingeTakesOverWhatTheHingeShownBeforeSuits) {
  AddHinge("Shown", {{"Kodikos2", "B-2"},
                     {"Axia2", 4.5},
                     {"SynTemPorta", 3},
                     {"Text01", "0102030405"},
                     {"LAMPAS", "0100000"},
                     {"PortaOK", true},
                     {"Domika", "001001001001001"},
                     {"Nomisma", 2}});
  SetRow("NOMISMATA", 2, {{"Symbolo", "$"}});
  LoadRateTables();
  Open();
  Click("Command1");
  Click("Command5");
  Click("Command3");
  EXPECT_EQ(TextOf("Text1(1)"), "");
  EXPECT_EQ(TextOf("Text1(3)"), "0");
  EXPECT_EQ(TextOf("Text3(0)"), "0");
  EXPECT_EQ(TextOf("Combo2(0)"), "€");
  EXPECT_EQ(TextOf("Text1(4)"), "B-2");
  EXPECT_EQ(TextOf("Text2"), "3");
  EXPECT_EQ(TextOf("Text4(4)"), "5");
  EXPECT_EQ(Find<CheckBox>("Check1(1)").Value(), 1);
  EXPECT_EQ(Find<CheckBox>("Check2(1)").Value(), 1);

  Type("Text1(0)", "New");
  Type("Text1(1)", "N-1");
  Click("Command2");
  const int added = MainConnection().First(Query(kTable).Where("Kodikos = ?", "N-1"))->Id();
  EXPECT_EQ(Stored(added, "Kodikos2"), "B-2");
  EXPECT_EQ(Stored(added, "Text01"), "0102030405");
  EXPECT_EQ(Stored(added, "LAMPAS"), "0100000");
  EXPECT_EQ(StoredRow(kTable, added).Integer("Etairia"), kCompany);
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").CurrentRow(), 2);
}

TEST_F(LouvreHingesScreen, ShowsWhatAHingeLeavesUnsetAsNone) {
  AddHinge("Unset", {{"Axia", Value()},
                     {"Axia2", Value()},
                     {"Axia3", Value()},
                     {"SynTemPorta", Value()},
                     {"LAMPAS", "01"}});
  AddHinge(
      "Set",
      {{"Axia", 1.5}, {"Axia2", 2.5}, {"Axia3", 3.5}, {"SynTemPorta", 4}, {"LAMPAS", "1111111"}});
  Open();
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(9)"), "3,5");
  Click("ve(0)");
  EXPECT_EQ(TextOf("Text1(0)"), "Unset");
  for (const char* box : {"Text1(3)", "Text1(6)", "Text1(9)", "Text2"}) {
    EXPECT_EQ(TextOf(box), "0") << box;
  }
  // A short mask has none of the types past its end.
  std::vector<int> ticks;
  for (int type = 0; type < 7; ++type) {
    ticks.push_back(Find<CheckBox>(QString("Check1(%1)").arg(type)).Value());
  }
  EXPECT_EQ(ticks, std::vector<int>({0, 1, 0, 0, 0, 0, 0}));
}

TEST_F(LouvreHingesScreen, ANewHingeThatTheFilterLeavesOutIsStoredButNotListed) {
  AddHinge("Door", {{"PortaOK", true}});
  AddHinge("Other door", {{"PortaOK", true}});
  Open();
  Choose("Combo1(2)", "Balcony door");
  Click("Command3");
  Type("Text1(0)", "Window only");
  Type("Text1(1)", "W-1");
  EXPECT_EQ(Find<CheckBox>("Check2(1)").Value(), 0);  // no hinge was shown before
  Click("Command2");
  EXPECT_TRUE(MainConnection().First(Query(kTable).Where("Kodikos = ?", "W-1")));
  EXPECT_THAT(Listed(), ElementsAre("Door", "Other door"));
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").CurrentRow(), 2);
}

TEST_F(LouvreHingesScreen, RefusesWhatDoesNotFitAndWritesNothing) {
  const int id = AddHinge("Hinge", {{"Text01", "0102030405"}});
  Open();
  Click("Command1");
  const std::tuple<const char*, const char*, const char*> refused[] = {
      {"Text1(6)", "x", "«Price, row 2»"},
      {"Text1(9)", "1e39", "«Price, row 3»"},
      {"Text2", "ab", "«+ temaxia»"},
      {"Text4(2)", "-5", "«+ temaxia 3»"},
  };
  for (const auto& [box, text, message] : refused) {
    const QString kept = TextOf(box);
    Type("Text1(0)", "Changed");
    Type(box, text);
    ExpectMessage(message);
    Click("Command2");
    EXPECT_TRUE(IsShown("Frame1")) << box;
    EXPECT_EQ(Stored(id, "onoma"), "Hinge") << box;
    Type(box, kept);
  }
  Type("Text4(1)", "ab");  // has always stored 0
  Click("Command2");
  EXPECT_EQ(Stored(id, "Text01"), "0100030405");
  EXPECT_EQ(Stored(id, "LAMPAS"), "1111111");
}

TEST_F(LouvreHingesScreen, ActsOnTheRowThatTheKeyboardChose) {
  AddHinge("First");
  const int second = AddHinge("Second");
  AddHinge("Third");
  Open();
  ClickCell("MSFlexGrid1", 3, 1);
  Press(Qt::Key_Up);
  ExpectMessage("Delete the selected accessory?", Answer::kYes);
  Click("Command4");
  EXPECT_FALSE(MainConnection().Find(kTable, second));
  EXPECT_THAT(Listed(), ElementsAre("First", "Third"));
  Click("Command1");
  Click("ve(0)");
  EXPECT_EQ(TextOf("Text1(0)"), "First");
  Click("ve(0)");
  EXPECT_EQ(TextOf("Text1(0)"), "First");
}

TEST_F(LouvreHingesScreen, LeavesTheCellOfAMissingPictogramEmpty) {
  ASSERT_TRUE(QFile::remove(DataFolder() + "/ppic/Micro2/ptz3.BMP"));
  Open();
  const Grid& grid = Find<Grid>("MSFlexGrid1");
  EXPECT_TRUE(grid.Style(0, 4).picture.isNull());
  EXPECT_FALSE(grid.Style(0, 5).picture.isNull());
  Click("Command3");
  EXPECT_TRUE(Find<ImageBox>("Image1(2)").Picture().isNull());
}

TEST_F(LouvreHingesScreen, GivesTheCodesOfTheCompanysHingesForTheCodeList) {
  const int coded = AddHinge("Coded");
  AddHinge("Uncoded", {{"Kodikos", " "}});
  AddRow(kTable, {{"Etairia", 1}, {"onoma", "Elsewhere"}, {"Kodikos", "E-1"}});
  Open();
  const auto codes = dynamic_cast<const Form34&>(FrontScreen()).LoadHingeCodes();
  EXPECT_THAT(codes, ElementsAre(std::pair<QString, int>("C-Coded", coded)));
}

TEST_F(LouvreHingesScreen, DoesNothingWithoutACompany) {
  for (const int company : {1, kCompany, 6}) SetRow("M_Etairies", company, {{"Enable", false}});
  OpenFromMenu(MenuButton::kLouvreHinges);
  Click("Command3");
  EXPECT_FALSE(IsShown("Frame1"));
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 0);
}

}  // namespace
}  // namespace lumivar::test
