/*
 * Drives the net constructions screen, where one row of SITES holds the fields of one series of
 * one company. The tests write that row or the candidate rows, choose the series in Combo1(1) to
 * load them, change controls on the pages and save with Command3. Several tests walk the NetFields
 * table, which ties a column to its control, kind and page, so a field added there is tested as
 * well. A row changed behind an open screen shows after another choice of series, which is why
 * tests go to a neighbouring series and back.
 */
#include <QTabBar>

#include "nets/construction_fields.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 3;
constexpr int kSeries = 5;
constexpr int kRow = 45;  // (3 - 1) * 20 + 5

// One flag for each series, counted from 1: Mask(5) is "00001" followed by zeros up to kNetSeries
// characters.
QString Mask(int series) { return QString(kNetSeries, '0').replace(series - 1, 1, "1"); }

class ConstructionScreen : public ScreenTest {
 protected:
  // Builds company 3 with series 1 to 5 and fills candidates_. The profiles carry the mask of
  // series 5 alone; meshes and axles have no mask and belong to the company as a whole.
  ConstructionScreen() {
    std::vector<SeriesRecord> series;
    for (int number = 1; number <= kSeries; ++number) {
      series.push_back(ActiveSeries("Σειρά " + NumberText(number)));
    }
    AddCompany(CatalogueKind::kNets, kCompany, "Δίχτυ", series);
    // Two candidates of every source, so that a choice can move from one to the other.
    for (int kind = 1; kind <= 10; ++kind) {
      // The cast relies on the values 1 to 10 of NetSource being the EidosProfil numbers of the
      // profiles; renumbering the enum would file the candidates under the wrong source.
      for (int copy = 0; copy < 2; ++copy) {
        candidates_[static_cast<NetSource>(kind)].push_back(
            AddProfile(kind, QString("P%1-%2").arg(kind).arg(copy), Mask(kSeries)));
      }
    }
    for (const auto& [source, eidos] : {std::pair{NetSource::kMeshes, 1}, {NetSource::kAxles, 2}}) {
      for (int copy = 0; copy < 2; ++copy) {
        candidates_[source].push_back(
            AddRow("SitesX", {{"Etairia", kCompany},
                              {"Eidos", eidos},
                              {"Kodikos", QString("M%1-%2").arg(eidos).arg(copy)}}));
      }
    }
  }

  static int AddProfile(int kind, const QString& code, const QString& mask) {
    return AddRow("PROFIL", {{"Katigoria", 2},
                             {"EidosProfil", kind},
                             {"Etairia", kCompany},
                             {"Kodikos", code},
                             {"seires", mask}});
  }

  // Entries of the list count from 0, so series 5 is entry 4. This holds while the company has its
  // series without gaps; a test that removes some must choose by entry.
  static void OpenSeries(int series = kSeries) {
    OpenFromMenu(MenuButton::kNetConstructions);
    Choose("Combo1(1)", series - 1);
  }

  // Types count from 1 and pictures from 0: type 5 is Image1(4).
  static void ShowType(int type) { Click(QString("Image1(%1)").arg(type - 1)); }

  static QWidget& Marker() { return FindWidget("Shape2"); }
  // The marker has no state to ask for, so it counts as on a picture when both have exactly the
  // same geometry.
  static bool MarkerOn(int picture) {
    return Marker().geometry() == FindWidget(QString("Image1(%1)").arg(picture)).geometry();
  }

  // IDs by source, in the order they were added. Entry 0 of a list is "No", so candidate [0] is
  // entry 1 and candidate [1] is entry 2.
  std::map<NetSource, std::vector<int>> candidates_;
};

