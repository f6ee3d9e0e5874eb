#include "core/rates.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 2;
constexpr char kTable[] = "SitesX";

class MeshesScreen : public ScreenTest {
 protected:
  MeshesScreen() {
    AddCompany(CatalogueKind::kNets, kCompany, "Δίχτυ");
    AddCompany(CatalogueKind::kNets, 4, "Άλλη");
    SetRow("NOMISMATA", 2, {{"Symbolo", "$"}});
    LoadRateTables();
  }

  static int AddMaterial(int kind, const QString& code, const QString& description,
                         const Fields& more = {}) {
    Fields fields = {{"Etairia", kCompany},   {"Eidos", kind}, {"Kodikos", code},
                     {"Text03", description}, {"Axia", 2.5},   {"Nomisma", 1},
                     {"Ekptosi", 1}};
    fields.insert(fields.end(), more.begin(), more.end());
    return AddRow(kTable, fields);
  }
  static int Count(const QString& code) {
    return MainConnection().Count(Query(kTable).Where("Kodikos = ?", code));
  }
};

TEST_F(MeshesScreen, ListsTheMeshesOrTheAxlesThatHaveACode) {
  AddMaterial(1, "M-1", "Γκρι");
  AddMaterial(1, "  ", "Χωρίς κωδικό");
  AddMaterial(1, "M-2", "");
  AddMaterial(2, "A-1", "Άξονας");
  OpenFromMenu(MenuButton::kNetMeshes);
  EXPECT_EQ(FrontScreen().Caption(), "Mosquito net: Nets");
  EXPECT_THAT(Entries("List1"), ElementsAre("Γκρι [M-1]", " [M-2]"));
  EXPECT_EQ(TextOf("List1"), "Γκρι [M-1]");
  Click("ReturnB");
  OpenFromMenu(MenuButton::kNetAxles);
  EXPECT_EQ(FrontScreen().Caption(), "Mosquito net: Axles");
  EXPECT_THAT(Entries("List1"), ElementsAre("Άξονας [A-1]"));
  Choose("Combo1(0)", "Άλλη");
  EXPECT_EQ(Entries("List1").size(), 0);
  Click("Command1");
  EXPECT_FALSE(IsShown("Frame1"));
}

// After the first save the frame edits the row that it added; OK and Apply need a code.
TEST_F(MeshesScreen, ANewMeshIsStoredOnceAndNeedsACode) {
  AddMaterial(1, "M-1", "a", {{"Nomisma", 2}});
  AddMaterial(1, "M-2", "b");
  OpenFromMenu(MenuButton::kNetMeshes);
  Click("Command1");  // the rates of M-1 stay chosen for a new mesh
  Click("Command5");
  Choose("List1", 1);
  Click("Command3");
  EXPECT_EQ(TextOf("Text1(2)"), "0");
  EXPECT_EQ(TextOf("Combo2"), "$");
  Type("Text1(0)", "   ");
  Click("Command6");
  Click("Command2");
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 2);

  Type("Text1(0)", "M-3");
  Type("Text1(3)", "Νέα");
  Click("Command6");
  EXPECT_EQ(TextOf("List1"), "b [M-2]");  // the place before
  Click("Command6");
  Click("Command2");
  EXPECT_FALSE(IsShown("Frame1"));
  EXPECT_EQ(Count("M-3"), 1);
  const Record added = *MainConnection().First(Query(kTable).Where("Kodikos = 'M-3'"));
  EXPECT_EQ(added.Integer("Eidos"), 1);
  EXPECT_EQ(added.Integer("Etairia"), kCompany);
  EXPECT_EQ(added.Integer("Nomisma"), 2);
  EXPECT_EQ(TextOf("List1"), "a [M-1]");  // OK selects the first
}

TEST_F(MeshesScreen, KeepsAStoredRateOrPriceAndRefusesAPriceThatIsNoNumber) {
  const int id = AddMaterial(2, "A-1", "Άξονας", {{"Nomisma", 55}});
  OpenFromMenu(MenuButton::kNetAxles);
  Click("Command1");
  Type("Text1(2)", "");
  Type("Text1(1)", "ST-9");
  Click("Command2");
  EXPECT_EQ(StoredRow(kTable, id).Number("Axia"), 2.5);
  EXPECT_EQ(StoredRow(kTable, id).Integer("Nomisma"), 55);
  EXPECT_EQ(StoredRow(kTable, id).Text("Store"), "ST-9");

  Click("Command1");
  Type("Text1(2)", "2,5,1");
  ExpectMessage("Price");
  Click("Command2");
  EXPECT_TRUE(IsShown("Frame1"));
  Press(Qt::Key_Escape);
  EXPECT_FALSE(IsShown("Frame1"));
}

// A row of no company would be listed nowhere, so without a company there is nothing to add.
TEST_F(MeshesScreen, AddsNothingWithoutACompany) {
  MainConnection().RunScript("update ETAIRIES_SITES set Enable = 0");
  for (const MenuButton button : {MenuButton::kNetMeshes, MenuButton::kNetAxles}) {
    OpenFromMenu(button);
    EXPECT_EQ(Entries("Combo1(0)").size(), 0);
    Click("Command3");
    EXPECT_FALSE(IsShown("Frame1"));
    Click("Command1");
    EXPECT_FALSE(IsShown("Frame1"));
    Click("ReturnB");
  }
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 0);
}

// The question comes even when there is nothing to delete.
TEST_F(MeshesScreen, DeletesTheSelectedEntryAfterAsking) {
  AddMaterial(1, "M-1", "a");
  const int second = AddMaterial(1, "M-2", "b");
  OpenFromMenu(MenuButton::kNetMeshes);
  Choose("List1", 1);
  ExpectMessage("Delete the selected item?", Answer::kNo);
  Click("Command4");
  ExpectMessage("Delete the selected item?", Answer::kYes);
  Click("Command4");
  EXPECT_FALSE(MainConnection().Find(kTable, second));
  EXPECT_THAT(Entries("List1"), ElementsAre("a [M-1]"));

  Choose("Combo1(0)", "Άλλη");
  ExpectMessage("Delete the selected item?", Answer::kYes);
  Click("Command4");
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 1);
}

}  // namespace
}  // namespace lumivar::test
