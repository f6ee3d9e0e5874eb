/*
 * Checks the profile list, Form6, against rows put straight into the PROFIL table. The constructor
 * sets up one named company with eight series, AddProfile stores rows for it, and Open then shows
 * the screen, so rows have to exist before Open unless the case reloads the list. The company,
 * series and kind chosen on the screen narrow the list, and Codes and SelectedCode read the result
 * back. Other cases search, delete, copy to another series, and use the functions through which
 * the editor steps and refreshes the list.
 */
#include "profiles/list/profile_list.h"

#include "companies/series_mask.h"
#include "platform/database/session.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using namespace profile_column;
using testing::ElementsAre;
using testing::IsEmpty;

// The ID of Alfa. Company 1 has no name and so is not offered in Combo2.
constexpr int kCompany = 2;
// This entry begins with an asterisk, as does the name of the series «*Star»; the screen must not
// take one for the other.
constexpr char kAllSeries[] = "* All series *";

class ProfileList : public ScreenTest {
 protected:
  // Numbered from 1 in the order in which the constructor lists the series, which is also the
  // place of the flag in seires, so both lists must change together. kUnused is not active and
  // kUntyped has no type, so Combo3 offers neither.
  enum { kHinged = 1, kSliding, kHeavy, kFolding, kTypeS, kStarred, kUnused, kUntyped };

  ProfileList() {
    AddCompany(CatalogueKind::kProfiles, 1, "");
    AddCompany(CatalogueKind::kProfiles, kCompany, "Alfa",
               {ActiveSeries("Hinged"),
                ActiveSeries("Sliding", SeriesType::kLiftSlide),
                ActiveSeries("Heavy", SeriesType::kHeavyDuty),
                ActiveSeries("Folding", SeriesType::kFoldingDoor),
                ActiveSeries("S", SeriesType::kTypeS),
                ActiveSeries("*Star", SeriesType::kHingedWithLouvres),
                {.name = "Unused", .type = SeriesType::kHinged},
                ActiveSeries("Untyped", SeriesType::kNone)});
  }

  /// A hinged frame of the series, unless `fields` say otherwise.
  static int AddProfile(const QString& code, int series = kHinged, const Fields& fields = {}) {
    // The given fields are appended after the defaults, so a column named twice relies on the
    // later value winning: {"EidosProfil", 2} turns the frame into a sash.
    Fields all = {{"Kodikos", code},
                  {"Etairia", kCompany},
                  {"EidosKoufomatos", 1},
                  {"EidosProfil", 1},
                  {"seires", SeriesMask::Only(series).Packed()}};
    all.insert(all.end(), fields.begin(), fields.end());
    return AddRow("PROFIL", all);
  }

  static void Open() { OpenFromMenu(MenuButton::kProfiles); }
  static Grid& List() { return Find<Grid>("Form6/MSFlexGrid1"); }
  static QStringList Codes() { return ColumnTexts("Form6/MSFlexGrid1", kCode); }
  // Gives an empty text when no row is selected, so the grid is not asked for a row that does not
  // exist.
  static QString SelectedCode() {
    return List().HasCurrentRow() ? List().Text(List().CurrentRow(), kCode) : QString();
  }
  static int StoredProfiles() { return MainConnection().Count(Query("PROFIL")); }
};