TEST_F(ConstructionScreen, OpensOnTheFirstSeriesAndChoosesPagesByPictureAndTab) {
  AddCompany(CatalogueKind::kNets, 2, "   ");  // without a name, not listed
  OpenFromMenu(MenuButton::kNetConstructions);
  EXPECT_THAT(Entries("Combo1(0)"), ElementsAre("Δίχτυ"));
  EXPECT_EQ(TextOf("Combo1(1)"), "Σειρά 1");
  const TabControl& tabs = Find<TabControl>("SSTab1");
  EXPECT_EQ(tabs.Tab(), 0);
  EXPECT_TRUE(MarkerOn(0));

  // Picture 10 opens the page with the caption "11", since captions count from 1.
  Click("Image1(10)");
  EXPECT_EQ(tabs.TabCaption(tabs.Tab()), "11");
  EXPECT_TRUE(IsShown("Combo16(0)"));
  QTabBar& bar = *tabs.tabBar();
  ClickAt(bar, tabs.TabPlace(13).center());
  EXPECT_TRUE(MarkerOn(13));
  // Tab 15 opens its page but leaves the marker on picture 13, where the previous click put it.
  ClickAt(bar, tabs.TabPlace(15).center());
  EXPECT_EQ(tabs.Tab(), 15);
  EXPECT_TRUE(MarkerOn(13));
}

TEST_F(ConstructionScreen, StandsItsSixteenTabsInTwoRowsOfEightAcrossThePages) {
  OpenFromMenu(MenuButton::kNetConstructions);
  const TabControl& tabs = Find<TabControl>("SSTab1");
  const QRect bar = tabs.tabBar()->rect();
  for (int tab = 0; tab < 16; ++tab) {
    const QRect place = tabs.TabPlace(tab);
    SCOPED_TRACE(tab);
    EXPECT_TRUE(bar.contains(place));
    // Tabs 0 to 7 must share the top edge of tab 0, and tabs 8 to 15 that of tab 8.
    EXPECT_EQ(place.top(), tabs.TabPlace(tab < 8 ? 0 : 8).top());
    if (tab % 8 > 0) {
      // QRect::right() is the last pixel inside the rectangle, so + 1 means that neighbours touch
      // without a gap or an overlap.
      EXPECT_EQ(place.left(), tabs.TabPlace(tab - 1).right() + 1);
    }
  }
  EXPECT_GT(tabs.TabPlace(8).top(), tabs.TabPlace(0).bottom());
  EXPECT_EQ(tabs.TabPlace(8).left(), tabs.TabPlace(0).left());
  // Whichever is chosen, each tab stays where it was.
  const QRect ninth = tabs.TabPlace(8);
  ClickAt(*tabs.tabBar(), ninth.center());
  EXPECT_EQ(tabs.Tab(), 8);
  EXPECT_EQ(tabs.TabPlace(8), ninth);
  ClickAt(*tabs.tabBar(), tabs.TabPlace(2).center());
  EXPECT_EQ(tabs.Tab(), 2);
  EXPECT_TRUE(MarkerOn(2));
}

// Each series column as stored: a blank name is still a series, an empty column is none.
TEST_F(ConstructionScreen, ListsEverySeriesRecordAndTheBasicSeriesOfACompanyWithout) {
  // Series 2 has an empty column and series 4 a null, so neither is listed. "0@@@@" is a record
  // with a blank name, so series 3 appears as the empty entry.
  SetRow("ETAIRIES_SITES", kCompany, {{"Seira2", ""}, {"Seira3", "0@@@@"}, {"Seira4", Value()}});
  OpenFromMenu(MenuButton::kNetConstructions);
  EXPECT_THAT(Entries("Combo1(1)"), ElementsAre("Σειρά 1", "", "Σειρά 5"));
  Choose("Combo1(1)", 1);
  // Entry 1 of the shortened list is series 3, not 2, and must load row (3 - 1) * 20 + 3 = 43. A
  // row worked out from the position in the list would miss the 33.
  SetRow("SITES", 3 + (kCompany - 1) * kNetSeries, {{"sx5_TafMETA", 33}});
  Choose("Combo1(1)", 0);
  Choose("Combo1(1)", 1);
  ShowType(5);
  EXPECT_EQ(TextOf("Text4"), "33");
  Click("ReturnB");

  // No series are given for this company, so the list falls back to one basic entry. It works as
  // series 1, whose row for company 1 is row 1.
  AddCompany(CatalogueKind::kNets, 1, "Πρώτη");
  SetRow("SITES", 1, {{"sx1_Mexri2", 800}});
  OpenFromMenu(MenuButton::kNetConstructions);
  EXPECT_THAT(Entries("Combo1(1)"), ElementsAre("***Basic***"));
  EXPECT_EQ(TextOf("Text1(1)"), "800");
}

