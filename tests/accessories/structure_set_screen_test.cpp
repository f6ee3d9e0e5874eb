/*
 * Tests the screen that keeps one set of quantities for each series of a company, stored as a row
 * of M_GenExa. The quantities lie in fixed slots of five characters such as "012,0", and the tests
 * compare the boxes with these packed texts. They also cover conflicts with other users, sets that
 * cannot be read and the pictures above the boxes.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

constexpr CatalogueKind kProfiles = CatalogueKind::kProfiles;

QString Box(int index) { return QString("DomiTem(%1)").arg(index); }
QString Zeros(int count) { return QString("000,0").repeated(count); }
int StoredSets() { return MainConnection().Count(Query("M_GenExa")); }

class StructureSetScreen : public ScreenTest {
 protected:
  // Company 1 has a blank name and is not offered. Aegean has series in places 1 and 3 with a gap
  // between them, and Boreas has none.
  StructureSetScreen() {
    SeriesRecord retired = ActiveSeries("S 350", SeriesType::kSliding);
    retired.active = false;
    AddCompany(kProfiles, 1, " ");
    AddCompany(kProfiles, 2, "Aegean", {ActiveSeries("H 600"), {}, retired});
    AddCompany(kProfiles, 5, "Boreas");
  }
};

TEST_F(StructureSetScreen, TheFirstSaveAddsTheSeriesRowAndLaterOnesUpdateIt) {
  OpenFromMenu(MenuButton::kAccessorySets);
  EXPECT_EQ(Entries("Combo4"), QStringList({"Aegean", "Boreas"}));
  // The inactive series is still offered, and the empty place 2 is skipped.
  EXPECT_EQ(Entries("Combo1"), QStringList({"H 600", "S 350"}));
  Choose("Combo1", "S 350");
  Type(Box(0), "999.9");
  Type(Box(1), " ");
  Type(Box(31), "12");
  Click("Command1");
  // The second save must find the row added by the first, so that one set remains.
  Type(Box(32), "1,5");
  Type(Box(33), "2");
  Click("Check1");
  Click("Command1");

  ASSERT_EQ(StoredSets(), 1);
  const Record set = StoredRow("M_GenExa", 1);
  EXPECT_EQ(set.Integer("Etairia"), 2);
  // The number is the place of the series in the company's record, 3, although "S 350" is second
  // in the selector.
  EXPECT_EQ(set.Integer("KatigoriaM"), 3);
  EXPECT_TRUE(set.Flag("Aplos"));
  // Boxes 0 to 15 fill Eos12LB, 16 to 31 fill Eos12RB, and 32 and 33 fill Eos12LC. Box 31 is thus
  // the last slot of the second text. The blank typed into box 1 is stored as 000,0.
  EXPECT_EQ(set.Text("Eos12LB"), "999,9" + Zeros(15));
  EXPECT_EQ(set.Text("Eos12RB"), Zeros(15) + "012,0");
  EXPECT_EQ(set.Text("Eos12LC"), "001,5002,0");

  Type(Box(33), "7");
  // Choosing another series discards the unsaved 7; on return the stored 2 is shown.
  Choose("Combo1", "H 600");
  EXPECT_EQ(TextOf(Box(0)), "0");
  EXPECT_FALSE(Find<CheckBox>("Check1").Ticked());
  Choose("Combo1", "S 350");
  EXPECT_EQ(TextOf(Box(32)), "1,5");
  EXPECT_EQ(TextOf(Box(33)), "2");
  EXPECT_TRUE(Find<CheckBox>("Check1").Ticked());
  Click("ReturnB");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
}

TEST_F(StructureSetScreen, UnreadableSlotsAreZeroAndACompanyWithoutSeriesHasNoSet) {
  // The first five characters are no number and read as 0, the next five give 3,5, and the third
  // slot lies past the end and reads as 0.
  AddRow("M_GenExa",
         {{"Etairia", 2}, {"KatigoriaM", 1}, {"Aplos", true}, {"Eos12LB", "abcde003,5"}});
  OpenFromMenu(MenuButton::kAccessorySets);
  EXPECT_EQ(TextOf(Box(0)), "0");
  EXPECT_EQ(TextOf(Box(1)), "3,5");
  EXPECT_EQ(TextOf(Box(2)), "0");

  Choose("Combo4", "Boreas");
  EXPECT_EQ(TextOf(Box(1)), "0");
  EXPECT_FALSE(Find<CheckBox>("Check1").Ticked());
  Type(Box(1), "9");
  // Without a series there is nothing to save under, and the set of Aegean must stay as it was.
  Click("Command1");
  EXPECT_EQ(StoredSets(), 1);
  EXPECT_EQ(StoredRow("M_GenExa", 1).Text("Eos12LB"), "abcde003,5");
}

TEST_F(StructureSetScreen, RefusesWhatDoesNotFitAndASetThatAnotherUserAdded) {
  OpenFromMenu(MenuButton::kAccessorySets);
  // 999,96 is below 1000 but rounds to 1000,0 at one decimal, which no longer fits five
  // characters. Box 18 is the third of the boxes that start at 16, hence column 3.
  for (const char* typed : {"1000", "999,96", "-1", "two"}) {
    Type(Box(18), typed);
    ExpectMessage("«Doors, column 3»");
    Click("Command1");
  }
  EXPECT_EQ(StoredSets(), 0);

  Type(Box(18), "1");
  // Another user adds the set after the screen found none. Saving must neither add a second row
  // nor overwrite this one, and what was typed stays in the box.
  AddRow("M_GenExa", {{"Etairia", 2}, {"KatigoriaM", 1}});
  ExpectMessage("Another user has changed");
  Click("Command1");
  EXPECT_EQ(TextOf(Box(18)), "1");
}

TEST_F(StructureSetScreen, ASetThatCouldNotBeReadIsNotOverwritten) {
  // With the table renamed, reading fails while the screen opens. The zeros then shown do not mean
  // that there is no set, so saving is refused even after the table is back.
  MainConnection().RunScript("alter table M_GenExa rename to Away");
  OpenFromMenu(MenuButton::kAccessorySets);
  MainConnection().RunScript("alter table Away rename to M_GenExa");
  ExpectMessage("M_GenExa");
  Click("Command1");
  EXPECT_EQ(StoredSets(), 0);
}

TEST_F(StructureSetScreen, TheSeriesTypeChoosesThePicturesAboveTheBoxes) {
  std::vector<SeriesRecord> series;
  // All the series share one name, so they are chosen by index, which equals the type because they
  // are added in that order.
  for (int type = 0; type <= 9; ++type) series.push_back(ActiveSeries("S", SeriesType(type)));
  AddCompany(kProfiles, 2, "Aegean", series);
  OpenFromMenu(MenuButton::kAccessorySets);
  for (int type = 0; type <= 9; ++type) {
    Choose("Combo1", type);
    const bool sliding = type == 2 || type == 4 || type == 5;
    EXPECT_EQ(IsShown("DomiPic(32)"), sliding) << type;
    EXPECT_EQ(IsShown("DomiPic(0)"), !sliding) << type;
  }

  Choose("Combo1", 2);
  // Global coordinates make widgets with different parents comparable.
  const auto left = [](const QString& name) { return FindWidget(name).mapToGlobal(QPoint()).x(); };
  // Each entry gives a picture and the window and door boxes that must share its left edge.
  // Picture 16, for example, stands above boxes 7 and 23; apart from the last entry, the door box
  // is the window box plus 16.
  const std::tuple<int, int, int> columns[] = {{0, 0, 16},  {15, 15, 31}, {23, 0, 16},
                                               {16, 7, 23}, {24, 8, 24},  {32, 32, 33}};
  for (const auto& [picture, window, door] : columns) {
    EXPECT_EQ(left(QString("DomiPic(%1)").arg(picture)), left(Box(window))) << picture;
    EXPECT_EQ(left(Box(door)), left(Box(window))) << picture;
  }
}

}  // namespace
}  // namespace lumivar::test
