/*
 * Drives the profile editor through its controls and compares the links stored in the profile's
 * MaziTou column with the expected packed text. Most tests follow one path: the fixture stores
 * rows, the editor is opened from the menu and a list, links are chosen, changed or removed in the
 * tree, and saving writes them back. An expected message is announced before the action that
 * raises it. Some tests make the database refuse a statement, to show that a failure leaves the
 * links as they were.
 */
#include "core/rates.h"
#include "profiles/editor/links/link_list.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCompany = 3;
// A mask of 40 places, one for each series of the company: a 1 in the first place means the first
// series, here "Hinged".
const QString kFirstSeries = "1" + QString(39, '0');
const QString kSecondSeries = "01" + QString(38, '0');

// Gives each test a company with a hinged and a sliding series, one profile and three accessories.
// The rows come from the member initialisers at the end of the class, which run before the
// constructor's body.
class AccessoryLinks : public ScreenTest {
 protected:
  AccessoryLinks() {
    AddCompany(CatalogueKind::kProfiles, kCompany, "Alpha",
               {ActiveSeries("Hinged"), ActiveSeries("Sliding", SeriesType::kSliding)});
  }

  static int AddAccessory(int category, const QString& code, const QString& description,
                          int company = kCompany) {
    return AddRow(
        "DIAFORA",
        {{"Eidos", category}, {"IDProm", company}, {"Kodikos", code}, {"Perigrafi", description}});
  }

  // The defaults make an ordinary profile of the first series. As the tests use them, window
  // system 2 goes with the sliding series, kinds 7 and 8 are additions for hinged and sliding
  // windows, and catalogue 1 holds the shutter profiles.
  static int AddProfile(const QString& code, int window_system = 1, int kind = 1,
                        const QString& series = kFirstSeries, int catalogue = 0) {
    return AddRow("PROFIL", {{"Kodikos", code},
                             {"Perigrafi", "profile"},
                             {"Etairia", kCompany},
                             {"Katigoria", catalogue},
                             {"EidosKoufomatos", window_system},
                             {"EidosProfil", kind},
                             {"seires", series}});
  }

  static QString Entry(int category, int id, int pieces = 1) {
    return PackAccessoryLink({.category = category, .item_id = id, .pieces = pieces});
  }
  static QString LinksOf(int id) { return StoredRow("PROFIL", id).RawText("MaziTou"); }
  static QStringList Tree() { return ShownNodes("TreeView1"); }

  /// Opens the editor on the first profile that the list shows for the series.
  static void Edit(const QString& series = "Hinged", MenuButton list = MenuButton::kProfiles) {
    OpenFromMenu(list);
    Choose("Combo3", series);
    DoubleClickCell("MSFlexGrid1", 1, 2);
  }
  void EditWithLinks(const QString& links) {
    SetRow("PROFIL", profile, {{"MaziTou", links}});
    Edit();
  }
  // The form is named because the dialogs opened from the editor have a Command1 of their own.
  static void Save() { Click("Form7/Command1"); }
  // The addition profiles are the last category, after those of the accessories.
  static void ChooseLastCategory() { Choose("Combo1", Find<ComboBox>("Combo1").ListCount() - 1); }
  static void RevealCopyButton() { DoubleClickAt(FindWidget("Image4"), {5, 5}); }

  // The order of these four members matters: the accessories get the ids 1, 2 and 3 in turn, and
  // some tests spell these out in packed text, such as "01|000002|" for the seal.
  const int profile = AddProfile("F1");
  const int gasket = AddAccessory(1, "GK-20", "Outer gasket");
  const int seal = AddAccessory(1, "AB123", "Seal");
  const int steel = AddAccessory(3, "ST-1", "Steel");
};

