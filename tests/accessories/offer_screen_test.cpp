/*
 * Tests the screen for offer materials, from its filters and editor to the rows stored in
 * YlikaProsf. The fixture first adds suppliers, a currency and a discount and loads the rate
 * tables, and each test then adds materials and opens the screen from the menu. Edits go through
 * the editor, where Command7 applies and stays open, Command3 saves and closes, and Command4
 * closes. Many checks turn on which row is selected, because the editor, the deletion and the
 * stepping start from it.
 */
#include "core/material_line.h"
#include "core/rates.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

constexpr char kTable[] = "YlikaProsf";
constexpr char kGrid[] = "MSFlexGrid1";
constexpr char kCode[] = "Text1(0)";
constexpr char kDescription[] = "Text1(1)";
constexpr char kPrice[] = "Text1(9)";

int AddMaterial(const QString& code, int supplier, Fields fields = {}) {
  // The defaults go in front so that a field given by the caller comes later and wins: {"Eidos",
  // 2} replaces the 1 written here.
  fields.insert(fields.begin(), {{"Eidos", 1}, {"Kodikos", code}, {"IDProm", supplier}});
  return AddRow(kTable, fields);
}

QStringList ListedCodes() { return ColumnTexts(kGrid, 1); }
int SelectedRow() { return Find<Grid>(kGrid).CurrentRow(); }
std::vector<int> Ticks(const QString& list) { return Find<ListBox>(list).TickedData(); }

class OfferScreen : public ScreenTest {
 protected:
  // Supplier 2 has no name and 7 is disabled, so neither is offered. The name of 7 contains that
  // of 3 in other letter case, which the matching by name in later tests depends on.
  OfferScreen() {
    AddCompany(CatalogueKind::kProfiles, 1, "Aegean");
    AddCompany(CatalogueKind::kProfiles, 2, "");
    AddCompany(CatalogueKind::kProfiles, 3, "Boreas");
    AddCompany(CatalogueKind::kProfiles, 7, "New BOREAS");
    SetRow("ETAIRIES_PROFIL", 7, {{"Enable", false}});
    SetRow("NOMISMATA", 4, {{"Symbolo", "$"}});
    SetRow("EKPTOSEIS", 6, {{"Symbolo", "10%"}});
    // Has to follow the rows above, so that "$" and "10%" are in the tables that the selectors
    // offer.
    LoadRateTables();
  }

  static void Open() { OpenFromMenu(MenuButton::kOfferMaterials); }
};

TEST_F(OfferScreen, FiltersBySupplierAndConstructionType) {
  AddMaterial("Z", 1, {{"KATASKEVES", "01"}, {"Axia", 2.5}});
  AddMaterial("Y", 3, {{"KATASKEVES", QString(24, '1')}});
  AddMaterial("X", 3);
  AddMaterial("other kind", 3, {{"Eidos", 2}});
  Open();
  EXPECT_EQ(Entries("Combo4"), QStringList({"* All *", "Aegean", "Boreas"}));
  // Materials are listed in the order in which they were added, not by code, and the last one is
  // selected.
  EXPECT_EQ(ListedCodes(), QStringList({"Z", "Y", "X"}));
  EXPECT_EQ(Find<Grid>(kGrid).Text(1, 3), "2,50");
  EXPECT_EQ(SelectedRow(), 3);

  Choose("Combo9", "Double sash");
  // Place n of KATASKEVES stands for construction type n. "01" sets the second, Double sash, and X
  // without a mask is found under no type.
  EXPECT_EQ(ListedCodes(), QStringList({"Z", "Y"}));
  Choose("Combo9", "Portes asfaleias");
  EXPECT_EQ(ListedCodes(), QStringList({"Y"}));
  Choose("Combo4", "Aegean");
  EXPECT_EQ(ListedCodes(), QStringList());
  // With an empty list, editing and deleting do nothing and ask nothing.
  Click("Command1");
  Click("Command6");
  EXPECT_FALSE(IsShown("Frame1"));
  Click("ReturnB");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
}