TEST_F(ProfileList, ListsTheProfilesOfTheChosenCompanySeriesAndKind) {
  // K1 and K2 alone meet all the conditions at first. The rows between them each miss one, which
  // their code names. The spaces around K1 must not show in the list.
  AddProfile(" K1 ", kHinged,
             {{"Perigrafi", "Κάσα"},
              {"Dia1", 12.345},
              {"Dia2", Value()},
              {"GrM", 1234.5},
              {"Mikos", 6000},
              {"Proepilogi", true}});
  AddProfile("short mask", kHinged, {{"seires", QString(39, '1')}});
  AddProfile("starred", kStarred);
  AddProfile("sash", kHinged, {{"EidosProfil", 2}});
  AddProfile("sliding", kHinged, {{"EidosKoufomatos", 2}});
  AddProfile("other company", kHinged, {{"Etairia", 3}});
  AddProfile("shutter", kHinged, {{"Katigoria", 1}});
  AddProfile("K2");
  Open();
  EXPECT_THAT(Entries("Combo2"), ElementsAre("Alfa"));
  EXPECT_THAT(Entries("Combo3"),
              ElementsAre("Hinged", "Sliding", "Heavy", "Folding", "S", "*Star", kAllSeries));
  EXPECT_THAT(Codes(), ElementsAre("K1", "K2"));
  // Opening selects the last row, not the first.
  EXPECT_EQ(SelectedCode(), "K2");
  QStringList cells;
  // The grid rounds what it shows: 12.345 appears as 12,35 and 1234.5 as 1235. A null stays blank.
  for (int column = 0; column < kCount; ++column) cells << List().Text(1, column);
  EXPECT_THAT(cells, ElementsAre("00001", "K1", "Κάσα", "12,35", "", "1235", "6000", "1"));

  Choose("Combo3", "*Star");
  EXPECT_THAT(Codes(), ElementsAre("starred"));
  EXPECT_FALSE(IsShown("Frame5"));

  // With no series chosen the mask is not consulted, so the one with 39 flags is listed too.
  // Company, catalogue, window system and kind still apply, and adding and deleting are switched
  // off.
  Choose("Combo3", kAllSeries);
  EXPECT_THAT(Codes(), ElementsAre("K1", "short mask", "starred", "K2"));
  EXPECT_TRUE(IsShown("Frame5"));
  EXPECT_FALSE(Find<XPButton>("Form6/Command3").Enabled());
  EXPECT_FALSE(Find<XPButton>("Form6/Command4").Enabled());
  // Options count from 0 and kinds from 1, so Option1(1) lists kind 2.
  Click("Option1(1)");
  EXPECT_THAT(Codes(), ElementsAre("sash"));
}

TEST_F(ProfileList, EachSeriesShowsItsKindsAndListsItsWindowSystem) {
  const auto add = [](const QString& code, int series, int system, ProfileKind kind) {
    AddProfile(code, series, {{"EidosKoufomatos", system}, {"EidosProfil", kind}});
  };
  add("stile", kSliding, 2, 5);
  add("guide", kSliding, 2, 1);
  add("bead of S", kTypeS, 9, 5);
  add("general", kHeavy, 3, 1);
  add("top guide", kFolding, 1, 11);
  Open();
  // Kind 5 is chosen among the options of Hinged and has to carry over to Sliding, which shows its
  // own set in Frame2(1), and later to S.
  Click("Option1(4)");
  Choose("Combo3", "Sliding");
  EXPECT_TRUE(IsShown("Frame2(1)") && !IsShown("Frame2(0)"));
  EXPECT_THAT(Codes(), ElementsAre("stile"));
  Choose("Combo3", kAllSeries);  // stays with the window system of the series before
  EXPECT_THAT(Codes(), ElementsAre("stile"));
  Choose("Combo3", "S");
  EXPECT_THAT(Codes(), ElementsAre("bead of S"));
  // Here a profile of kind 1 is listed, although kind 5 was chosen before.
  Choose("Combo3", "Heavy");
  EXPECT_THAT(Codes(), ElementsAre("general"));

  // Option 10 changes its caption with the series, so it has to be put back when Hinged is chosen
  // at the end.
  Choose("Combo3", "Folding");
  EXPECT_EQ(TextOf("Option1(10)"), "Top guide");
  Click("Option1(10)");
  EXPECT_THAT(Codes(), ElementsAre("top guide"));
  Choose("Combo3", "Sliding");  // which has no eleventh kind
  EXPECT_TRUE(Find<OptionButton>("Option2(0)").Value());
  EXPECT_THAT(Codes(), ElementsAre("guide"));
  Choose("Combo3", "Hinged");
  EXPECT_EQ(TextOf("Option1(10)"), Translate("katokasia"));
}

TEST_F(ProfileList, ShuttersAndNetsListEveryNamedSeriesWhateverTheWindowSystem) {
  // None of these series is marked active, yet their profiles are listed. The two boxes have
  // window systems 1 and 0, so a filter on the system would lose one of them.
  AddCompany(CatalogueKind::kRollingShutters, kCompany, "Rolls", {{.name = "Off"}});
  AddCompany(CatalogueKind::kNets, kCompany, "Nets", {{.name = "N1"}, {.name = "N2"}});
  AddProfile("box", 1, {{"Katigoria", 1}});
  AddProfile("copied box", 1, {{"Katigoria", 1}, {"EidosKoufomatos", 0}});
  AddProfile("net box", 2, {{"Katigoria", 2}, {"EidosKoufomatos", 0}});
  OpenFromMenu(MenuButton::kShutterProfiles);
  EXPECT_THAT(Codes(), ElementsAre("box", "copied box"));
  Click("ReturnB");

  OpenFromMenu(MenuButton::kNetProfiles);
  Click("Option4(5)");
  Choose("Combo3", "N2");
  EXPECT_THAT(Codes(), ElementsAre("net box"));
}