TEST_F(AccessoryLinks, AddsEachItemOnceAndSavesTheLinksInOrder) {
  // The first two of these must not be offered: one has no code, the other belongs to another
  // company. The third shows that a line in the list ends after 50 characters, 45 of them from
  // this description.
  AddAccessory(1, "", "no code");
  AddAccessory(1, "X", "another company's", kCompany + 1);
  AddAccessory(1, "LONG", QString(50, 'x'));
  Edit();
  Click("Command8");
  EXPECT_THAT(Entries("List3"),
              ElementsAre("AB123 Seal", "GK-20 Outer gasket", "LONG " + QString(45, 'x')));
  // No item is chosen yet, so adding does nothing.
  Click("Command2");
  EXPECT_THAT(Tree(), IsEmpty());

  Choose("Combo1", "Sill caps");
  EXPECT_EQ(TextOf("Label1(9)"), "Per");
  Choose("Combo1", "PVC reinforcements");
  EXPECT_EQ(TextOf("Label1(9)"), "Deduction");
  Choose("List3", 0);
  Choose("Combo2", "12");
  Click("Check1");
  // The flags start out set; this clears the second, which is why 1011 is stored below.
  Click("Check3(1)");
  Type("Text4(0)", "Α");
  Click("Check1");
  Type("Text3", "1000");
  ExpectMessage("«Deduction» takes values from -99,9 to 999,9");
  Click("Command2");
  Type("Text3", "-2.5");
  Click("Command2");
  // The same item is not added a second time, so the tree shows it once.
  Click("Command2");
  EXPECT_THAT(Tree(), ElementsAre("PVC reinforcements", "  12 X ST-1 Steel"));

  Choose("Combo1", 0);
  DoubleClickAt(*Find<ListBox>("List3").viewport(), {20, 8});
  // Adding opens the branch of the new link and folds the other. The steel is only hidden, as the
  // saved text shows. A single piece has no "1 X" before it.
  EXPECT_THAT(Tree(), ElementsAre("Profile gaskets", "  AB123 Seal", "PVC reinforcements"));
  Save();
  // Links are saved by category, not in the order of adding. The flags and the quantity entered
  // for the steel also applied to the seal, while pieces and deduction were back at 1 and 0.
  EXPECT_EQ(LinksOf(profile),
            "01|000002|<001>000,01011*Α@@@@@@@@@@@@@@@@@@@~~~~~"
            "03|000003|<012>-02,51011*Α@@@@@@@@@@@@@@@@@@@~~~~~");
}

TEST_F(AccessoryLinks, OffersTheAdditionsOfTheListedSeries) {
  AddCompany(CatalogueKind::kRollingShutters, kCompany, "Roller", {ActiveSeries("Boxes")});
  AddProfile("G1", 2, 1, kSecondSeries);
  AddProfile("B1", 1, 1, kFirstSeries, 1);
  // Each of these additions differs in one respect that decides where it is offered. The mask "1"
  // is too short to count for "Hinged", though its only place is set, but it passes when all
  // series are listed; the addition without a code is never offered.
  AddProfile("hinged", 1, 7);
  AddProfile("other series", 1, 7, kSecondSeries);
  AddProfile("short mask", 1, 7, "1");
  AddProfile("", 1, 7);
  AddProfile("sliding", 2, 8, kSecondSeries);
  AddProfile("shutter", 1, 6, kFirstSeries, 1);
  const std::tuple<QString, MenuButton, QStringList> cases[] = {
      {"Hinged", MenuButton::kProfiles, {"hinged profile"}},
      {"* All series *",
       MenuButton::kProfiles,
       {"hinged profile", "other series profile", "short mask profile"}},
      {"Sliding", MenuButton::kProfiles, {"sliding profile"}},
      {"Boxes", MenuButton::kShutterProfiles, {"shutter profile"}},
  };
  for (const auto& [series, list, additions] : cases) {
    suite.Start();
    Edit(series, list);
    Click("Command8");
    ChooseLastCategory();
    EXPECT_EQ(Entries("List3"), additions);
    // Additions are profiles, so no new accessory can be entered from this category.
    EXPECT_FALSE(Find<Control>("Command12").Enabled());
  }
}

TEST_F(AccessoryLinks, ANewNetProfileLinksNetAccessories) {
  AddCompany(CatalogueKind::kNets, kCompany, "Nets", {ActiveSeries("Roll")});
  const int brush = AddAccessory(91, "N1", "Brush");
  OpenFromMenu(MenuButton::kNetProfiles);
  Click("Command3");
  Click("Command8");
  EXPECT_THAT(Entries("Combo1"), ElementsAre("Net accessories"));
  Choose("List3", 0);
  Click("Command2");
  Click("Command9");
  EXPECT_FALSE(IsShown("Frame3"));
  ClickNode("TreeView1", "N1 Brush");
  Save();
  // The new profile is the next row after the fixture's, hence profile + 1.
  EXPECT_EQ(LinksOf(profile + 1), Entry(91, brush));
}