// Every reference offers no choice and then the candidates of its source: profiles of the series
// only, meshes and axles of every series.
TEST_F(ConstructionScreen, OffersEachFieldTheCandidatesOfItsSourceAlone) {
  // Four profiles that series 5 must not offer: one for series 6, one whose mask ends before the
  // fifth flag, one without a code, and one of another Katigoria.
  AddProfile(1, "OTHER-SERIES", Mask(kSeries + 1));
  AddProfile(1, "SHORT-MASK", "1111");
  AddRow("PROFIL", {{"Katigoria", 2},
                    {"EidosProfil", 1},
                    {"Etairia", kCompany},
                    {"seires", Mask(kSeries)}});  // without a code
  AddRow("PROFIL", {{"Katigoria", 0},
                    {"EidosProfil", 1},
                    {"Etairia", kCompany},
                    {"Kodikos", "HINGED"},
                    {"seires", Mask(kSeries)}});
  OpenSeries();
  int lists = 0;
  for (const NetField& field : NetFields()) {
    if (field.kind != NetFieldKind::kReference) continue;
    ++lists;
    const ComboBox& list = Find<ComboBox>(field.control);
    // "No" and the two candidates of the fixture make three, so a further entry means that one of
    // the profiles above slipped in. ASSERT stops the test here because the lines below read
    // entries 1 and 2.
    ASSERT_EQ(list.ListCount(), 3) << field.control;
    EXPECT_EQ(list.List(0), "No");
    EXPECT_EQ(list.ItemData(0), 0);
    EXPECT_EQ(list.ItemData(1), candidates_[field.source][0]) << field.control;
    EXPECT_EQ(list.ItemData(2), candidates_[field.source][1]) << field.control;
  }
  // Without this count the loop would also pass over a table that had lost its references.
  EXPECT_EQ(lists, 87);

  Choose("Combo1(1)", 0);  // series 1 has only the profile of the short mask, and the meshes
  EXPECT_THAT(Entries("Combo2(0)"), ElementsAre("No", "SHORT-MASK"));
  EXPECT_THAT(Entries("Combo3(0)"), ElementsAre("No"));
  EXPECT_THAT(Entries("Combo2(7)"), ElementsAre("No", "M1-0", "M1-1"));
  EXPECT_THAT(Entries("Combo2(6)"), ElementsAre("No", "M2-0", "M2-1"));

  // Each choice reads the candidates again, those that the series share too.
  AddRow("SitesX", {{"Etairia", kCompany}, {"Eidos", 1}, {"Kodikos", "M1-NEW"}});
  Choose("Combo1(1)", kSeries - 1);
  EXPECT_THAT(Entries("Combo2(0)"), ElementsAre("No", "P1-0", "P1-1"));
  EXPECT_THAT(Entries("Combo2(7)"), ElementsAre("No", "M1-0", "M1-1", "M1-NEW"));
  EXPECT_THAT(Entries("Combo2(6)"), ElementsAre("No", "M2-0", "M2-1"));
}

// The codes as stored, without the blanks around them; a code changed meanwhile shows at the next
// choice, though the lists offer the same candidates as before.
TEST_F(ConstructionScreen, ShowsEachCandidatesCodeAsItIsStoredAtEveryChoice) {
  const std::vector<int>& meshes = candidates_[NetSource::kMeshes];
  const QString marked = QChar(0xFEFF) + QString("M1-1");  // a character, not a mark
  // The blanks at both ends go, the two between the words stay.
  SetRow("SitesX", meshes[0], {{"Kodikos", "  Πλέγμα  ένα "}});
  SetRow("SitesX", meshes[1], {{"Kodikos", marked}});
  OpenSeries();
  EXPECT_THAT(Entries("Combo2(7)"), ElementsAre("No", "Πλέγμα  ένα", marked));
  Choose("Combo2(7)", 2);
  EXPECT_EQ(TextOf("Combo2(7)"), marked);
  SetRow("SitesX", meshes[0], {{"Kodikos", "Πλέγμα δύο"}});
  // Meshes do not depend on the series, so series 4 offers the same two IDs. A list refilled only
  // when its IDs change would still show the old code.
  Choose("Combo1(1)", kSeries - 2);
  EXPECT_THAT(Entries("Combo2(7)"), ElementsAre("No", "Πλέγμα δύο", marked));
}

