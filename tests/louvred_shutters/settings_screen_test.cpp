#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 3;
constexpr char kTable[] = "Pantzouria";

class LouvreSettingsScreen : public ScreenTest {
 protected:
  LouvreSettingsScreen() {
    SeriesRecord retired = ActiveSeries("Five");  // named, so offered all the same
    retired.active = false;
    AddCompany(CatalogueKind::kProfiles, kCompany, "Aegean",
               {ActiveSeries("One"), ActiveSeries(""), ActiveSeries("Three"), {}, retired});
    AddCompany(CatalogueKind::kProfiles, 4, "Ionian");
  }
  static void Open(const QString& series) {
    OpenFromMenu(MenuButton::kLouvreSettings);
    Choose("Combo1(1)", series);
  }
  static Record Row(int key) { return StoredRow(kTable, key); }
};

TEST_F(LouvreSettingsScreen, ShowsAndSavesTheRowOfTheCompanyAndSeries) {
  const int key = (kCompany - 1) * 40 + 5;
  EXPECT_EQ(key, 85);
  SetRow(kTable, key,
         {{"PataeiFyllo", false},
          {"Patima", 12.5},
          {"num4", 3},
          {"YpsosP3", 7.5},
          {"YpsosP4", Value()},
          {"Ptext1", "1ABCDEFGHIJKLMNOPQRS"},
          {"num1", 1}});
  Open("Five");
  EXPECT_THAT(Entries("Combo1(1)"), ElementsAre("One", "Three", "Five"));
  EXPECT_TRUE(Find<OptionButton>("Option1(1)").Value());
  EXPECT_TRUE(Find<OptionButton>("Option3(1)").Value());
  EXPECT_EQ(TextOf("Option3(1)"), "a - b -a");  // as written
  EXPECT_TRUE(Find<OptionButton>("Option2(1)").Value());
  EXPECT_FALSE(IsShown("Frame1"));
  EXPECT_EQ(TextOf("Text1(0)"), "12,5");

  Click("Option2(0)");
  EXPECT_TRUE(IsShown("Frame1"));
  Type("Text1(2)", "1251,5");
  Type("Text1(1)", "4.25");
  Type("Text1(6)", "-3");
  Click("Option1(0)");
  Click("Option3(0)");
  Click("Command3");
  const Record saved = Row(key);
  EXPECT_EQ(saved.Integer("MaxYpsosNoColYpsos"), 1252);
  EXPECT_EQ(saved.Number("Aeras"), 4.25);
  EXPECT_EQ(saved.Number("dx_4"), -3);
  EXPECT_EQ(saved.Number("num4"), 3);
  EXPECT_EQ(saved.Integer("PataeiFyllo"), 1);
  EXPECT_EQ(saved.RawText("Ptext1"), "0ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(saved.Integer("num1"), 0);
  EXPECT_EQ(saved.Number("YpsosP3"), 7.5);
  EXPECT_TRUE(saved.RawText("YpsosP4").isEmpty());

  Type("Text1(2)", "1250,5");
  Click("Command3");
  EXPECT_EQ(Row(key).Integer("MaxYpsosNoColYpsos"), 1250);
  EXPECT_EQ(Row(key - 2).Number("Patima"), 0);  // "Three" is another row, untouched
}

TEST_F(LouvreSettingsScreen, AnEmptiedBoxKeepsWhatIsStoredAndLettersAreRefused) {
  const int key = (kCompany - 1) * 40 + 1;
  Open("One");
  ExpectNumberBoxCases(
      dialogs, kTable, key,
      {{"Text1(2)", "MaxYpsosNoColYpsos", 1800, "", 1800},
       {"Text1(1)", "Aeras", 6, "", 6},
       {"Text1(0)", "Patima", 12.5, " ", 12.5},
       {"Text1(2)", "MaxYpsosNoColYpsos", 1800, "x", {}},
       {"Text1(1)", "Aeras", 6, "7,5", 7.5}},
      [] {
        Choose("Combo1(1)", "Three");
        Choose("Combo1(1)", "One");
        Type("Text1(6)", "-3");
      },
      [] { Click("Command3"); });
}

TEST_F(LouvreSettingsScreen, ShowsNothingOfTheSeriesBeforeWhereTheRowHoldsNone) {
  const int first = (kCompany - 1) * 40 + 1;
  SetRow(kTable, first, {{"Patima", 9}, {"PataeiFyllo", true}});
  // As another program may leave it: the database layer writes a yes/no as 1 or 0 only.
  MainConnection().RunScript(
      "update Pantzouria set Patima = null, PataeiFyllo = null, Ptext1 = null, num1 = null "
      "where ID = 83");
  Open("One");
  EXPECT_EQ(TextOf("Text1(0)"), "9");
  Choose("Combo1(1)", "Three");
  EXPECT_EQ(TextOf("Text1(0)"), "0");
  EXPECT_FALSE(Find<OptionButton>("Option1(0)").Value());
  EXPECT_FALSE(Find<OptionButton>("Option1(1)").Value());
  EXPECT_TRUE(Find<OptionButton>("Option2(0)").Value());
  Click("Option3(1)");
  Click("Command3");
  EXPECT_TRUE(Row(first + 2).RawText("PataeiFyllo").isEmpty());
  EXPECT_EQ(Row(first + 2).RawText("Ptext1"), "1" + QString(19, '0'));
  EXPECT_EQ(Row(first + 2).Number("Patima"), 0);
}

TEST_F(LouvreSettingsScreen, ChoosesNeitherWayOfBuildingForAStoredNumberOfNeither) {
  const int first = (kCompany - 1) * 40 + 1;
  SetRow(kTable, first, {{"num1", 1}});
  SetRow(kTable, first + 2, {{"num1", 5}});
  Open("One");
  EXPECT_TRUE(Find<OptionButton>("Option2(1)").Value());
  Choose("Combo1(1)", "Three");
  EXPECT_FALSE(Find<OptionButton>("Option2(0)").Value());
  EXPECT_FALSE(Find<OptionButton>("Option2(1)").Value());
  EXPECT_TRUE(IsShown("Frame1"));
  Click("Command3");
  EXPECT_EQ(Row(first + 2).Integer("num1"), 5);
}

TEST_F(LouvreSettingsScreen, RefusesABoxThatHoldsNoNumberAndWritesNothing) {
  const int key = (kCompany - 1) * 40 + 1;
  Open("One");
  Type("Text1(0)", "5");
  Type("Text1(13)", "abc");
  ExpectMessage("«Panel gap»");
  Click("Command3");
  EXPECT_EQ(Row(key).Number("Patima"), 0);
  EXPECT_EQ(TextOf("Text1(13)"), "abc");
}

TEST_F(LouvreSettingsScreen, SaysThatASeriesWithoutItsRowStoresNothing) {
  MainConnection().Delete(Query(kTable).Where("ID = ?", (kCompany - 1) * 40 + 3));
  Open("One");
  Click("Option1(1)");
  Choose("Combo1(1)", "Three");
  EXPECT_FALSE(Find<OptionButton>("Option1(0)").Value());
  EXPECT_FALSE(Find<OptionButton>("Option1(1)").Value());
  EXPECT_TRUE(Find<OptionButton>("Option2(0)").Value());
  EXPECT_TRUE(Find<OptionButton>("Option3(0)").Value());
  Type("Text1(0)", "5");
  ExpectMessage("nothing was stored");
  Click("Command3");
  EXPECT_FALSE(MainConnection().Find(kTable, (kCompany - 1) * 40 + 3));

  Choose("Combo1(0)", "Ionian");  // no named series: nothing to show or save
  EXPECT_THAT(Entries("Combo1(1)"), ElementsAre());
  EXPECT_EQ(TextOf("Text1(0)"), "0");
  Click("Command3");
}

// The key of the last series that a 16-bit key reached, and of the first that it did not.
TEST_F(LouvreSettingsScreen, ReachesTheRowsOfCompaniesBeyondSixteenBitKeys) {
  const int company = 820;
  MainConnection().RunScript("insert into ETAIRIES_PROFIL (ID) values (820)");
  Fields fields = {{"onoma", "Far"}, {"Enable", true}};
  for (const int series : {7, 8}) {
    fields.emplace_back(SeriesColumn(series),
                        EncodeSeriesRecord(ActiveSeries(QString::number(series))));
  }
  SetRow("ETAIRIES_PROFIL", company, fields);
  MainConnection().RunScript(
      "insert into Pantzouria (ID, Patima) values (32767, 7), (32768, 8), (-32768, 1)");
  OpenFromMenu(MenuButton::kLouvreSettings);
  Choose("Combo1(0)", "Far");
  EXPECT_EQ(TextOf("Text1(0)"), "7");
  Choose("Combo1(1)", "8");
  EXPECT_EQ(TextOf("Text1(0)"), "8");
  Type("Text1(0)", "8,5");
  Click("Command3");
  EXPECT_EQ(Row(32768).Number("Patima"), 8.5);
  EXPECT_EQ(Row(-32768).Number("Patima"), 1);
}

}  // namespace
}  // namespace lumivar::test