TEST_F(AccessoryLinks, LoadingDropsDeletedItemsAndKeepsTheRestAsStored) {
  // The point, the 150 pieces and the "@" within a quantity are not what packing would write, yet
  // the entry must come back unchanged when the profile is saved.
  const QString foreign = "01|000001|<150>005.01111*a@b@@@@@@@@@@@@@@@@@~~~~~";
  SetRow("DIAFORA", steel, {{"Kodikos", QString(20, 'c')}, {"Perigrafi", QString(50, 'd')}});
  // Ids are looked up in the table that fits the category: 56 means PROFIL, where the seal's id
  // does not exist, so that entry goes, as does accessory 999. The last entry is cut off after 30
  // characters and is completed.
  EditWithLinks(Entry(56, profile) + Entry(56, seal) + Entry(1, 999) + foreign +
                Entry(3, steel).left(30));
  Click("Command4");
  EXPECT_THAT(Tree(),
              ElementsAre("Profile gaskets", "  150 X GK-20 Outer gasket", "PVC reinforcements",
                          "  " + QString(20, 'c') + ' ' + QString(38, 'd'), "[ Addition profiles ]",
                          "  F1 profile"));
  // The same button folds everything again, leaving the three category lines.
  Click("Command4");
  EXPECT_EQ(Tree().size(), 3);
  Save();
  EXPECT_EQ(LinksOf(profile), foreign + Entry(3, steel) + Entry(56, profile));
}

TEST_F(AccessoryLinks, ALinkSurvivesALookUpThatFails) {
  // With the table renamed, looking up an accessory fails, which differs from finding no row. The
  // gasket must stay, or one failed query would erase links at the next save; profile 999 is truly
  // absent and goes.
  MainConnection().RunScript("alter table DIAFORA rename to AWAY");
  AccessoryLinkList links;
  links.DecodeAccessoryLinks(Entry(1, gasket) + Entry(56, 999));
  EXPECT_EQ(links.Packed(), Entry(1, gasket));
}

TEST_F(AccessoryLinks, TheTreeSteersTheChooserAndRemovesTheSelectedLink) {
  EditWithLinks(Entry(1, gasket) + Entry(3, gasket) + Entry(3, seal) + Entry(3, steel));
  Click("Command7");  // nothing is selected yet
  // The first click folds the gaskets away, which brings a link under the pointer.
  DoubleClickNode("TreeView1", "PVC reinforcements");
  // A double click on a category must not open the dialog for a link, even though the second click
  // lands where a link has moved to.
  EXPECT_EQ(FrontScreen().objectName(), "Form7");
  EXPECT_THAT(Entries("List3"), ElementsAre("ST-1 Steel"));
  Click("Command7");  // a category is

  ClickNode("TreeView1", "GK-20 Outer gasket");
  // The profile gaskets are folded, so the click hit the gasket under the reinforcements; one step
  // down is the seal, which the first of the next two clicks removes.
  Press(Qt::Key_Down);
  Click("Command7");
  Click("Command7");  // nothing is selected any more
  EXPECT_THAT(Tree(), ElementsAre("Profile gaskets", "PVC reinforcements", "  GK-20 Outer gasket",
                                  "  ST-1 Steel"));
  ClickNode("TreeView1", "PVC reinforcements");
  // Moving by key steers the chooser just as a click does.
  Press(Qt::Key_Up);
  EXPECT_EQ(TextOf("Combo1"), "Profile gaskets");

  Click("Command14");
  EXPECT_THAT(Tree(), IsEmpty());
  Save();
  EXPECT_EQ(LinksOf(profile), "");
}

