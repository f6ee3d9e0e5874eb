/*
 * Drives the accessory screen, Form15, as a user would and checks both what its widgets show and
 * what the database holds. Tests put rows into the catalogue first and then open the screen from a
 * menu button, because the list is read on opening and a row added later needs a reload. The menu
 * button decides which companies are offered and which category the list starts with.
 * ExpectMessage announces a question or an error before the click that raises it.
 */
#include <QClipboard>

#include "accessory_fixture.h"
#include "platform/database/session.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccessoryScreen : public AccessoryTest {
 protected:
  // Command6 answers to both mouse buttons: a left click asks about the selected row, while this
  // right click asks about the whole list.
  static void RightClickDelete() {
    QWidget& button = FindWidget("Command6");
    PressMouse(button, button.rect().center(), Qt::RightButton);
    ReleaseMouse(button, button.rect().center(), Qt::RightButton);
  }
  static void OpenBulkTool() { DoubleClickAt(FindWidget("Label4"), {5, 5}); }
};

TEST_F(AccessoryScreen, EachMenuButtonListsItsOwnCatalogue) {
  // Each code repeats its category number, so the code found in the list tells which category the
  // menu button opened.
  for (const int category : {1, 42, 81, 91}) AddAccessory(category, NumberText(category));
  AddAccessory(18, "18", {{"IDProm", kNoCompany}});
  const std::tuple<MenuButton, QStringList, QString, bool> kCases[] = {
      {MenuButton::kProfileAccessories, {"Alfa", "Gamma"}, "1", true},
      {MenuButton::kStructuralAccessories, {"Alfa", "Gamma"}, "42", false},
      {MenuButton::kShutterAccessories, {"Rollo", "Persa"}, "81", false},
      {MenuButton::kNetProfileAccessories, {"Sita"}, "91", false},
      {MenuButton::kPlainAccessories, {"No Company"}, "18", true},
  };
  for (const auto& [button, companies, code, show_all] : kCases) {
    OpenFromMenu(button);
    EXPECT_EQ(Entries("Combo4"), companies);
    EXPECT_THAT(Codes(), ElementsAre(code));
    // Option1(40) lists every category of the company together. It is offered from the profile and
    // plain buttons but not from the structural, shutter and net ones.
    EXPECT_EQ(IsShown("Option1(40)"), show_all);
    EXPECT_TRUE(FindWidget("Command13").isEnabled());  // the price-list import
    Click("ReturnB");
    EXPECT_EQ(FrontScreen().objectName(), "Form3");
  }
}

TEST_F(AccessoryScreen, OffersNamedEnabledSuppliersAndMasksEveryNamedCompany) {
  for (const auto kind : {CatalogueKind::kProfiles, CatalogueKind::kRollingShutters}) {
    // A name of blanks counts as no name. Company 4 therefore drops out of both the selector and
    // the mask, while the disabled company 5 drops out of the selector alone.
    AddCompany(kind, 4, " ");
    AddCompany(kind, 5, "Disabled");
    SetRow(CompanyTable(kind), 5, {{"Enable", false}});
  }
  OpenFromMenu(MenuButton::kShutterAccessories);
  EXPECT_THAT(Entries("Combo4"), ElementsAre("Rollo", "Persa"));
  Click("ReturnB");

  OpenFromMenu(MenuButton::kProfileAccessories);
  EXPECT_THAT(Entries("Combo4"), ElementsAre("Alfa", "Gamma"));
  Click("Command2");
  Type("Text1(0)", "A");
  Click("Command3");
  // Place n of the mask stands for company n. "101010" marks 1 (Alfa), 3 (Gamma) and 5 (Disabled),
  // and leaves 0 for the blank company 4.
  EXPECT_EQ(Accessory(1).Text("ETAIRIESPRO").left(6), "101010");
}

