/*
 * Works the running program as a user would: the main window, the menu, the database switcher and
 * the macro list. Screens are opened with OpenFromMenu, driven by widget names and checked through
 * their widgets, the registry and rows read back from the database. ExpectMessage has to come
 * before the step that opens the message, because the answer must be ready by then.
 */
#include "app/menu_actions.h"
#include "core/rates.h"
#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

constexpr char kPlacementKey[] = R"(Software\Qelt0r\raduvod)";

class MainWindow : public ScreenTest {
 protected:
  static QString StoredPlacement() { return *QueryRegistryValue(kPlacementKey, "startform"); }

  // The value has to be in the registry before Start, which is when the window takes its place
  // from it.
  void RestartWith(const QString& placement) {
    SetRegistryValue(kPlacementKey, "startform", placement);
    suite.Start();
  }
};

TEST_F(MainWindow, RestoresItsPlaceAndStateButNotItsSize) {
  // Left, top, width and height take five digits each at 15 units a pixel, and a last digit gives
  // the state. Below, 01200 and 00900 mean 1200 / 15 = 80 and 900 / 15 = 60, while the stored size
  // of 1200 by 800 pixels gives way to 1017 by 764.
  const QString first_start = "000000000015015102300";
  EXPECT_EQ(StoredPlacement(), first_start);

  RestartWith("012000090018000120000");
  EXPECT_EQ(suite.MainWindow().pos(), QPoint(80, 60));
  EXPECT_EQ(suite.MainWindow().size(), QSize(1017, 764));
  RestartWith("012000090018000120002");
  EXPECT_TRUE(suite.MainWindow().isMaximized());

  for (const char* malformed : {"", "012", "01200x0900", "012000090018000120007"}) {
    RestartWith(malformed);
    EXPECT_EQ(StoredPlacement(), first_start) << malformed;
  }
  // Values that do not fit five digits are clamped: -15 becomes 00000 and 100000 becomes 99999.
  EXPECT_EQ(PackWindowPlacement({-15, 100000, 1, 2}), "000009999900001000020");
}

TEST_F(MainWindow, KeepsItsSmallestSizeAndTheMenuSizedToIt) {
  suite.MainWindow().resize(1200, 600);
  Settle();
  // The height of 600 is raised to the smallest, 764, and the menu is 20 pixels narrower and 67
  // lower than the window.
  EXPECT_EQ(Loaded<Form3>()->geometry(), QRect(0, 0, 1200 - 20, 764 - 67));

  Loaded<Form3>()->move(30, 40);
  suite.MainWindow().setWindowState(Qt::WindowMinimized);
  suite.MainWindow().resize(1500, 900);
  Settle();
  // While the window is minimised its new 1500 by 900 does not reach the menu, yet the moved menu
  // is back at 0, 0.
  EXPECT_EQ(Loaded<Form3>()->geometry(), QRect(0, 0, 1200 - 20, 764 - 67));

  // Restored, also from a start in the minimised state, it fits the menu again.
  suite.MainWindow().setWindowState(Qt::WindowNoState);
  Settle();
  EXPECT_EQ(Loaded<Form3>()->geometry(), QRect(0, 0, 1500 - 20, 900 - 67));
  SetRegistryValue(kPlacementKey, "startform", "000000000015255114601");
  suite.Start();
  suite.MainWindow().setWindowState(Qt::WindowNoState);
  Settle();
  EXPECT_EQ(Loaded<Form3>()->geometry(), QRect(0, 0, 1017 - 20, 764 - 67));
}

TEST_F(MainWindow, AsksBeforeClosingAndStoresItsPlaceEitherWay) {
  suite.MainWindow().move(10, 20);
  ExpectMessage("Quit Lumivar?", Answer::kNo);
  EXPECT_FALSE(suite.MainWindow().close());
  // The place is stored although the user stays: 10 * 15 = 150 and 20 * 15 = 300, then 1017 * 15 =
  // 15255 and 764 * 15 = 11460 for the size.
  EXPECT_EQ(StoredPlacement(), "001500030015255114600");

  OpenFromMenu(MenuButton::kMacros);
  ExpectMessage("Quit Lumivar?", Answer::kYes);
  suite.MainWindow().close();
  Settle();
  EXPECT_FALSE(MainConnection().IsOpen() || ResourceConnection().IsOpen());
}