TEST_F(ProfileList, WithoutACompanyThereIsNothingToActOn) {
  MainConnection().RunScript("update ETAIRIES_SITES set Enable = 0");
  AddProfile("K1");
  // This row would turn up if a missing company were looked for as number 0.
  AddProfile("of no company", 1, {{"Katigoria", 2}, {"Etairia", 0}});
  Open();
  Choose("Combo1", 2);
  EXPECT_THAT(Entries("Combo3"), ElementsAre(kAllSeries));
  EXPECT_THAT(Codes(), IsEmpty());
  // No message is announced for these clicks, so each has to end quietly with the list still in
  // front.
  Click("Command1");
  Type("Text1", "K");
  Click("Image1");
  Type("Text2", "abc");
  Click("Command5");
  EXPECT_EQ(FrontScreen().objectName(), "Form6");
}

TEST_F(ProfileList, IsAnsweredByTheIndexAloneWithoutTouchingColourSlots) {
  Session session(MainConnectionString().File(), ReadDatabasePassword(DataFolder()), false);
  for (const CatalogueKind catalogue : {CatalogueKind::kProfiles, CatalogueKind::kNets}) {
    const Query query = ProfileListQuery({.catalogue = catalogue, .series = 1});
    // Column 3 of SQLite's query plan holds the description. COVERING INDEX there means that the
    // table rows, with their long colour texts, are not read; a column added to the list but not
    // to the index would break this. «EidosProfil=» shows that the index search narrows down to
    // the kind as well.
    Statement plan(session, "explain query plan " + query.SelectSql(), query.Parameters());
    ASSERT_TRUE(plan.Step());
    EXPECT_THAT(plan.Read(3, TableColumn::Type::kText).ToText().toStdString(),
                testing::ContainsRegex("COVERING INDEX.*EidosProfil="));
  }
}

TEST_F(ProfileList, ListsAsManyProfilesAsTheSeriesHas) {
  constexpr int kMany = 10'001;
  // One recursive statement makes all the rows: i starts at 1 and grows while it is below 10001,
  // so the last code is K10001.
  MainConnection().RunScript(
      QString("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
              "insert into PROFIL (Kodikos, Etairia, EidosKoufomatos, EidosProfil, seires) "
              "select 'K' || i, %2, 1, 1, '%3' from n")
          .arg(kMany)
          .arg(kCompany)
          .arg(SeriesMask::Only(kHinged).Packed()));
  Open();
  EXPECT_EQ(List().DataRows(), kMany);
  EXPECT_EQ(SelectedCode(), "K" + NumberText(kMany));
}

TEST_F(ProfileList, FollowsTheEditorsStepsAndSaves) {
  const int first = AddProfile("K1");
  const int second = AddProfile("K2", kHinged, {{"ID", 123456}});  // wider than the cell's mask
  Open();
  // A step moves the selection and returns the ID it reached. At either end it returns 0 and the
  // selection stays, which is why -1 after the failed +1 gives the first profile.
  const ProfileEditorContext editing = Loaded<Form6>()->EditorContext(second);
  EXPECT_THAT(editing.listed_profiles(), ElementsAre(first, 123456));
  EXPECT_EQ(editing.step_selection(+1), 0);
  EXPECT_EQ(editing.step_selection(-1), first);
  EXPECT_EQ(editing.step_selection(-1), 0);

  SetRow("PROFIL", first, {{"Kodikos", "renamed"}});
  editing.reload_list();
  EXPECT_EQ(SelectedCode(), "renamed");

  const int added = AddProfile("added");
  // An editor opened with 0 has a new profile, so the reload selects the row that was added.
  Loaded<Form6>()->EditorContext(0).reload_list();
  EXPECT_EQ(SelectedCode(), "added");

  SetRow("PROFIL", added, {{"seires", SeriesMask().Packed()}});  // leaves the listed series
  // The selected profile is no longer listed, so the selection falls to the last row that is left.
  editing.reload_list();
  EXPECT_EQ(SelectedCode(), "K2");
}

TEST_F(ProfileList, DeletesTheRowChosenByKeyboardOnlyOnYes) {
  for (const char* code : {"K1", "K2", "K3"}) AddProfile(code);
  Open();
  // The click selects K2 and the key moves up to K1. Deleting K2 would mean that the screen had
  // noted only the click.
  ClickCell("MSFlexGrid1", 2, kCode);
  Press(Qt::Key_Up);
  ExpectMessage("Delete the selected profile", Answer::kNo);
  Click("Command4");
  EXPECT_EQ(SelectedCode(), "K1");
  ExpectMessage("Delete the selected profile", Answer::kYes);
  Click("Command4");
  EXPECT_THAT(Codes(), ElementsAre("K2", "K3"));
  // After a delete the last row is selected, not the neighbour K2.
  EXPECT_EQ(SelectedCode(), "K3");
}