TEST_F(AccessoryScreen, ListsByCategoryAndCompanyInTheOrderOfTheCodes) {
  AddAccessory(1, "b2");
  AddAccessory(1, "B3");
  // As a double, 1.005 lies slightly below its decimal value, so plain rounding to two places
  // would give 1,00. The copied list must show 1,01, and the description without its outer blanks.
  AddAccessory(1, "A1", {{"Perigrafi", " Gasket "}, {"Axia", 1.005}});
  AddAccessory(13, "Corner");
  AddAccessory(13, "Other", {{"IDProm", 3}});
  OpenFromMenu(MenuButton::kProfileAccessories);
  EXPECT_EQ(TextOf("Label7"), "3");
  // The screen opens with the last row selected. Order ignores case: a binary comparison would put
  // "B3" before "b2".
  EXPECT_EQ(SelectedCode(), "B3");
  // The copied number is the row's id in five digits, not its place in the list: A1 was added
  // third and comes first as 00003.
  Click("Image3");
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "No\tCode\tDescription\tPrice\t\r00003\tA1\tGasket\t1,01\t\r"
            "00001\tb2\t\t0,00\t\r00002\tB3\t\t0,00\t\r");

  Click("Option1(40)");
  EXPECT_THAT(Codes(), ElementsAre("A1", "b2", "B3", "Corner"));
  // With all categories listed there is no single category for a new accessory, so Command2 leaves
  // the editor closed.
  Click("Command2");
  EXPECT_FALSE(IsShown("Frame1"));
  Click("Option1(0)");
  EXPECT_FALSE(Find<OptionButton>("Option1(40)").Value());
  EXPECT_EQ(TextOf("Label7"), "3");

  // The index is one less than the category, so Option1(12) lists category 13. "Corner" belongs to
  // Alfa and disappears once Gamma is chosen.
  Click("Option1(12)");
  Choose("Combo4", "Gamma");
  EXPECT_THAT(Codes(), ElementsAre("Other"));
}

TEST_F(AccessoryScreen, FiltersStructuralAccessoriesByWholeSeriesNumbers) {
  SetRow("ETAIRIES_PROFIL", 1, {{"Seira10", "Bare name"}});
  AddAccessory(42, "any");
  AddAccessory(42, "both", {{"Text3", "0102"}});
  // Text3 holds series numbers of two digits each. "1020" means 10 and 20, yet it contains "02"
  // across the boundary, so a plain substring search for series 02 (A 60) would wrongly list it.
  AddAccessory(42, "tens", {{"Text3", "1020"}});
  AddAccessory(43, "sliding", {{"Text3", "01"}});
  OpenFromMenu(MenuButton::kStructuralAccessories);
  EXPECT_THAT(Entries("Combo11"),
              ElementsAre("* * * All * * *", "A 40", "A 60", "Old", "Bare name"));
  Choose("Combo11", "A 60");
  // An accessory without series numbers, such as "any", suits every series and stays listed.
  EXPECT_THAT(Codes(), ElementsAre("any", "both"));
  Click("Option1(42)");
  EXPECT_THAT(Codes(), IsEmpty());

  // Changing the company drops the series filter. "sliding" has series 01, was hidden by A 60 and
  // is listed again after going to Gamma and back.
  Choose("Combo4", "Gamma");
  Choose("Combo4", "Alfa");
  EXPECT_THAT(Codes(), ElementsAre("sliding"));
}

TEST_F(AccessoryScreen, IsListedFromTheIndexAlone) {
  Session session(MainConnectionString().File(), ReadDatabasePassword(DataFolder()), false);
  for (const auto category : {AccessoryCategory::kHingedStructure, AccessoryCategory::kShowAll}) {
    const Query query =
        AccessoriesOf(1, category).Columns({"Kodikos", "Perigrafi", "Axia", "Text3"});
    // SQLite puts the readable step of a query plan into its fourth column, index 3. "COVERING
    // INDEX" there means that the table itself is not read; selecting a column that the index
    // lacks would lose those words.
    Statement plan(session, "explain query plan " + query.SelectSql(), query.Parameters());
    ASSERT_TRUE(plan.Step());
    EXPECT_THAT(plan.Read(3, TableColumn::Type::kText).ToText().toStdString(),
                testing::ContainsRegex("COVERING INDEX.*IDProm="));
  }
}