TEST_F(AccessoryLinks, TheDetailDialogChangesOneLinkOnOkOnly) {
  EditWithLinks(Entry(1, gasket, 150) + "01|000002|<007>012,51011*A@@@@@@@@@@@@@@@@@@@~~~~~");
  DoubleClickNode("TreeView1", "7 X AB123 Seal");
  EXPECT_EQ(TextOf("Label1(0)"), "AB123 Seal");
  EXPECT_EQ(TextOf("Text3"), "12,5");
  EXPECT_EQ(TextOf("Label1(10)"), "Q1");
  // This change is given up with ReturnB. The last flag is still 1 in the text saved at the end,
  // while the one cleared before OK is 0.
  Click("Check3(3)");
  Click("ReturnB");

  Click("Command5");
  Choose("Combo2", "4");
  Click("Check3(0)");
  // Only ten characters fit a quantity, so the "x" is lost.
  Type("Text4(1)", "0123456789x");
  Type("Text4(0)", "A@");  // every reader drops the "@" that fill the quantities up
  ExpectMessage("cannot hold «@»");
  Click("Command1");
  Type("Text4(0)", "A");
  Type("Text3", "-100");
  ExpectMessage("«Deduction» takes values");
  Click("Command1");
  // Unlike -100, a text that is no number raises no message and counts as 0.
  Type("Text3", "none");
  Click("Command1");
  // OK without a change must leave the 150 pieces as they were.
  DoubleClickNode("TreeView1", "150 X GK-20 Outer gasket");
  Click("Command1");
  EXPECT_EQ(Tree().back(), "  4 X AB123 Seal");
  Save();
  EXPECT_EQ(LinksOf(profile),
            Entry(1, gasket, 150) + "01|000002|<004>000,00011*A@@@@@@@@@0123456789~~~~~");
}

TEST_F(AccessoryLinks, CopiesToAllListedProfilesOrToNoneAndCanStillBeSaved) {
  const int second = AddProfile("F2");
  const int third = AddProfile("F3");
  // Of another kind, so it is not in the list from which the editor was opened and must receive
  // nothing.
  const int unlisted = AddProfile("S1", 1, 2);
  EditWithLinks(Entry(1, gasket) + Entry(1, seal) + Entry(3, steel));
  ClickNode("TreeView1", "AB123 Seal");
  // Removed but not saved: the copy must take the links as the editor shows them, not as the row
  // holds them.
  Click("Command7");
  EXPECT_FALSE(IsShown("Command13"));
  RevealCopyButton();
  ExpectMessage("copied to all", Answer::kNo);
  Click("Command13");

  // The trigger lets F2 be updated and stops at F3, so F2 stays empty only if the whole copy is
  // undone.
  MainConnection().RunScript(
      "create temp trigger refuse before update on PROFIL when new.Kodikos = 'F3' "
      "begin select raise(abort, 'refused'); end");
  ExpectMessage("copied to all", Answer::kYes);
  ExpectMessage("refused");
  Click("Command13");
  EXPECT_EQ(LinksOf(second), "");

  MainConnection().RunScript("drop trigger refuse");
  ExpectMessage("copied to all", Answer::kYes);
  Click("Command13");
  EXPECT_FALSE(IsShown("Command13"));
  for (const int id : {profile, second, third})
    EXPECT_EQ(LinksOf(id), Entry(1, gasket) + Entry(3, steel));
  EXPECT_EQ(LinksOf(unlisted), "");

  ClickNode("TreeView1", "GK-20 Outer gasket");
  Click("Command7");
  // The copy has rewritten the row that is being edited. Saving must still work after that, and a
  // second time, with the editor open.
  Click("Form7/Command3");
  Click("Command14");
  Click("Form7/Command3");
  EXPECT_EQ(LinksOf(profile), "");
  Click("ve(1)");
  EXPECT_THAT(Tree(), ElementsAre("Profile gaskets", "PVC reinforcements"));
}