TEST_F(OfferScreen, StoresEveryFieldOfANewMaterialAndAddsItOnce) {
  Open();
  Choose("Combo4", "Boreas");
  Click("Command2");
  // The supplier chosen in Combo4 is given to the new material, so Combo3 is locked; IDProm is
  // stored as 3.
  EXPECT_FALSE(Find<ComboBox>("Combo3").Enabled());
  Click("Command3");  // without a code
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 0);

  Type(kCode, " K-1 ");
  Type(kDescription, "Σιλικόνη");
  Type("Text1(8)", "S9");
  Type("Text1(2)", ".5");
  Type("Text1(3)", "12.25");
  // The box rewrites what was typed with a leading zero and a decimal comma.
  EXPECT_EQ(TextOf("Text1(2)"), "0,5");
  Choose("Combo10", "Width");
  Choose("Combo1", "$");
  Choose("Combo2", "10%");
  Click("Check4");
  Type("Text2(7)", "Screw");
  Type("Text5(7)", "4,5");
  Type("Text6(7)", "1.5");
  Click("Label6");
  Click("Label7(1)");
  ToggleTick("List4", 1);
  Click("Label7(2)");
  // Apply adds the row and keeps the editor open. The save after it has to update that same row
  // with the new price, not add a second one.
  Click("Command7");
  Type(kPrice, "3,2");
  Click("Command3");

  EXPECT_FALSE(IsShown("Frame1"));
  EXPECT_EQ(ListedCodes(), QStringList({"K-1"}));
  const Record stored = StoredRow(kTable, 1);
  // Raw texts show the fixed layout of a line: its texts are filled up with "@" to 90 characters,
  // as in "Screw" (5) and 85 fillers, and the 1.5 typed becomes "0001,5". Supplier places 3 and 7
  // are set because both names contain "Boreas", and the construction types are all set but the
  // second.
  const std::pair<const char*, QString> expected[] = {
      {"Perigrafi", "Σιλικόνη"},
      {"Store", "S9"},
      {"Timi1", "0,5"},
      {"timi2", "12,25"},
      {"Timi3", "2"},
      {"Axia", "3,2"},
      {"NomID", "4"},
      {"EkpID", "6"},
      {"IDProm", "3"},
      {"KopesExit", "0"},
      {"ExitProsf", "1"},
      {"YLIKO1", QString(90, '@') + "0000,00000000000"},
      {"YLIKO8", "Screw" + QString(85, '@') + "0001,50000000005"},
      {"ETAIRIESPRO", "0010001" + QString(92, '0')},
      {"KATASKEVES", "10" + QString(22, '1')}};
  for (const auto& [column, text] : expected) EXPECT_EQ(stored.RawText(column), text) << column;
}

TEST_F(OfferScreen, ANewMaterialInheritsFromTheOneShownBefore) {
  AddMaterial("A", 3,
              {{"Perigrafi", "First"},
               {"Store", "S1"},
               {"Text2", "carried"},
               {"Timi1", 4},
               {"Timi3", 3},
               {"NomID", 4},
               {"KopesExit", true},
               {"ETAIRIESPRO", "01110"},
               {"YLIKO2", PackMaterialLine({.description = "Cap", .code = "", .store_code = ""})}});
  Open();
  Click("Command1");
  EXPECT_EQ(TextOf("Text2(1)"), "Cap");
  // A place past the end of a stored mask shows as ticked. "01110" has no seventh place, so
  // supplier 7 is ticked along with 3, and all 24 construction types are ticked because no mask is
  // stored.
  EXPECT_EQ(Ticks("List1"), std::vector({3, 7}));
  EXPECT_EQ(Ticks("List4").size(), 24u);
  Click("Command4");
  // The new material starts from the one last shown. Store, Text2, currency, supplier and settings
  // are carried over, while the description, the material lines and Timi1 start empty and the
  // price starts at 0,01.
  Click("Command2");
  EXPECT_EQ(TextOf("Text2(1)"), "");
  Type(kCode, "B");
  Click("Command3");

  const Record added = StoredRow(kTable, 2);
  const std::pair<const char*, const char*> expected[] = {
      {"Perigrafi", ""}, {"Timi1", "0"}, {"Axia", "0,01"}, {"Store", "S1"},   {"Text2", "carried"},
      {"Timi3", "3"},    {"NomID", "4"}, {"IDProm", "3"},  {"KopesExit", "1"}};
  for (const auto& [column, text] : expected) EXPECT_EQ(added.Text(column), text) << column;
  EXPECT_EQ(SelectedRow(), 2);
}