// A letter of two bytes in a mask is one flag.
TEST_F(ConstructionScreen, CountsTheFlagsOfASeriesMaskByCharacter) {
  // Four letters of two bytes put the "1" at character 5 but at byte 9. Counted by bytes, series 5
  // would lose FIFTH and gain THIRD.
  AddProfile(1, "FIFTH", "ΑΑΑΑ1");
  AddProfile(1, "THIRD", "ΑΑ1");  // its fifth byte is "1"
  OpenSeries();
  EXPECT_THAT(Entries("Combo2(0)"), ElementsAre("No", "P1-0", "P1-1", "FIFTH"));
  Choose("Combo1(1)", 2);
  EXPECT_THAT(Entries("Combo2(0)"), ElementsAre("No", "THIRD"));
}

// The whole table, both ways: what is stored shows, and what is chosen is stored, in this row
// alone.
TEST_F(ConstructionScreen, ShowsAndStoresEveryFieldOfItsOwnRow) {
  Fields stored;
  // The position starts again in each of the three loops, so a field has the same n throughout. As
  // n differs from field to field, two number columns that were swapped would show.
  for (int position = 0; const NetField& field : NetFields()) {
    const int n = ++position;
    switch (field.kind) {
      case NetFieldKind::kReference:
        stored.emplace_back(field.column, candidates_[field.source][0]);
        break;
      case NetFieldKind::kLimit:
      case NetFieldKind::kClearance:
        stored.emplace_back(field.column, n + 0.5);
        break;
      case NetFieldKind::kThreshold:
        stored.emplace_back(field.column, n);
        break;
      case NetFieldKind::kCornerJoint:
        // The stored code is also the index in the list. Both starting values differ from 2, the
        // entry chosen later.
        stored.emplace_back(field.column, field.type == 7 ? 3 : 1);
        break;
      case NetFieldKind::kFrameVariant:
        stored.emplace_back(field.column, false);
        break;
      case NetFieldKind::kFixedCorner:
        stored.emplace_back(field.column, 2);
        break;
      case NetFieldKind::kHalfWidth:
        stored.emplace_back(field.column, 1);
        break;
    }
  }
  SetRow("SITES", kRow, stored);
  // Row 55 is series 15 of the same company. Its copy is compared column by column at the end, to
  // show that the save stayed within row 45.
  const Record other_row = StoredRow("SITES", kRow + 10);
  OpenSeries();

  for (int position = 0; const NetField& field : NetFields()) {
    const int n = ++position;
    SCOPED_TRACE(field.column);
    // The page of the field comes first, since its controls are used the way a user would use
    // them.
    ShowType(field.type);
    switch (field.kind) {
      case NetFieldKind::kReference:
        EXPECT_EQ(Find<ComboBox>(field.control).SelectedData(), candidates_[field.source][0]);
        Choose(field.control, 2);
        break;
      case NetFieldKind::kLimit:
      case NetFieldKind::kClearance:
        EXPECT_EQ(TextOf(field.control), NumberText(n + 0.5));
        // Typed with a point here and with a comma for the thresholds below, so both decimal marks
        // are covered.
        Type(field.control, QString("%1.25").arg(n));
        break;
      case NetFieldKind::kThreshold:
        EXPECT_EQ(TextOf(field.control), NumberText(n));
        Type(field.control, QString("%1,5").arg(n));
        break;
      case NetFieldKind::kCornerJoint:
        EXPECT_EQ(Find<ComboBox>(field.control).ListIndex(), field.type == 7 ? 3 : 1);
        Choose(field.control, 2);
        break;
      case NetFieldKind::kFrameVariant:
        // The options run against the stored value: false ticks option 1, and choosing option 0
        // stores 1.
        EXPECT_TRUE(Find<OptionButton>(OptionName(field, 1)).Value());
        Click(OptionName(field, 0));
        break;
      case NetFieldKind::kFixedCorner:
        EXPECT_TRUE(Find<OptionButton>(OptionName(field, 2)).Value());
        Click(OptionName(field, 3));
        break;
      case NetFieldKind::kHalfWidth:
        EXPECT_EQ(Find<CheckBox>(field.control).Value(), 1);
        Click(field.control);
        break;
    }
  }
  // A single save has to collect the changes of all the pages, not just of the page in view.
  Click("Command3");

  const Record row = StoredRow("SITES", kRow);
  for (int position = 0; const NetField& field : NetFields()) {
    const int n = ++position;
    SCOPED_TRACE(field.column);
    const double value = row.Number(field.column);
    switch (field.kind) {
      case NetFieldKind::kReference:
        EXPECT_EQ(value, candidates_[field.source][1]);
        break;
      case NetFieldKind::kLimit:
      case NetFieldKind::kClearance:
        EXPECT_FLOAT_EQ(value, n + 0.25);
        break;
      case NetFieldKind::kThreshold:
        // The typed text was n,5 and the column takes whole numbers: 3,5 becomes 4, and 4,5
        // becomes 4 as well.
        EXPECT_EQ(value, n % 2 == 0 ? n : n + 1);  // halves to the even number
        break;
      case NetFieldKind::kCornerJoint:
        EXPECT_EQ(value, 2);
        break;
      case NetFieldKind::kFrameVariant:
        EXPECT_EQ(value, 1);
        break;
      case NetFieldKind::kFixedCorner:
        EXPECT_EQ(value, 3);
        break;
      case NetFieldKind::kHalfWidth:
        EXPECT_EQ(value, 0);
        break;
    }
  }
  for (int column = 0; column < other_row.ColumnCount(); ++column) {
    EXPECT_EQ(StoredRow("SITES", kRow + 10)[column], other_row[column]);
  }
}