TEST_F(AccessoryScreen, DoesNothingWithoutACompany) {
  // Sita is the one net company offered, so disabling it leaves the screen without a company. The
  // new, edit, delete and search commands below must then all be harmless.
  SetRow("ETAIRIES_SITES", 1, {{"Enable", false}});
  OpenFromMenu(MenuButton::kNetProfileAccessories);
  Click("Command2");
  Click("Command1");
  EXPECT_FALSE(IsShown("Frame1"));
  RightClickDelete();
  Click("Command6");
  Click("Command8");
  Type("Text7", "a");
  Click("Command12");
}

TEST_F(AccessoryScreen, SearchesOnwardsAndStartsOverAtTheEnd) {
  for (const char* code : {"1AB", "2 A B", "3xab1", "4"}) AddAccessory(1, code);
  OpenFromMenu(MenuButton::kProfileAccessories);
  Click("Command8");
  // During a search the list cannot be changed under it: categories and deletion are hidden, and
  // the grid and the bulk tool's label are disabled.
  EXPECT_FALSE(IsShown("Option1(1)") || IsShown("Command6") || Find<Grid>("MSFlexGrid1").Enabled());
  EXPECT_FALSE(FindWidget("Label4").isEnabled());
  Type("Text7", " ab ");
  // The search ignores case and the blanks around what was typed, but not blanks inside a code, so
  // "2 A B" is passed over. When nothing more matches, the last row "4" is selected and the box
  // turns red; the next click starts again from the top.
  for (const auto& [code, at_end] :
       {std::pair("1AB", false), {"3xab1", false}, {"4", true}, {"1AB", false}, {"3xab1", false}}) {
    Click("Command12");
    EXPECT_EQ(SelectedCode(), code);
    EXPECT_EQ(FindWidget("Text7").palette().base().color() == QColor(255, 128, 128), at_end);
  }
  Click("Command10");
  EXPECT_TRUE(IsShown("Frame3"));
  // Frame3 is still shown after the first press of Command10, hence the second press before the
  // found row is edited.
  Click("Command10");
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(0)"), "3xab1");
}

TEST_F(AccessoryScreen, DeletesTheSelectedRowAndStaysInItsPlace) {
  for (const char* code : {"A", "B", "C", "D"}) AddAccessory(1, code);
  OpenFromMenu(MenuButton::kProfileAccessories);
  ClickCell("MSFlexGrid1", 1, 1);
  // The key moves the selection from row 1 to row 2, "B". After the deletion row 2 is still
  // selected, and it now holds "C".
  Press(Qt::Key_Down);
  for (const Answer answer : {Answer::kNo, Answer::kYes}) {
    ExpectMessage("Delete the selected item?", answer);
    Click("Command6");
  }
  EXPECT_THAT(Codes(), ElementsAre("A", "C", "D"));
  EXPECT_EQ(SelectedCode(), "C");
}

TEST_F(AccessoryScreen, DeletingAllSparesTheShutterAndNetCompaniesOfTheSameNumber) {
  // Companies are numbered separately per catalogue, so these five rows share company number 1.
  // Only 1 and 42 belong to the profile company; 81, 84 and 91 must survive.
  for (const int category : {1, 42, 81, 84, 91}) AddAccessory(category, NumberText(category));
  OpenFromMenu(MenuButton::kProfileAccessories);
  Click("Option1(40)");
  EXPECT_THAT(Codes(), ElementsAre("1", "42"));
  ExpectMessage("Delete the whole list?", Answer::kNo);
  RightClickDelete();

  // The trigger refuses category 42 alone. That all five rows remain shows that the deletion is
  // undone as a whole, including the row of category 1.
  MainConnection().RunScript(
      "create trigger refuse before delete on DIAFORA when old.Eidos = 42 "
      "begin select raise(abort, 'refused'); end");
  ExpectMessage("Delete the whole list?", Answer::kYes);
  ExpectMessage("refused");
  RightClickDelete();
  EXPECT_EQ(AccessoryCount(), 5);

  MainConnection().RunScript("drop trigger refuse");
  ExpectMessage("Delete the whole list?", Answer::kYes);
  RightClickDelete();
  EXPECT_EQ(AccessoryCount(), 3);
  EXPECT_EQ(TextOf("Label7"), "0");
}