using MainMenu = ScreenTest;

TEST_F(MainMenu, OpensOneGroupAtATime) {
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "HalvetButton1(0)");
  Click("HalvetButton1(3)");
  const QRect header = FindWidget("HalvetButton1(3)").geometry();
  const QRect frame = FindWidget("Frame1(3)").geometry();
  EXPECT_EQ(header.top(), Pixels(240 + 3 * 615));
  // QRect::bottom() is the last row inside, so + 1 gives the first row below, and the frame
  // touches its header.
  EXPECT_EQ(frame.top(), header.bottom() + 1);
  EXPECT_EQ(FindWidget("HalvetButton1(4)").y(), frame.bottom() + 1);
  EXPECT_TRUE(IsShown("Frame1(3)"));
  EXPECT_FALSE(IsShown("Frame1(0)"));

  auto& hovered = Find<HalvetButton>("HalvetButton1(5)");
  MoveMouse(hovered, {20, 10});
  Wait(50);
  EXPECT_EQ(hovered.ForeColor(), 0x0000FFu);
  MoveMouse(FindWidget("Frame1(3)"), {5, 5});
  Wait(50);
  EXPECT_EQ(hovered.ForeColor(), 0xFF0000u);

  EXPECT_EQ(TextOf("Command1(42)"), "Accessories (SET)");
  EXPECT_EQ(TextOf("Command1(29)"), "Materials for offers");
  EXPECT_EQ(Loaded<Form3>()->ConstructionTypeName(5), "Hinged / sliding");
  EXPECT_EQ(Loaded<Form3>()->ConstructionTypeName(24), "Portes asfaleias");
}

TEST_F(MainMenu, AButtonWithoutAScreenIsDisabledOrDoesNothing) {
  const MenuActions actions = ProgramMenuActions();
  for (int button = 0; button <= static_cast<int>(MenuButton::kMacros); ++button) {
    // The loop stops after the first button without an action; it cannot be pressed, which the
    // driver reports as DriverError.
    if (actions.contains(MenuButton(button))) continue;
    EXPECT_THROW(OpenFromMenu(MenuButton(button)), DriverError) << button;
    break;
  }
  FoldingDoorMode = true;
  OpenFromMenu(MenuButton::kExtras);
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
  EXPECT_FALSE(FoldingDoorMode);
}

TEST_F(MainMenu, TheBottomButtonsEndTheProgramWithoutAQuestion) {
  const std::tuple<const char*, const char*, bool> buttons[] = {
      {"Command2", "", false},
      {"Command4", "/bin/plomras/plomra.exe", true},
      {"Command5", "/varpo.exe", true},
      {"Command8", "/bin/custom/welkadin.exe", false}};
  for (const bool starts : {true, false}) {
    for (const auto& [button, program, reports] : buttons) {
      suite.programs_start = starts;
      if (reports && !starts) ExpectMessage("could not be started");
      Click(button);
      // The exchange reads and resets in one step, so the next button starts from an empty record.
      EXPECT_TRUE(std::exchange(suite.ended, false)) << button;
      EXPECT_EQ(std::exchange(suite.started_programs, {}).join(""),
                *program ? SuiteRoot() + program : "");
    }
  }
}

using DatabaseSwitcher = ScreenTest;