// Null, a missing row and codes that no control offers leave nothing of the series shown before.
TEST_F(ConstructionScreen, ShowsNothingOfThePreviousSeriesWhereAFieldHasNoValue) {
  // Series 4 gets clear values in the same fields, so that anything left over from it would be
  // seen after the change to series 5.
  SetRow("SITES", kRow - 1,
         {{"sx5_TafMETA", 9},
          {"sx5_GoniaEnosis", 2},
          {"sx7_GoniaEnosis", 3},
          {"sx8_Skato_ID", 1},
          {"sx4_Skato_ID", 1},
          {"sx7_Aeras1", 4}});
  // Nulls and codes outside the lists. A null number shows as 0, a null sx5_KasaNormal ticks
  // Option1(1), and the corner codes -1 and 7 fall back to entry 0.
  SetRow("SITES", kRow,
         {{"sx5_TafMETA", Value()},
          {"sx5_GoniaEnosis", -1},
          {"sx7_GoniaEnosis", 7},
          {"sx8_Skato_ID", 2},
          {"sx4_Skato_ID", 9},
          {"sx7_Aeras1", Value()},
          {"sx5_KasaNormal", Value()}});
  OpenSeries(kSeries - 1);
  Choose("Combo1(1)", kSeries - 1);
  ShowType(5);
  EXPECT_EQ(TextOf("Text4"), "0");
  EXPECT_TRUE(Find<OptionButton>("Option1(1)").Value());
  EXPECT_EQ(Find<ComboBox>("Combo15(0)").ListIndex(), 0);
  ShowType(7);
  EXPECT_EQ(TextOf("Text14"), "0");
  EXPECT_EQ(Find<ComboBox>("Combo15(2)").ListIndex(), 0);
  ShowType(8);
  // 2 is the third state of the check box, so this value is shown as stored and not turned into a
  // tick.
  EXPECT_EQ(Find<CheckBox>("Check1").Value(), 2);
  ShowType(4);
  // Code 9 matches none of the four options, and none may stay ticked from series 4, which had
  // code 1.
  for (int index = 0; index < 4; ++index) {
    EXPECT_FALSE(Find<OptionButton>(QString("Option3(%1)").arg(index)).Value());
  }
  Click("Command3");
  // With no option ticked there is no choice to write, so the save must leave the 9 as it is.
  EXPECT_EQ(StoredRow("SITES", kRow).Integer("sx4_Skato_ID"), 9);
  EXPECT_EQ(StoredRow("SITES", kRow).Integer("sx8_Skato_ID"), 2);

  // The row disappears while its series is on screen; leaving the series and returning makes the
  // screen load a row that does not exist.
  MainConnection().Delete(Query("SITES").Where("ID = ?", kRow));
  Choose("Combo1(1)", kSeries - 2);
  Choose("Combo1(1)", kSeries - 1);
  // A missing row ticks option 0, unlike the unknown code 9 above, which ticked none.
  EXPECT_TRUE(Find<OptionButton>("Option3(0)").Value());
  ShowType(5);
  EXPECT_EQ(TextOf("Text4"), "0");
  // The save must report that there was no row to update, and must not add one.
  ExpectMessage("Nothing was stored");
  Click("Command3");
  EXPECT_FALSE(MainConnection().Find("SITES", kRow));
}

