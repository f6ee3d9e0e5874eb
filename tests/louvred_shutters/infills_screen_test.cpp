#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 2;
constexpr char kTable[] = "Pantz_Gemismata";

/// "1" at the positions given, "0" at the others.
QString Mask(int length, std::initializer_list<int> set) {
  QString mask(length, '0');
  for (const int position : set) mask[position - 1] = '1';
  return mask;
}

class LouvreInfillsScreen : public ScreenTest {
 protected:
  LouvreInfillsScreen() {
    AddCompany(CatalogueKind::kProfiles, kCompany, "Aegean",
               {ActiveSeries("One"), ActiveSeries("Two"), {}, {}, ActiveSeries("Five")});
    AddCompany(CatalogueKind::kProfiles, 3, "Bare");
  }
  static int AddProfile(int kind, const QString& code, const QString& series) {
    return AddRow("PROFIL", {{"Katigoria", 0},
                             {"EidosKoufomatos", 1},
                             {"EidosProfil", kind},
                             {"Etairia", kCompany},
                             {"Kodikos", code},
                             {"Perigrafi", "of " + code},
                             {"seires", series}});
  }
  static int AddInfill(const QString& name, const Value& series, const Fields& more = {}) {
    Fields fields = {{"Etairia", kCompany}, {"Perigrafi", name}, {"seires", series}};
    fields.insert(fields.end(), more.begin(), more.end());
    return AddRow(kTable, fields);
  }
  static void Open(const QString& series = "-") {
    OpenFromMenu(MenuButton::kLouvreInfills);
    Choose("Combo1(1)", series);
  }
};

TEST_F(LouvreInfillsScreen, ListsTheInfillsAndProfilesOfTheChosenSeries) {
  AddInfill("In five", Mask(40, {5}));
  AddInfill("Not in five", Mask(40, {1}));
  AddInfill("Short", "11111");
  AddInfill("Twenty", Mask(20, {5}));
  AddProfile(12, "SL-5", Mask(40, {5}));
  AddProfile(12, "SL-1", Mask(40, {1}));
  AddProfile(12, "SL-short", "1");
  AddProfile(12, "", Mask(40, {5}));
  AddProfile(5, "BD-5", Mask(40, {5}));
  Open();
  EXPECT_THAT(Entries("Combo1(1)"), ElementsAre("-", "One", "Two", "Five"));
  EXPECT_THAT(Entries("List1"), ElementsAre("In five", "Not in five", "Short", "Twenty"));
  EXPECT_THAT(Entries("Combo2"),
              ElementsAre("SL-5 of SL-5", "SL-1 of SL-1", "SL-short of SL-short"));
  Choose("Combo1(1)", "Five");
  EXPECT_THAT(Entries("List1"), ElementsAre("In five", "Twenty"));
  EXPECT_THAT(Entries("Combo2"), ElementsAre("SL-5 of SL-5"));
  EXPECT_THAT(Entries("Combo3(3)"), ElementsAre("-", "BD-5 of BD-5"));
  EXPECT_THAT(Entries("Combo3(9)"), ElementsAre("-"));
  Choose("Combo1(1)", "Two");
  EXPECT_THAT(Entries("Combo2"), ElementsAre("***ERROR***"));
  Click("Command3");
  Type("Text1", "No slat");
  Click("Command5");
  const Record added = *MainConnection().First(Query(kTable).Where("Perigrafi = ?", "No slat"));
  EXPECT_EQ(added.Integer("Fyl_ID"), 0);
}