TEST_F(DatabaseSwitcher, SwitchesAndReloadsTheRatesOrKeepsTheCurrentDatabase) {
  QFile::copy(DataFolder() + kMainDatabase, DataFolder() + "/DORV2.MDB");
  // The changed symbol tells the databases apart: £ stands for the copy, € for the one open at the
  // start.
  suite.Connect("/DORV2.MDB").RunScript("update NOMISMATA set Symbolo = '£' where ID = 1");
  WriteFile(DataFolder() + "/dorv-damaged.mdb", "rubbish");
  QFile::copy(DataFolder() + kResourceDatabase, DataFolder() + "/dorv-other.mdb");

  OpenFromMenu(MenuButton::kDatabaseSwitcher);
  EXPECT_FALSE(Entries("File1").contains("viduvud.mdb"));
  Click("XPButton1");
  for (const char* unusable : {"dorv-damaged.mdb", "dorv-other.mdb"}) {
    Choose("File1", unusable);
    ExpectMessage(unusable);
    Click("XPButton1");
    // After a refusal both the open database and the currency table in memory must still be the
    // old ones.
    EXPECT_EQ(StoredRow("NOMISMATA", 1).Text("Symbolo"), "€");
    EXPECT_EQ(CurrencyTable().front().Symbolo, "€");
  }

  Choose("File1", "DORV2.MDB");
  Click("XPButton1");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
  EXPECT_EQ(StoredRow("NOMISMATA", 1).Text("Symbolo"), "£");
  EXPECT_EQ(CurrencyTable().front().Symbolo, "£");

  // The file that is open now is offered too, and choosing it opens it afresh.
  OpenFromMenu(MenuButton::kDatabaseSwitcher);
  Choose("File1", "DORV2.MDB");
  Click("XPButton1");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
  SetRow("NOMISMATA", 1, {{"Symbolo", "$"}});
  EXPECT_EQ(StoredRow("NOMISMATA", 1).Text("Symbolo"), "$");
  // This reads through a separate connection, which shows that the change went into the chosen
  // file.
  EXPECT_EQ(suite.Connect("/DORV2.MDB").Find("NOMISMATA", 1)->Text("Symbolo"), "$");
}

using MacroList = ScreenTest;

TEST_F(MacroList, ShowsTheFirstDimensionAndStoresOnlyNamesOfExistingRows) {
  const QString rest(25, '-');
  // The first five characters hold the dimension: 00120 gives 120, while 0012- and abcde are not
  // numbers and show as 0.
  SetRow("PROM_KOU", 1, {{"DataEt", "00120" + rest}});
  SetRow("PROM_KOU", 2, {{"DataEt", "0012" + rest}});
  SetRow("PROM_KOU", 3, {{"DataEt", "abcde" + rest}, {"Etairia", "M3"}});
  // Box n shows the row with ID n + 1. With rows 1 to 4 left, box 4 has no row and keeps the text
  // Text1.
  MainConnection().Delete(Query("PROM_KOU").Where("ID > 4"));
  OpenFromMenu(MenuButton::kMacros);
  EXPECT_EQ((QStringList{TextOf("Text2(0)"), TextOf("Text2(1)"), TextOf("Text2(2)"),
                         TextOf("Text1(2)"), TextOf("Text1(4)")}),
            (QStringList{"120", "0", "0", "M3", "Text1"}));

  Type("Text1(0)", "  DRAIN ");
  Type("Text2(0)", "7");
  Type("Text1(3)", QString(51, 'x'));
  // One name that is too long stops the whole save, so row 1 keeps its empty name too.
  ExpectMessage("«Νεροχύτες συνθ - ΤΑΦ / Macro»");
  Click("XPButton1");
  EXPECT_EQ(StoredRow("PROM_KOU", 1).Text("Etairia"), "");

  Type("Text1(3)", "T");
  Click("XPButton1");
  Click("XPButton1");
  EXPECT_EQ(StoredRow("PROM_KOU", 1).RawText("Etairia"), "DRAIN");
  // The 7 typed as a dimension is not stored; the name is, without its outer spaces.
  EXPECT_EQ(StoredRow("PROM_KOU", 1).Text("DataEt"), "00120" + rest);
  EXPECT_EQ(MainConnection().Count(Query("PROM_KOU")), 4);
}

using CoreScreens = ScreenTest;

TEST_F(CoreScreens, FitsInBothLanguages) {
  for (const int language : {1, 2}) {
    suite.SetLanguage(language);
    // The screens are checked after a new start, so that they come up in the language just set.
    suite.Start();
    OpenFromMenu(MenuButton::kDatabaseSwitcher);
    LookAt("database-switcher");
    Click("ReturnB");
    OpenFromMenu(MenuButton::kMacros);
    LookAt("macros");
    EXPECT_EQ(FindWidget("Text1(0)").y(), Pixels(1320));
    EXPECT_EQ(FindWidget("Text1(5)").y(), Pixels(1320 + 5 * 360));
  }
}

}  // namespace
}  // namespace lumivar::test