TEST_F(ProfileList, FindsTheFirstCodeThatHoldsTheText) {
  Transaction all(MainConnection());
  // Every thirtieth row gets a Greek code, which gives matches at 30, 60 and 90.
  for (int row = 1; row <= 90; ++row) AddProfile(QString(row % 30 ? "X%1" : "Κασα-%1").arg(row));
  all.Commit();
  Open();
  Choose("Combo3", kAllSeries);
  // The search ignores the outer spaces and the case of Greek letters. It starts from the top,
  // since row 30 is found, and scrolls until that row is in view.
  Type("Text1", " ΑΣα ");
  Click("Image1");
  EXPECT_EQ(SelectedCode(), "Κασα-30");
  EXPECT_EQ(List().TopRow(), 25);

  Type("Text1", " none ");
  ExpectMessage("No data with [none]");
  // Return in the search box works like a click on Image1. A search without a match must leave the
  // selection alone.
  Press(Qt::Key_Return);
  EXPECT_EQ(SelectedCode(), "Κασα-30");
}

TEST_F(ProfileList, CopiesWhatTheGridShowsIntoAnotherSeries) {
  const int source = AddProfile("AaA", kHinged,
                                {{"Perigrafi", "Frame"},
                                 {"Dia1", 1.005},
                                 {"Dia2", Value()},
                                 {"GrM", 1234.6},
                                 {"Proepilogi", true},
                                 {"Xromata", "slots"}});
  Open();
  // Frame6, which holds the copying controls, stays hidden at «ab»; the third letter is typed
  // separately to show that.
  Type("Text2", "ab");
  EXPECT_FALSE(IsShown("Frame6"));
  TypeText("c");
  Choose("Combo4", "Folding");
  Type("Text3(0)", "A");
  // The question has to name the series being copied, and a second message reports the end.
  const auto copy_all = [this] {
    ExpectMessage("<Hinged>", Answer::kYes);
    ExpectMessage("OK");
    Click("Command5");
  };
  // Only the text to look for is filled in, so the code must stay AaA and not lose its capitals.
  copy_all();
  EXPECT_EQ(StoredRow("PROFIL", source + 1).Text("Kodikos"), "AaA");
  Type("Text3(1)", "B");
  copy_all();

  // The new rows take the next IDs, so this is the second copy. It holds the rounded values of the
  // grid: 1.005 became 1.01, and the null Dia2 became 0. Xromata is not in the grid and stays
  // null. In the code only capital A is replaced, giving BaB.
  const Record copy = StoredRow("PROFIL", source + 2);
  const Fields expected = {{"Kodikos", "BaB"},
                           {"Perigrafi", "Frame"},
                           {"Dia1", 1.01f},
                           {"Dia2", 0.f},
                           {"GrM", 1235.f},
                           {"Proepilogi", true},
                           {"Xromata", Value()},
                           {"KATASKEVES", "1100000000"},
                           {"seires", "0001" + QString(36, '0')}};
  for (const auto& [column, value] : expected) EXPECT_EQ(copy[column], value) << qPrintable(column);
  EXPECT_THAT(Codes(), ElementsAre("AaA"));
  Click("Command4");  // nothing is selected, so nothing is asked
  Choose("Combo3", "Folding");
  EXPECT_THAT(Codes(), ElementsAre("AaA", "BaB"));
}

TEST_F(ProfileList, ARefusedCopyAddsNothing) {
  // B is listed first and would copy without trouble. The eleven letters of the second code grow
  // to 22 when A becomes AA, which is over the limit of 20.
  AddProfile("B");
  AddProfile("AAAAAAAAAAA");
  Open();
  Type("Text2", "abc");
  Choose("Combo4", "Sliding");
  ExpectMessage("«Sliding» belongs to another window system");
  Click("Command5");

  // Folding shares the window system of Hinged, so the copy gets past the check that stopped
  // Sliding.
  Choose("Combo4", "Folding");
  Type("Text3(0)", "A");
  Type("Text3(1)", "AA");
  ExpectMessage("<Hinged>", Answer::kYes);
  ExpectMessage("«Code» takes at most 20");
  Click("Command5");
  // The count is still 2, so the copy of B, which comes before the refused row, was not kept
  // either.
  EXPECT_EQ(StoredProfiles(), 2);
}

}  // namespace
}  // namespace lumivar::test