TEST_F(LouvreInfillsScreen, KeepsAStoredSlatThatIsNotOfferedAndSavesTheRest) {
  const int deleted_slat = 999;
  const int other_slat = AddProfile(12, "SL-5", Mask(40, {5}));
  const int bead_of_another_kind = AddProfile(7, "AD-1", Mask(40, {1}));
  const int id = AddInfill(
      "Infill", "1", {{"Typos", 1}, {"Fyl_ID", deleted_slat}, {"Pix_Dexia", bead_of_another_kind}});
  Open();
  Choose("List1", "Infill");
  Click("Command1");
  EXPECT_TRUE(Find<OptionButton>("Option1(1)").Value());
  EXPECT_EQ(TextOf("Combo2"), "");
  EXPECT_EQ(TextOf("Combo3(1)"), "-");
  EXPECT_EQ(Find<ListBox>("List2").TickedData(), std::vector<int>({1, 2, 5}));
  ToggleTick("List2", 1);
  Click("Command5");
  EXPECT_FALSE(IsShown("Frame2"));
  Record saved = StoredRow(kTable, id);
  EXPECT_EQ(saved.Integer("Fyl_ID"), deleted_slat);
  EXPECT_EQ(saved.Integer("Pix_Dexia"), 0);
  EXPECT_EQ(saved.RawText("seires"), "1011" + QString(36, '1'));

  Choose("List1", "Infill");
  Click("Command1");
  Choose("Combo2", "SL-5 of SL-5");
  Click("Command5");
  EXPECT_EQ(StoredRow(kTable, id).Integer("Fyl_ID"), other_slat);
  Choose("List1", "Infill");
  Click("Command1");
  Click("Option1(2)");
  EXPECT_FALSE(IsShown("Frame4"));
  Click("Command5");
  EXPECT_EQ(StoredRow(kTable, id).Integer("Fyl_ID"), 0);
  EXPECT_EQ(StoredRow(kTable, id).Integer("Typos"), 2);
}

TEST_F(LouvreInfillsScreen, ANewInfillBelongsToTheChosenSeriesAndNeedsADescription) {
  AddInfill("First", Mask(40, {5}));
  Open("Five");
  Click("Command3");
  EXPECT_EQ(TextOf("Text1"), "New fill #2");
  EXPECT_EQ(Find<ListBox>("List2").TickedData(), std::vector<int>({5}));
  Type("Text1", " ");
  Click("Command5");
  EXPECT_TRUE(IsShown("Frame2"));
  Type("Text1", "Second");
  Click("Command5");
  EXPECT_THAT(Entries("List1"), ElementsAre("First", "Second"));
  const Record added = *MainConnection().First(Query(kTable).Where("Perigrafi = ?", "Second"));
  EXPECT_EQ(added.RawText("seires"), "00111" + QString(35, '1'));
  EXPECT_EQ(added.Integer("Etairia"), kCompany);

  Choose("Combo1(1)", "-");
  Click("Command3");
  EXPECT_EQ(Find<ListBox>("List2").TickedData(), std::vector<int>({1, 2, 5}));
  Click("Command4");
  Choose("Combo1(0)", "Bare");
  Click("Command3");
  EXPECT_FALSE(IsShown("Frame2"));
}

TEST_F(LouvreInfillsScreen, ANewInfillKeepsTheTypeAndSlatShownLast) {
  AddProfile(12, "SL-1", "");
  const int slat = AddProfile(12, "SL-2", "");
  AddInfill("Louvres", "", {{"Typos", 1}, {"Fyl_ID", slat}});
  Open();
  EXPECT_EQ(FrontScreen().Caption(), "Gemismata pantzourion");  // as written
  EXPECT_EQ(TextOf("Option1(3)"), "[Option4]");
  Choose("List1", "Louvres");
  Click("Command1");
  Click("Command4");
  Click("Command3");
  EXPECT_TRUE(Find<OptionButton>("Option1(1)").Value());
  EXPECT_EQ(TextOf("Combo2"), "SL-2 of SL-2");
  Click("Command5");
  const Record added = *MainConnection().First(Query(kTable).Where("Perigrafi = ?", "New fill #2"));
  EXPECT_EQ(added.Integer("Typos"), 1);
  EXPECT_EQ(added.Integer("Fyl_ID"), slat);
}

// As another program may leave them: this screen stores no infill without a description.
TEST_F(LouvreInfillsScreen, ListsNoInfillWhoseDescriptionIsNull) {
  AddInfill("Named", "");
  MainConnection().RunScript(
      "insert into Pantz_Gemismata (Etairia, Perigrafi) values (2, ''), (2, null)");
  Open();
  EXPECT_THAT(Entries("List1"), ElementsAre("Named", ""));
}

TEST_F(LouvreInfillsScreen, DeletesTheChosenInfillOnlyWhenAskedTo) {
  const int id = AddInfill("Infill", "");
  Open();
  Click("Command2");  // none chosen
  Choose("List1", "Infill");
  ExpectMessage("Delete the selected item?", Answer::kNo);
  Click("Command2");
  EXPECT_TRUE(MainConnection().Find(kTable, id));
  ExpectMessage("Delete the selected item?", Answer::kYes);
  Click("Command2");
  EXPECT_FALSE(MainConnection().Find(kTable, id));
  EXPECT_THAT(Entries("List1"), ElementsAre());
}

}  // namespace
}  // namespace lumivar::test