TEST_F(OfferScreen, SavesToTheLoadedMaterialAfterApplyTookItOutOfTheList) {
  const int moved = AddMaterial("A", 1);
  const int other = AddMaterial("B", 1);
  Open();
  Choose("Combo4", "Aegean");
  DoubleClickCell(kGrid, 1, 1);
  // Once applied, the supplier no longer fits the filter and "A" leaves the list, which puts "B"
  // in row 1. The save must follow the loaded record and not the selected row, or it would
  // overwrite "B".
  Choose("Combo3", "Boreas");
  Click("Command7");
  EXPECT_EQ(ListedCodes(), QStringList({"B"}));
  Type(kDescription, "Changed");
  Click("Command3");
  EXPECT_EQ(StoredRow(kTable, moved).Text("Perigrafi"), "Changed");
  EXPECT_EQ(StoredRow(kTable, other).Text("Kodikos"), "B");
}

TEST_F(OfferScreen, KeepsADisabledSupplierAndACurrencyNotOfferedUntilOthersAreChosen) {
  // Supplier 7 is disabled and currency 77 does not exist, so neither selector has an entry for
  // them. Saving with nothing chosen must keep both numbers. The mask of 99 zeros starts with no
  // supplier ticked.
  const int id = AddMaterial("A", 7, {{"ETAIRIESPRO", QString(99, '0')}, {"NomID", 77}});
  Open();
  Click("Command1");
  EXPECT_EQ(Find<ComboBox>("Combo3").ListIndex(), -1);
  EXPECT_EQ(TextOf("Combo1"), "");
  Click("Label6");  // by the name of the supplier that is kept
  // The match runs one way: "Boreas" does not contain "New BOREAS", so supplier 3 stays unticked.
  EXPECT_EQ(Ticks("List1"), std::vector({7}));
  Click("Command7");
  EXPECT_EQ(StoredRow(kTable, id).Integer("IDProm"), 7);
  EXPECT_EQ(StoredRow(kTable, id).Integer("NomID"), 77);

  Click("Command4");
  Click("Command2");  // a new material shows what it is given
  EXPECT_EQ(TextOf("Combo3"), "Aegean");
  EXPECT_EQ(TextOf("Combo1"), "€");
  Click("Command4");

  Click("Command1");
  EXPECT_EQ(TextOf("Combo3"), "");
  Choose("Combo3", "Boreas");
  Choose("Combo1", "$");
  Click("Command7");
  EXPECT_EQ(StoredRow(kTable, id).Integer("IDProm"), 3);
  EXPECT_EQ(StoredRow(kTable, id).Integer("NomID"), 4);
}

TEST_F(OfferScreen, StepsThroughTheListAndClosesOnAMaterialThatHasGone) {
  // A null price has to load as 0.
  for (const char* code : {"A", "B", "C"}) AddMaterial(code, 1, {{"Axia", Value()}});
  Open();
  Click("Command1");
  // The screen opens on the last row, "C", so stepping on stays there and stepping back reaches
  // "B".
  Click("ve(1)");
  EXPECT_EQ(TextOf(kCode), "C");
  Click("ve(0)");
  EXPECT_EQ(TextOf(kCode), "B");
  EXPECT_EQ(TextOf(kPrice), "0");
  Click("Command7");
  EXPECT_EQ(SelectedRow(), 2);

  // The list still shows "A" after its row is deleted directly. Stepping onto it reports the loss
  // and closes the editor instead of showing stale values.
  StoredRow(kTable, 1).Delete();
  ExpectMessage("no longer exists");
  Click("ve(0)");
  EXPECT_FALSE(IsShown("Frame1"));
}

TEST_F(OfferScreen, ARefusedSaveWritesNothingAndStaysOpen) {
  const int id = AddMaterial("A", 1, {{"Store", "ours"}});
  Open();
  Click("Command1");
  Type(kDescription, "Typed");
  const std::tuple<const char*, const char*, const char*> refusals[] = {
      {kPrice, "dear", "«Price» needs a number"},
      {"Text1(3)", "1,2,3", "«Deduction» needs a number"},
      {"Text6(0)", "10000", "takes values from"},
      // Every reader drops the "@" that fill the line's texts up, and so this one too.
      {"Text3(7)", "A@B", "«8 / Code» cannot hold «@»"}};
  for (const auto& [box, typed, message] : refusals) {
    Type(box, typed);
    ExpectMessage(message);
    Click("Command3");
    // Puts a valid value back, so that the next refusal comes from its own box.
    Type(box, "1");
  }
  // Store was not edited here, but it differs from what the editor loaded. That alone is enough to
  // refuse the save, and the typed description is not stored.
  SetRow(kTable, id, {{"Store", "theirs"}});
  ExpectMessage("Another user has changed");
  Click("Command3");
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(StoredRow(kTable, id).Text("Perigrafi"), "");
}