// A box that does not convert stops the save before anything is written, and is shown.
TEST_F(ConstructionScreen, RefusesAnEmptyNumberBoxAndWritesNothing) {
  OpenSeries();
  // Builds the step that prepares a case: reload series 5 from its row, type 555 into a box on
  // another page, then turn to the page under test. A save that wrote fields before checking them
  // all would let the 555 through. The inner lambda copies its values because the parameters are
  // gone when it runs. The sentinel box must not be the box under test, so the last case uses
  // Text1(0).
  const auto show = [](int sentinel_tab, const char* sentinel, int tab) {
    return [=] {
      Choose("Combo1(1)", kSeries - 2);
      Choose("Combo1(1)", kSeries - 1);
      ShowType(sentinel_tab);
      Type(sentinel, "555");
      ShowType(tab);
    };
  };
  const auto save = [] { Click("Command3"); };
  // A case gives the box, its column, the number stored beforehand, the typed text and the number
  // expected after the save; {} stands for a refusal.
  ExpectNumberBoxCases(dialogs, "SITES", kRow,
                       {{"Text9", "sx10_TafMETA", 7, "", {}},
                        {"Text9", "sx10_TafMETA", 7, "x", {}},
                        {"Text9", "sx10_TafMETA", 7, "12", 12}},
                       show(2, "Text2(3)", 10), save);
  ExpectNumberBoxCases(
      dialogs, "SITES", kRow,
      {{"Text16", "sx9_Aeras1", 2.5, "", {}}, {"Text16", "sx9_Aeras1", 2.5, "3,5", 3.5}},
      show(2, "Text2(3)", 9), save);
  // A limit is a number like the others: its column cannot hold an empty text.
  ExpectNumberBoxCases(dialogs, "SITES", kRow, {{"Text2(3)", "sx2_Mexri4", 900, "", {}}},
                       show(1, "Text1(0)", 2), save);
}

TEST_F(ConstructionScreen, RefusesABoxThatIsNoNumberAndWritesNothing) {
  OpenSeries();
  ShowType(1);
  // Two valid changes on page 1 that wait through the refusals. Each refusal must leave both
  // columns at 0, and the last save must still find the 1200 in its box.
  Type("Text1(0)", "1200");
  Choose("Combo2(0)", 1);
  // Spoils one box, returns to page 1 and saves from there, so that the check of the tab shows the
  // refusal itself turning to the page of the box. The box is set to "0" at the end, or it would
  // also stop the next save.
  const auto expect_refusal = [this](const char* box, const QString& text, const QString& message,
                                     int tab) {
    ShowType(tab);
    Type(box, text);
    ShowType(1);
    ExpectMessage(message);
    Click("Command3");
    EXPECT_EQ(Find<TabControl>("SSTab1").Tab(), tab - 1);
    EXPECT_EQ(StoredRow("SITES", kRow).Number("sx1_Mexri1"), 0);
    EXPECT_EQ(StoredRow("SITES", kRow).Number("sx1_Kouti1_ID"), 0);
    Type(box, "0");
  };
  expect_refusal("Text7", "abc", "«Above (8)» needs a number", 8);
  // 40000 is written correctly and refused all the same, so the size of a number counts too. The
  // next text fails on its second comma.
  expect_refusal("Text21", "40000", "Above (11)", 11);
  expect_refusal("Text3(2)", "1,2,3", "«Minimum (3), row 3» needs a number", 3);

  Click("Command3");
  EXPECT_EQ(StoredRow("SITES", kRow).Number("sx1_Mexri1"), 1200);
}

}  // namespace
}  // namespace lumivar::test