TEST_F(AccessoryScreen, GivesAllListedOneDiscountAndCanStillSaveTheOpenOne) {
  const int first = AddAccessory(1, "A");
  const int unlisted = AddAccessory(2, "B");
  const int open_one = AddAccessory(1, "C");
  OpenFromMenu(MenuButton::kProfileAccessories);
  Click("Command2");
  Choose("Combo2", "10%");
  // While a new accessory is being entered, the label changes none of the stored ones.
  Click("Label3(11)");
  EXPECT_EQ(Accessory(first).Integer("EkpID"), 0);
  Click("Command4");

  Click("Command1");
  Choose("Combo2", "10%");
  ExpectMessage("OK");
  Click("Label3(11)");
  EXPECT_EQ(Accessory(first).Integer("EkpID"), 7);
  EXPECT_EQ(Accessory(open_one).Integer("EkpID"), 7);
  EXPECT_EQ(Accessory(unlisted).Integer("EkpID"), 0);
  // The bulk change also wrote to the row open in the editor. Saving must still succeed afterwards
  // and not mistake that write for another user's.
  Choose("Combo2", "0%");
  Click("Command3");
  EXPECT_EQ(Accessory(open_one).Integer("EkpID"), 1);
}

TEST_F(AccessoryScreen, TheBulkToolWritesARangeAndForgetsItWhenTheListChanges) {
  for (const char* code : {"A", "B", "C", "D"}) AddAccessory(1, code);
  // Ids 1 to 4 are the rows A to D, so the digit at place n of the result belongs to row n of the
  // list.
  const auto sub_codes = [] {
    QString codes;
    for (int id = 1; id <= 4; ++id) codes += Accessory(id).Text("Timi3");
    return codes;
  };
  OpenFromMenu(MenuButton::kProfileAccessories);
  OpenBulkTool();
  Choose("Form41/Combo9", "Cast");
  // The first click sets the start of the range and the second its end. From 3 to 2 the range is
  // empty and nothing is written; from 2 to 4 the value 3 goes to B, C and D, giving "0333".
  for (const int row : {3, 2}) ClickCell("MSFlexGrid1", row, 3);
  Click("Form41/Command3");
  EXPECT_EQ(sub_codes(), "0000");

  for (const int row : {2, 4}) ClickCell("MSFlexGrid1", row, 3);
  ExpectMessage("OK");
  Click("Form41/Command3");
  EXPECT_EQ(sub_codes(), "0333");

  ClickCell("MSFlexGrid1", 1, 1);
  // Another category makes the marked row 1 meaningless, so the start is forgotten. The next click
  // on row 2 is again a start, shown as "2" with the end still "0".
  Click("Option1(40)");
  Click("Form41/Command3");
  EXPECT_EQ(sub_codes(), "0333");
  ClickCell("MSFlexGrid1", 2, 1);
  EXPECT_EQ(TextOf("Form41/Label1(2)") + TextOf("Form41/Label1(3)"), "20");

  // Both forms have a Command1 and a Command3, so the form's name has to come first. Editing hides
  // the bulk tool, and closing the editor brings it back.
  Click("Form15/Command1");
  EXPECT_FALSE(IsShown("Form41"));
  Click("Form15/Command4");
  EXPECT_TRUE(IsShown("Form41"));
  Click("ReturnB");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
}

TEST_F(AccessoryScreen, ServesOtherScreens) {
  // The flag lets other code load the form for its captions without a company being selected. It
  // must be cleared again before the form is opened for real.
  LoadingForCaptionsOnly = true;
  Form15& hidden = Load<Form15>();
  EXPECT_EQ(hidden.OptionCaption(AccessoryCategory::kSillCaps), "~Tapes Katokasi");
  EXPECT_EQ(hidden.SelectedCompanyId(), 0);
  hidden.Unload();
  LoadingForCaptionsOnly = false;

  OpenFromMenu(MenuButton::kProfileAccessories);
  Form15& screen = *Loaded<Form15>();
  screen.ChooseCategory(AccessoryCategory::kMechanismScrews);
  AddAccessory(15, "Imported");
  // The row was added behind the open screen, so it appears only after Reload, which keeps the
  // category chosen from outside.
  screen.Reload();
  EXPECT_EQ(SelectedCode(), "Imported");
  EXPECT_FALSE(Find<OptionButton>("Option1(0)").Value());
}

}  // namespace
}  // namespace lumivar::test