// No box shows them; another program may have stored what the editor would refuse.
TEST_F(OfferScreen, KeepsTheHiddenTextsOfTheMaterialThatItSaves) {
  // The text ends in a tab, char(9), and must come back unchanged from a save that types only a
  // description.
  MainConnection().RunScript(
      "insert into YlikaProsf (Eidos, IDProm, Kodikos, Text1) values (1, 1, 'A', 'a' || char(9))");
  Open();
  Click("Command1");
  Type(kDescription, "Typed");
  Click("Command3");
  const Record saved = *MainConnection().First(Query(kTable));
  EXPECT_EQ(saved.RawText("Perigrafi"), "Typed");
  EXPECT_EQ(saved.RawText("Text1"), "a\t");
}

TEST_F(OfferScreen, AListedCodeWarnsOnceAndCanBeSaved) {
  AddMaterial("AB 1", 1);
  AddMaterial("UNLISTED", 3);
  Open();
  Choose("Combo4", "Aegean");
  Click("Command2");
  // "UNLISTED" belongs to Boreas and is outside the list filtered to Aegean, so it brings no
  // warning.
  Type(kCode, "unlisted");
  Press(Qt::Key_Tab);
  // Codes are compared without case and blanks: "a b1" and "AB 1" both become AB1. The warning
  // returns the focus to the box, and the save that follows is accepted without a second one.
  Type(kCode, "a b1");
  ExpectMessage("The code already exists");
  Press(Qt::Key_Tab);
  EXPECT_EQ(FrontScreen().focusWidget(), &FindWidget(kCode));
  Click("Command3");
  EXPECT_EQ(ListedCodes(), QStringList({"AB 1", "a b1"}));

  // After Apply the new material is listed too: the others' codes still warn, its own does not.
  Click("Command2");
  Type(kCode, "C");
  Click("Command7");
  Type(kCode, "c");
  Press(Qt::Key_Tab);
  Type(kCode, "AB1");
  ExpectMessage("The code already exists");
  Press(Qt::Key_Tab);
}

TEST_F(OfferScreen, DeletesTheSelectedMaterialOnYesOnly) {
  for (const char* code : {"A", "B", "C"}) AddMaterial(code, 1);
  Open();
  ClickCell(kGrid, 2, 1);
  // The key moves the selection up to "A". Both No and Cancel must leave it in place.
  Press(Qt::Key_Up);
  for (const Answer answer : {Answer::kNo, Answer::kCancel, Answer::kYes}) {
    ExpectMessage("Delete the selected", answer);
    Click("Command6");
  }
  EXPECT_EQ(ListedCodes(), QStringList({"B", "C"}));
  // After a deletion the last row is selected, here "C" in row 2, not the row that took the
  // deleted one's place.
  EXPECT_EQ(SelectedRow(), 2);
}

TEST_F(OfferScreen, SearchesTheCodesRoundAndLeavesTheMatchSelected) {
  for (const char* code : {"XAB1", "Q", "X A B1", "R"}) AddMaterial(code, 1);
  Open();
  Click("Command8");
  EXPECT_FALSE(IsShown("Command2"));
  EXPECT_FALSE(Find<ComboBox>("Combo4").Enabled());
  // The text goes to whichever widget has the focus, so Command8 must have put it in the search
  // box.
  TypeText("a b");
  // Blanks and case are ignored in the codes as well, so "a b" finds XAB1 and X A B1. With no
  // further match the last row, 4, is selected, and the next search begins again at row 1.
  for (const int row : {1, 3, 4, 1}) {
    Click("Command9");
    EXPECT_EQ(SelectedRow(), row);
  }
  Click("Command10");
  EXPECT_TRUE(IsShown("Frame3"));
  Click("Command10");
  Click("Command1");
  EXPECT_EQ(TextOf(kCode), "XAB1");
}

}  // namespace
}  // namespace lumivar::test