TEST_F(AccessoryLinks, ANewAccessoryIsLinkedOnlyOnceItIsStored) {
  SetRow("NOMISMATA", 5, {{"Symbolo", "$"}});
  SetRow("EKPTOSEIS", 7, {{"Symbolo", "10%"}});
  // The rows changed above must be loaded again before the dialog can offer their symbols.
  LoadRateTables();
  Edit();
  Click("Command8");
  Choose("Combo1", "PVC reinforcements");
  // The number of pieces is set before the dialog opens and must still apply to the link made when
  // it closes.
  Choose("Combo2", "2");
  Click("Command12");
  Click("Command1");  // no code
  Type("Text1(1)", " ZX1 ");
  Click("Command1");  // no price
  Type("Text1(0)", "Channel");
  Type("Text1(2)", "W-7");
  Type("Text1(3)", "1.5");
  Choose("Combo1(0)", "$");
  Choose("Combo1(1)", "10%");
  Type("Text1(4)", "3");
  Type("Text1(5)", "x");  // the two values share a caption
  ExpectMessage("«Value, 2» needs a number");
  Click("Command1");
  Type("Text1(5)", "4");
  // From here SQLite refuses to write, so storing the accessory fails after all the input has been
  // accepted. Neither the list nor the tree may show it then.
  MainConnection().RunScript("pragma query_only = 1");
  ExpectMessage("read-only");
  Click("Command1");
  MainConnection().RunScript("pragma query_only = 0");
  EXPECT_THAT(Entries("List3"), ElementsAre("ST-1 Steel"));
  EXPECT_THAT(Tree(), IsEmpty());

  Click("Command1");
  EXPECT_EQ(TextOf("List3"), "ZX1 Channel");
  const Record added = StoredRow("DIAFORA", steel + 1);
  const Fields expected = {{"Kodikos", "ZX1"}, {"Perigrafi", "Channel"},
                           {"Store", "W-7"},   {"Axia", 1.5f},
                           {"NomID", 5},       {"EkpID", 7},
                           {"Timi1", 3.0},     {"timi2", 4.0},
                           {"Eidos", 3},       {"IDProm", kCompany}};
  for (const auto& [column, value] : expected)
    EXPECT_EQ(added[column], value) << column.toStdString();
  Save();
  // Command2 was never clicked: storing the accessory also linked it, with the 2 pieces chosen
  // earlier.
  EXPECT_EQ(LinksOf(profile), Entry(3, added.Id(), 2));
}

TEST_F(AccessoryLinks, ACodeThatOccursAmongTheChoicesIsNotAddedAgain) {
  Edit();
  Click("Command8");
  // The entered code is looked for in code and description alike, without regard to case or
  // hyphen: "ab-123" finds AB123, and "outer" finds a description. The dialog closes and the item
  // found is selected instead.
  for (const auto& [code, found] :
       {std::pair("ab-123", "AB123 Seal"), {"outer", "GK-20 Outer gasket"}}) {
    Click("Command12");
    Type("Text1(1)", code);
    Type("Text1(3)", "1");
    ExpectMessage("already");
    Click("Command1");
    EXPECT_EQ(FrontScreen().objectName(), "Form7");
    EXPECT_EQ(TextOf("List3"), found);
  }
  // Still the fixture's three accessories.
  EXPECT_EQ(MainConnection().Count(Query("DIAFORA")), 3);
  EXPECT_THAT(Tree(), IsEmpty());
}

TEST_F(AccessoryLinks, FitsInBothLanguages) {
  const QString name = "Λάστιχο φύλλου EPDM μαύρο 4,5 mm για συρόμενα";
  const int long_named = AddAccessory(1, "LS-4500-EPDM", name);
  // The profile belongs to the sliding series and has links in three categories, one with several
  // pieces and one with a long name, so the tree has wide lines to show.
  SetRow("PROFIL", AddProfile("G1", 2, 1, kSecondSeries),
         {{"MaziTou",
           Entry(1, gasket, 2) + Entry(1, long_named) + Entry(3, steel) + Entry(56, profile)}});
  for (const int language : {1, 2}) {
    suite.SetLanguage(language);
    // The program is started anew for each language, so that its screens are built in it.
    suite.Start();
    Edit("Sliding");
    Click("Command8");
    // The hidden button is brought up too, so that it takes its place among the others.
    RevealCopyButton();
    LookAt("profile-links");
    Click("Check1");
    LookAt("profile-links-details");
    DoubleClickNode("TreeView1", "LS-4500-EPDM " + name);
    // The caption belongs to the sliding series, which is why this test does not open a hinged
    // profile.
    EXPECT_EQ(TextOf("Label1(11)"), Translate("Anasikomeno"));
    LookAt("profile-link");
    Click("ReturnB");
    Click("Command12");
    LookAt("profile-new-accessory");
  }
}

}  // namespace
}  // namespace lumivar::test
