/*
 * Drives the shutter box editor through its widgets and checks what it lists, shows and writes to
 * R_Koutia. The fixture stores one company with series and one without. Tests add their boxes
 * first, then open the screen and pick a series in Combo3, which decides the boxes that List1
 * offers. Edits go in through Type, Choose and Click, Command3 saves them, and StoredRow reads the
 * row back to show what was really written.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 2;
constexpr char kTable[] = "R_Koutia";

class ShutterBoxesScreen : public ScreenTest {
 protected:
  // The empty third record keeps its slot, so "Four" is the fourth series and a box belongs to it
  // when the fourth character of its seires is 1, as in "0001" followed by zeros.
  ShutterBoxesScreen() {
    SeriesRecord retired = ActiveSeries("Four");  // named, so offered all the same
    retired.active = false;
    AddCompany(CatalogueKind::kRollingShutters, kCompany, "Shade",
               {ActiveSeries("One"), ActiveSeries("Two"), {}, retired});
    AddCompany(CatalogueKind::kRollingShutters, 3, "No series");
  }
  // Returns the ID of the new row, which the tests need to read the box back. The series goes in
  // as a Value so that a test can also store null.
  static int AddBox(const QString& name, const Value& series, const Fields& more = {}) {
    Fields fields = {{"Etairia", kCompany}, {"Perigrafi", name}, {"seires", series}};
    fields.insert(fields.end(), more.begin(), more.end());
    return AddRow(kTable, fields);
  }
  // The kind and the series together decide which combo offers a profile: here kind 1 turns up in
  // Combo1(0) and kind 7 in Combo1(6). An empty series text does not keep a profile from being
  // offered.
  static int AddProfile(int kind, const QString& code, const QString& series) {
    return AddRow("PROFIL", {{"Katigoria", 1},
                             {"EidosProfil", kind},
                             {"Etairia", kCompany},
                             {"Kodikos", code},
                             {"seires", series}});
  }
  static void Open(const QString& series) {
    OpenFromMenu(MenuButton::kShutterBoxes);
    Choose("Combo3", series);
  }
};

// With series Two chosen, a box is listed when its second character is 1, when it has no 1 at all,
// or when its text is too short to have a second character. "Of one" drops out because its only 1
// stands first, and the last box is missing from the list, having neither name nor series.
TEST_F(ShutterBoxesScreen, ListsTheBoxesOfTheSeriesAndShowsTheFirst) {
  AddBox("Of two", "01000000000000000000", {{"Vathos", 165}, {"Ypsos", 2.5}});
  AddBox("Of none", QString(20, '0'));
  AddBox("Short", "1");
  AddBox("Of one", "10000000000000000000");
  AddBox("", Value());
  Open("Two");
  EXPECT_EQ(FrontScreen().Caption(), "Koutia");  // shown as written, in either language
  EXPECT_THAT(Entries("Combo3"), ElementsAre("One", "Two", "Four"));
  EXPECT_THAT(Entries("List1"), ElementsAre("Of two", "Of none", "Short"));
  EXPECT_EQ(TextOf("Text1(0)"), "Of two");
  EXPECT_EQ(TextOf("Text1(2)"), "0");  // an Ur above 9
  EXPECT_EQ(TextOf("Text1(1)"), "2,5");
  EXPECT_EQ(TextOf("Text1(3)"), "0");
  Choose("List1", "Of none");
  // The box is listed, yet none of its series is ticked, so being listed does not mean belonging
  // to the series.
  EXPECT_EQ(Find<ListBox>("List2").TickedData(), std::vector<int>());
  EXPECT_FALSE(IsShown("Frame6"));
  DoubleClickAt(FindWidget("Image1"), {5, 5});
  EXPECT_TRUE(IsShown("Frame6"));
}

TEST_F(ShutterBoxesScreen, SavesTheBoxForTheSeriesShownAloneAndKeepsItsConnectionProfile) {
  const int top = AddProfile(1, "TOP", "01000000000000000000");
  const int plate = AddProfile(7, "PLATE", "");
  // This profile belongs to series One, so under series Two the box refers to something that its
  // combo does not offer.
  const int not_offered = AddProfile(1, "ONE", "10000000000000000000");
  const int id =
      AddBox("Box", "01010000000000000000",
             {{"PPanoID", top}, {"PKatoID", not_offered}, {"PSyndesiID", 4321}, {"Vathos", 9}});
  Open("Two");
  EXPECT_EQ(TextOf("Text1(2)"), "9");
  EXPECT_EQ(TextOf("Combo1(0)"), "TOP");
  // A profile that is not offered shows as "-", and saving then writes 0 over its ID. The
  // connection profile 4321 is treated differently: it shows as empty text and is stored again
  // unchanged.
  EXPECT_EQ(TextOf("Combo1(1)"), "-");
  EXPECT_EQ(TextOf("Combo1(5)"), "");
  // The data of a ticked entry is the series number counted from 1, so "0101" followed by zeros
  // gives 2 and 4.
  EXPECT_EQ(Find<ListBox>("List2").TickedData(), std::vector<int>({2, 4}));
  Choose("Combo1(6)", "PLATE");
  Type("Text1(0)", "Box, renamed");
  Type("Text1(3)", "24.5");
  Click("Option1(1)");
  Click("Option2(1)");
  Click("Command3");
  const Record saved = StoredRow(kTable, id);
  // Saving writes the shown series alone, so the tick for series 4 is lost and only the second
  // character stays 1.
  EXPECT_EQ(saved.RawText("seires"), "01000000000000000000");
  EXPECT_EQ(saved.Integer("PKatoID"), 0);
  EXPECT_EQ(saved.Integer("PSyndesiID"), 4321);
  EXPECT_EQ(saved.Integer("PromID"), plate);
  EXPECT_EQ(saved.Number("MaxYpsos"), 24.5);
  EXPECT_EQ(saved.Integer("Epika"), 0);
  EXPECT_EQ(saved.Integer("PVC_ALU"), 0);
  EXPECT_EQ(TextOf("List1"), "Box, renamed");
  EXPECT_EQ(Find<ListBox>("List2").TickedData(), std::vector<int>({2}));

  Type("Text1(1)", "abc");
  ExpectMessage("«Height»");
  Click("Command3");
  EXPECT_EQ(StoredRow(kTable, id).RawText("Perigrafi"), "Box, renamed");
}

TEST_F(ShutterBoxesScreen, RefusesAnEmptyNumberBoxAndWritesNothingOfTheBox) {
  const int id =
      AddBox("Box", "01000000000000000000", {{"Ypsos", 2.5}, {"Vathos", 2}, {"MaxYpsos", 24.5}});
  AddBox("Other", "01000000000000000000");
  Open("Two");
  // Each case gives the box, its column, the stored number, the typed text and the number expected
  // after saving. Empty braces stand for a refusal that leaves the stored number; the last case
  // shows that 30 gets through.
  ExpectNumberBoxCases(
      dialogs, kTable, id,
      {{"Text1(1)", "Ypsos", 2.5, "", {}},
       {"Text1(2)", "Vathos", 2, "", {}},
       {"Text1(3)", "MaxYpsos", 24.5, "", {}},
       {"Text1(2)", "Vathos", 2, "x", {}},
       {"Text1(3)", "MaxYpsos", 24.5, "30", 30}},
      [] {
        // Going to the other box and back drops the text left by the case before. The name is
        // typed again so that a refused save that still wrote part of the box would show.
        Choose("List1", "Other");
        Choose("List1", "Box");
        Type("Text1(0)", "Box, renamed");
      },
      [] { Click("Command3"); });
}

TEST_F(ShutterBoxesScreen, ANewBoxIsListedUnderEverySeriesUntilItIsSaved) {
  AddBox("First", "00010000000000000000");
  Open("Four");
  ExpectMessage("Add new", Answer::kYes);
  Click("Command1");
  EXPECT_THAT(Entries("List1"), ElementsAre("First", "RollBox_02"));
  EXPECT_EQ(TextOf("List1"), "RollBox_02");
  EXPECT_TRUE(Find<OptionButton>("Option1(0)").Value());
  Choose("Combo3", "One");
  // "First" belongs to series Four and disappears here, while the unsaved new box stays listed.
  EXPECT_THAT(Entries("List1"), ElementsAre("RollBox_02"));

  ExpectMessage("Delete the selected box?", Answer::kYes);
  Click("Command2");
  EXPECT_THAT(Entries("List1"), ElementsAre());
  // The editor is covered once the chosen series lists no box, although "First" is still stored
  // under series Four.
  EXPECT_TRUE(IsShown("Frame2"));
}

TEST_F(ShutterBoxesScreen, ACompanyWithoutSeriesListsNoBoxAndAddsNone) {
  const int id = AddBox("Box", "01000000000000000000");
  Open("Two");
  Choose("Combo2", "No series");
  EXPECT_THAT(Entries("List1"), ElementsAre());
  EXPECT_TRUE(IsShown("Frame2"));
  EXPECT_FALSE(IsShown("Text1(0)"));
  Click("Command1");
  Click("Command3");  // the box shown before stays where it was
  Click("Command2");
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 1);
  EXPECT_EQ(StoredRow(kTable, id).Integer("Etairia"), kCompany);
  EXPECT_EQ(StoredRow(kTable, id).RawText("seires"), "01000000000000000000");
}

TEST_F(ShutterBoxesScreen, CoversTheEditorWithoutACompany) {
  // Storing both companies again with an empty name takes them out of Combo2.
  for (const int company : {kCompany, 3}) AddCompany(CatalogueKind::kRollingShutters, company, "");
  OpenFromMenu(MenuButton::kShutterBoxes);
  EXPECT_THAT(Entries("Combo2"), ElementsAre());
  EXPECT_TRUE(IsShown("Frame2"));
  EXPECT_FALSE(IsShown("Text1(0)"));
  Click("Command1");
  Click("Command3");
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 0);
}

TEST_F(ShutterBoxesScreen, ShowsNoneOfTheBoxBeforeWhereABoxHoldsNoNumber) {
  AddBox("Measured", "", {{"Ypsos", 185}, {"Vathos", 2.5}, {"MaxYpsos", 2600}});
  AddBox("Unmeasured", "", {{"Ypsos", Value()}, {"Vathos", Value()}, {"MaxYpsos", Value()}});
  Open("One");
  // Makes sure that the first box really put its numbers on the screen; otherwise the zeros below
  // would not prove that they were replaced.
  EXPECT_EQ(TextOf("Text1(2)"), "2,5");
  Choose("List1", "Unmeasured");
  for (const char* box : {"Text1(1)", "Text1(2)", "Text1(3)"}) EXPECT_EQ(TextOf(box), "0") << box;
}

}  // namespace
}  // namespace lumivar::test
