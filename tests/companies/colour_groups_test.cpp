/*
 * Tests the part of the companies screen that sorts a company's colours into groups. The fixture
 * stores five colours with different group values and opens the list; the tests then tick, switch
 * group and save, and read the groups back from the table. Ticks are saved by Image2, while the
 * group names go with the company through Command1.
 */
#include "companies/companies_screen_fixture.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

class ColourGroups : public CompaniesScreen {
 protected:
  static constexpr char kColours[] = "XROMATA_PROFIL";

  /// The first five colours of company 3.
  ColourGroups() {
    // IDs 201 to 205 get the groups 1, 0, null, -1 and 1, so that a null and a negative value are
    // tried beside ordinary ones.
    for (int id = 201; const Value& group : {Value(1), Value(0), Value(), Value(-1), Value(1)}) {
      SetRow(kColours, id++, {{"MyCOmada", group}});
    }
    SetRow(kColours, 201, {{"onoma", " Oak "}});
    OpenScreen();
    Click("Command2");
  }

  static QString StoredGroups() {
    QStringList groups;
    for (int id = 201; id <= 205; ++id) groups << StoredRow(kColours, id).Text("MyCOmada");
    return groups.join(',');
  }
  static std::vector<int> TickedColours() { return Find<ListBox>("List4").TickedData(); }
};

TEST_F(ColourGroups, ShowTheStoredMembersAndDropUnsavedTicks) {
  EXPECT_FALSE(IsShown("Text4"));
  EXPECT_EQ(Entries("List4").mid(0, 2), QStringList({"Oak", "#2-"}));
  // Null counts as group 0 here and -1 does not, so 202 and 203 are ticked but 204 is not.
  EXPECT_THAT(TickedColours(), ElementsAre(202, 203));
  EXPECT_EQ(TextOf("List4"), "#2-");

  ToggleTick("List4", 3);
  Click("OmasColor(0)");
  // Choosing the group that is already open keeps the unsaved tick; going to group 1 and back
  // through Command2 drops it.
  EXPECT_THAT(TickedColours(), ElementsAre(202, 203, 204));
  Click("OmasColor(1)");
  EXPECT_THAT(TickedColours(), ElementsAre(201, 205));
  EXPECT_EQ(FindWidget("Shape3").y(), FindWidget("aaOmasColor(1)").y());
  ToggleTick("List4", 3);
  Click("Image1");
  EXPECT_TRUE(IsShown("Text4"));
  Click("Command2");
  EXPECT_THAT(TickedColours(), ElementsAre(202, 203));
  EXPECT_EQ(StoredGroups(), "1,0,,-1,1");
}

TEST_F(ColourGroups, TheSavePictureMovesColoursInAndOutOfTheCurrentGroupOnly) {
  Click("aaOmasColor(4)");
  ToggleTick("List4", 0);
  Click("Image2");
  // The ticked 201 moves from 1 to 4. Null and -1 become 199, the value for no group, though
  // nobody touched them, while valid members of other groups keep theirs.
  EXPECT_EQ(StoredGroups(), "4,0,199,199,1");

  Click("aaOmasColor(1)");
  Click("Command3");
  EXPECT_EQ(TextOf("List4"), "#5-");
  Click("Image2");
  // Command3 has cleared the ticks, so 205 leaves group 1 for 199; 201 and 202 belong to other
  // groups and stay.
  EXPECT_EQ(StoredGroups(), "4,0,199,199,199");
}

TEST_F(ColourGroups, ASaveThatFailsHalfWayIsReportedAndChangesNothing) {
  // The trigger refuses the fourth colour, so changes to the earlier ones must be rolled back for
  // the groups to read as before.
  MainConnection().RunScript(
      "create trigger refuse before update on XROMATA_PROFIL when old.ID = 204 "
      "begin select raise(abort, 'refused'); end");
  ToggleTick("List4", 0);
  ExpectMessage("refused");
  Click("Image2");
  EXPECT_EQ(StoredGroups(), "1,0,,-1,1");
  EXPECT_TRUE(Ticked("List4", 0));
}

TEST_F(ColourGroups, TheNamesAreSavedWithTheCompany) {
  Type("OmasColor(9)", "Wood effect and other foils");
  Click("Image2");
  EXPECT_EQ(StoredRow(kTable, 3).Text("OmadesColor"), "");
  Click("Command1");
  EXPECT_EQ(StoredRow(kTable, 3).Text("OmadesColor"),
            "White" + QString(15, '@') + "Coloured" + QString(152, '@') + "Wood effect and othe");
  // Every reader drops the "@" that fill the names up, and so a name's own.
  const QString stored = StoredRow(kTable, 3).Text("OmadesColor");
  Type("OmasColor(2)", "Wood@");
  ExpectMessage("cannot hold «@»");
  Click("Command1");
  EXPECT_EQ(StoredRow(kTable, 3).Text("OmadesColor"), stored);
  Type("OmasColor(2)", "");
  Choose("List1", 0);
  EXPECT_EQ(TextOf("OmasColor(9)"), "");
}

TEST_F(ColourGroups, FollowTheCompanyWhenTheFilterChangesIt) {
  Click("Check2");
  const int company = Find<ListBox>("List1").SelectedData();
  ASSERT_NE(company, 3);
  // Entries carry colour IDs, so the first one tells whose block the list shows.
  EXPECT_EQ(Find<ListBox>("List4").ItemData(0), ColourIdBlock(company).first);
  Click("Image2");
  EXPECT_EQ(
      MainConnection().Count(ColoursOf(CatalogueKind::kProfiles, company).Where("MyCOmada = 0")),
      0);
}

TEST_F(ColourGroups, ThePictureUnderThePointerIsHighlighted) {
  const auto highlights = [](const char* under_pointer) {
    MoveMouse(FindWidget(under_pointer), {4, 4});
    return std::pair(IsShown("Shape5"), IsShown("Shape6"));
  };
  EXPECT_EQ(highlights("Image2"), std::pair(true, false));
  EXPECT_EQ(highlights("Image1"), std::pair(false, true));
  EXPECT_EQ(highlights("Frame5"), std::pair(false, false));
}

}  // namespace
}  // namespace lumivar::test
