/*
 * Tests the screens for hinged, sliding and folding-door mechanisms and for mechanism groups, by
 * working their widgets and then reading the stored rows. The fixture gives company 2 five hinged
 * mechanisms, two of them members of one group; a test opens a list from the menu and usually goes
 * on from there into an editor. The editors read texts of fixed width from the row and write them
 * back in full, so many checks compare whole texts. In the grids row 1 is the first mechanism,
 * whereas list entries and box numbers count from 0.
 */
#include "core/rates.h"
#include "mechanisms/mechanism_formats.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

// Builds a full text of pieces from pairs of category and count, the rest being 0. Categories
// count from 0 and take three digits each, so {{0, 1}} gives 001 and 57 zeros.
QString Pieces(std::initializer_list<std::pair<int, int>> counts) {
  CategoryPieces pieces = {};
  for (const auto& [category, count] : counts) pieces.at(category) = count;
  return PackCategoryPieces(pieces, "pieces");
}

/// The colours of a grid cell's pixels, as the grid paints them.
QSet<QRgb> PaintedIn(int row, int column) {
  Grid& grid = Find<Grid>("MSFlexGrid1");
  const QImage shown = grid.viewport()->grab().toImage();
  // Grid rows count the fixed ones and model rows do not, so their number is taken off.
  const QRect cell = grid.visualRect(grid.model()->index(row - grid.FixedRows(), column));
  QSet<QRgb> colours;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) colours.insert(shown.pixel(x, y) & 0xFFFFFF);
  }
  return colours;
}

/// Whether the text of a cell is navy on white: its darkest pixel is navy, or navy blended with
/// white where the letters are thinner than a pixel.
bool NavyOnWhite(int row, int column) {
  const QSet<QRgb> colours = PaintedIn(row, column);
  const auto sum = [](QRgb colour) { return qRed(colour) + qGreen(colour) + qBlue(colour); };
  const QRgb ink = *std::ranges::min_element(colours, {}, sum);
  // White must occur, which rules out a grey band. Navy, 0x000080, has red 0 and leads in blue by
  // 0x80. Blended with white until red is 0x1F, blue is about 0x8F and still leads by 0x70; black
  // leads by nothing and fails.
  return colours.contains(0xFFFFFF) && qRed(ink) == qGreen(ink) && qRed(ink) < 0x20 &&
         qBlue(ink) - qRed(ink) >= 0x70;
}

class MechanismScreens : public ScreenTest {
 protected:
  MechanismScreens() {
    SetRow("M_Etairies", 2,
           {{"onoma", "Άτλας"},
            {"Enable", true},
            {"TropoiOnoma", "Ανοιγόμενο"},
            {"VWVari", "Ελαφρύ"},
            {"SyrKleisimo", "Χούφτα" + QString(24, '@') + "Χερούλι"}});
    group = AddRow("My_MixOmades", {{"Etairia", 2}, {"onoma", "Ομάδα"}, {"CalcPlatos", true}});
    // The fourth digit of ProfilKatig and Vathos75 are off, which keeps this one out of the
    // filters 20-13 and 7,5mm.
    plain = AddRow("My_Mixanismoi", {{"Etairia", 2},
                                     {"onoma", "Α plain"},
                                     {"Kodikos", "A-1"},
                                     {"Temaxia", Pieces({{0, 1}})},
                                     {"ProfilKatig", "1110110000"},
                                     {"Vathos75", false},
                                     {"Axia", 2.5}});
    // Its pieces lie in category 15 alone, so the list shows it after a click on Image1(15) and
    // not at the start.
    AddRow("My_Mixanismoi",
           {{"Etairia", 2}, {"onoma", "Β sloped"}, {"Temaxia", Pieces({{15, 2}})}});
    AddRow("My_Mixanismoi", {{"Etairia", 2},
                             {"onoma", "Γ first"},
                             {"Omada", group},
                             {"SeOmadaAA", 1},
                             {"Temaxia", Pieces({{0, 2}})},
                             {"Vathos75", true}});
    AddRow("My_Mixanismoi", {{"Etairia", 2},
                             {"onoma", "Δ second"},
                             {"Omada", group},
                             {"SeOmadaAA", 2},
                             {"Temaxia", Pieces({{0, 3}})}});
    AddRow("My_Mixanismoi",
           {{"Etairia", 2}, {"onoma", "Ε fourteen"}, {"Temaxia", Pieces({{14, 1}})}});
  }

  static void OpenHinged() { OpenFromMenu(MenuButton::kHingedMechanisms); }
  static QStringList Listed() { return ColumnTexts("MSFlexGrid1", 1); }

  int group = 0;
  int plain = 0;
};

TEST_F(MechanismScreens, TheHingedListGoesByCategoryFiltersAndGroups) {
  OpenHinged();
  // The group stands in the list as its first member, in bold, so Δ second is missing. Clicking
  // Check2 gives Δ second a row of its own, not in bold.
  EXPECT_EQ(Listed(), QStringList({"Α plain", "Γ first", "Ε fourteen"}));
  EXPECT_TRUE(Find<Grid>("MSFlexGrid1").Style(2, 1).bold);
  Click("Check2");
  EXPECT_EQ(Listed(), QStringList({"Α plain", "Γ first", "Δ second", "Ε fourteen"}));
  EXPECT_FALSE(Find<Grid>("MSFlexGrid1").Style(3, 1).bold);

  // Image1(n) narrows the list to mechanisms with pieces in category n, and column 6 shows how
  // many.
  Click("Image1(15)");
  EXPECT_EQ(Listed(), QStringList({"Β sloped"}));
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 6), QStringList({"2"}));
  EXPECT_EQ(TextOf("Label3"), "15");
  Click("Image1(0)");
  EXPECT_EQ(Listed(), QStringList({"Α plain", "Γ first", "Δ second"}));
  Choose("Combo3", "7,5mm");
  EXPECT_EQ(Listed(), QStringList({"Γ first"}));
  Choose("Combo3", "-----");
  // The two members store no ProfilKatig, and they pass the filter as if the class were set.
  Choose("Combo2", "20-13");
  EXPECT_EQ(Listed(), QStringList({"Γ first", "Δ second"}));

  // Row 1 is Γ first under this filter; once it is lifted, row 1 is Α plain, which belongs to no
  // group and can be deleted.
  ClickCell("MSFlexGrid1", 1, 1);
  ExpectMessage("Not allowed! It belongs to a team!");
  Click("Command3");
  Choose("Combo2", "-----");
  ClickCell("MSFlexGrid1", 1, 1);
  ExpectMessage("Delete", Answer::kYes);
  Click("Command3");
  EXPECT_FALSE(MainConnection().Find("My_Mixanismoi", plain).has_value());
}

TEST_F(MechanismScreens, BothListsDrawTheirTextNavyOnWhiteAndTheNamesOfGroupMembersRed) {
  AddRow("My_SyMixanismoi", {{"Etairia", 2}, {"onoma", "Ράουλο"}, {"Kodikos", "R-1"}});
  OpenHinged();
  ASSERT_EQ(Listed().value(1), "Γ first");
  // Checked cells have to hold text: an empty one has white as its darkest colour and fails
  // NavyOnWhite.
  for (int column : {0, 1, 2, 3}) EXPECT_TRUE(NavyOnWhite(1, column)) << column;
  for (int column : {0, 3}) EXPECT_TRUE(NavyOnWhite(2, column)) << column;  // no band of grey
  EXPECT_TRUE(PaintedIn(2, 1).contains(0xFF0000));
  Click("ReturnB");
  OpenFromMenu(MenuButton::kSlidingMechanisms);
  ASSERT_EQ(Listed(), QStringList({"Ράουλο"}));
  for (int column : {1, 2}) EXPECT_TRUE(NavyOnWhite(1, column)) << column;
}

TEST_F(MechanismScreens, WithNoEnabledCompanyNothingOpens) {
  SetRow("M_Etairies", 2, {{"Enable", false}});
  OpenHinged();
  EXPECT_EQ(Listed(), QStringList());
  // Command1 would open the editor and Command4 the groups; the list, Form19, has to stay in
  // front.
  Click("Command1");
  Click("Command4");
  EXPECT_EQ(FrontScreen().objectName(), "Form19");
  EXPECT_EQ(MainConnection().Count(Query("My_MixOmades")), 1);
}

TEST_F(MechanismScreens, ANewHingedMechanismStoresTheStartingValues) {
  OpenHinged();
  Click("Command1");
  EXPECT_FALSE(IsShown("Command2"));
  EXPECT_FALSE(IsShown("Command4"));
  Type("Text1(0)", "Νέος");
  Type("Text1(5)", "12.5");
  // The price is carried into the first variant price as it is typed, which is where the 12,50 in
  // XRAxia comes from.
  EXPECT_EQ(TextOf("Text7(0)"), "12.5");
  Click("Command1");
  const Record row = *MainConnection().First(Query("My_Mixanismoi").Where("onoma = 'Νέος'"));
  EXPECT_EQ(row.Integer("Etairia"), 2);
  // Unfilled texts are stored at full width: 20 categories of three digits, then 20 zeros, six
  // classes set with four zeros after them, and 200 fillers.
  EXPECT_EQ(row.RawText("Temaxia"), QString(60, '0'));
  EXPECT_EQ(row.RawText("TemaxiaGiaF2"), QString(20, '0'));
  EXPECT_EQ(row.RawText("ProfilKatig"), "1111110000");
  EXPECT_EQ(row.RawText("XRKodikos"), QString(200, '@'));
  EXPECT_EQ(row.RawText("XRAxia"), "0000012,50" + QString("0000000,00").repeated(9));
  EXPECT_EQ(row.Number("Axia"), 12.5);
  for (const char* off : {"ExartateDiast", "ExeiAllaXromata", "Fyllo1", "Fyllo2"}) {
    EXPECT_FALSE(row.Flag(off)) << off;
  }
  for (const char* on : {"Variable", "Constant", "ProsTaMesa", "ProsTaExo", "KatokasiNai",
                         "KatokasiOxi", "Vathos15", "Vathos75"}) {
    EXPECT_TRUE(row.Flag(on)) << on;
  }
  EXPECT_EQ(row.Integer("XRfora"), 0);
  EXPECT_EQ(row.Integer("NomID"), 1);
  EXPECT_EQ(FrontScreen().objectName(), "Form19");
}

TEST_F(MechanismScreens, TheHingedEditorKeepsWhatItCannotShowAndRefusesWithoutChangingAnything) {
  // Values that the editor has to work out or keep: a range that starts at 0, a currency 77 that
  // its list lacks, and pieces in category 11 while Fyllo2 is not set.
  SetRow("My_Mixanismoi", plain,
         {{"ExartateDiast", true},
          {"PlatosAPO", 0},
          {"PlatosEOS", 500},
          {"NomID", 77},
          {"Temaxia", Pieces({{0, 1}, {11, 2}})},
          {"thesi", 2}});
  OpenHinged();
  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command2");
  EXPECT_TRUE(Find<CheckBox>("Check2(0)").Ticked());  // a width range from 0
  EXPECT_TRUE(Find<CheckBox>("Check3(1)").Ticked());  // pieces for a weight class
  EXPECT_TRUE(IsShown("Frame13"));
  EXPECT_EQ(TextOf("Combo4(0)"), "");
  EXPECT_TRUE(IsShown("Command4"));

  Type("Text1(6)", "300");
  // 300 is refused with the caption of its box, and the editor, Form20, stays open.
  ExpectMessage("«Strike plates, simple»");
  Click("Command1");
  EXPECT_EQ(FrontScreen().objectName(), "Form20");
  Type("Text1(6)", "3");
  // Command2 saves and stays in the editor, where Command1 saves and closes.
  Click("Command2");
  Record row = StoredRow("My_Mixanismoi", plain);
  EXPECT_EQ(row.Integer("NomID"), 77);
  EXPECT_EQ(row.Integer("PlatosEOS"), 500);
  EXPECT_EQ(row.Integer("Antikrismata"), 3);
  EXPECT_EQ(row.Integer("thesi"), 2);
  // Check3(1) was ticked because of the pieces in category 11, and the save stores that tick as
  // Fyllo2.
  EXPECT_TRUE(row.Flag("Fyllo2"));

  // A copy whose name does not fit stays unmade, and the editor on the original.
  Type("Text1(0)", QString(65, 'x'));
  // Two messages come in this order: the question is confirmed, and then the name of 65 characters
  // is refused.
  ExpectMessage("Copy the mechanism", Answer::kYes);
  ExpectMessage("Name");
  Click("Command4");
  EXPECT_EQ(TextOf("Text1(0)"), QString(65, 'x'));
  EXPECT_EQ(MainConnection().Count(Query("My_Mixanismoi")), 5);
  Type("Text1(0)", "Α plain");
  ExpectMessage("Copy the mechanism", Answer::kYes);
  Click("Command4");
  EXPECT_EQ(TextOf("Text1(0)"), "Α plain{COPY}");
  // Label2 holds the ID of the mechanism shown, which is now the copy; the list behind has moved
  // to it too and shows the ID as five digits.
  const int copy = TextOf("Label2").toInt();
  EXPECT_NE(copy, plain);
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").Text(Find<Grid>("MSFlexGrid1").CurrentRow(), 0),
            QString("%1").arg(copy, 5, 10, QChar('0')));
  Type("Text1(7)", "4");
  Click("Command2");
  EXPECT_EQ(StoredRow("My_Mixanismoi", copy).Integer("Vides"), 4);
  EXPECT_EQ(StoredRow("My_Mixanismoi", plain).Integer("Vides"), 0);

  // Stepping on to a group member shows its group and keeps its ranges out of reach.
  Click("Command3(1)");
  EXPECT_EQ(TextOf("Text1(0)"), "Γ first");
  EXPECT_TRUE(IsShown("Label8"));
  EXPECT_EQ(TextOf("Label8"), "Ομάδα");
}

TEST_F(MechanismScreens, SlidingAndFoldingDoorMechanismsKeepTheirMarksAndPositions) {
  const int sliding = AddRow("My_SyMixanismoi", {{"Etairia", 2},
                                                 {"onoma", "Ράουλο"},
                                                 {"TemaxiaGiaF2", "00200100100000000000"},
                                                 {"NomID", 40}});
  // Company 102, that is 2 plus 100, marks a folding door, so the sliding list leaves it out.
  AddRow("My_SyMixanismoi", {{"Etairia", 102}, {"onoma", "Φυσούνα"}});
  SetRow("EKPTOSEIS", 2, {{"Symbolo", "5%"}});
  // The 5% must be stored before the rate tables are loaded, or the discount list would lack it.
  LoadRateTables();
  OpenFromMenu(MenuButton::kSlidingMechanisms);
  EXPECT_EQ(Listed(), QStringList({"Ράουλο"}));
  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command2");
  EXPECT_EQ(TextOf("Text4(0)"), "x");
  EXPECT_EQ(TextOf("Text4(1)"), "v");
  EXPECT_EQ(TextOf("Label3(1)"), "Χερούλι");
  EXPECT_EQ(TextOf("Combo4(0)"), "");
  // A click turns each mark round. The x, stored as 2, becomes a 1, the v, stored as 1, becomes a
  // 0, and mode 2 keeps its 1, hence the marks at indices 2 and 8 below.
  Click("Text4(0)");
  Click("Text4(1)");
  Choose("Combo4(1)", 1);
  Click("Command1");
  const Record row = StoredRow("My_SyMixanismoi", sliding);
  EXPECT_EQ(row.RawText("TemaxiaGiaF2"), "00100000100000000000");
  EXPECT_EQ(row.Integer("NomID"), 40);
  // A sliding mechanism stores the position in the list, counted from 0, where the hinged editor
  // stores 1 for the first entry.
  EXPECT_EQ(row.Integer("EkpID"), 1);
  Click("ReturnB");

  OpenFromMenu(MenuButton::kFoldingDoorMechanisms);
  EXPECT_EQ(Listed(), QStringList({"Φυσούνα"}));
  Click("Command1");
  EXPECT_EQ(TextOf("Check3(0)"), "Inwards");
  Type("Text1(0)", "Νέα φυσούνα");
  Click("Command1");
  const Record added =
      *MainConnection().First(Query("My_SyMixanismoi").Where("onoma = 'Νέα φυσούνα'"));
  EXPECT_EQ(added.Integer("Etairia"), 102);
  // A new folding door starts with all six modes marked, a 1 at every third place.
  EXPECT_EQ(added.RawText("TemaxiaGiaF2"), "00100100100100100100");
  EXPECT_TRUE(added.Flag("Fyllo1"));
  EXPECT_FALSE(added.Flag("KatokasiNai"));
  EXPECT_EQ(added.Integer("NomID"), 0);
}

// A mechanism that its save takes out of the list leaves the last row current, as a deletion does,
// so that the editor's previous and next still step.
TEST_F(MechanismScreens, AMechanismSavedOutOfTheFilteredListLeavesTheLastRowCurrent) {
  SetRow("My_Mixanismoi", plain, {{"ProfilKatig", "1111110000"}});
  const int last = AddRow("My_Mixanismoi", {{"Etairia", 2},
                                            {"onoma", "Ω last"},
                                            {"Temaxia", Pieces({{0, 1}})},
                                            {"ProfilKatig", "1111110000"}});
  OpenHinged();
  Choose("Combo2", "18-9");
  const QStringList listed = Listed();
  ASSERT_EQ(listed.back(), "Ω last");
  auto& grid = Find<Grid>("MSFlexGrid1");
  ClickCell("MSFlexGrid1", listed.size(), 1);
  Click("Command2");
  Click("Check5(0)");  // no longer 18-9
  // Command2 saves while the editor stays open, and the list behind drops the mechanism that no
  // longer passes the filter.
  Click("Command2");
  EXPECT_EQ(Listed().size(), listed.size() - 1);
  EXPECT_EQ(grid.CurrentRow(), listed.size() - 1);
  Click("Command3(0)");
  // With n names before, the current row n - 1 holds entry n - 2, and one step back leads to entry
  // n - 3.
  EXPECT_EQ(TextOf("Text1(0)"), listed.value(listed.size() - 3));
  Click("ReturnB");
  EXPECT_NE(StoredRow("My_Mixanismoi", last).RawText("ProfilKatig").left(1), "1");

  ClickCell("MSFlexGrid1", listed.size() - 1, 1);
  ExpectMessage("Delete", Answer::kYes);
  Click("Command3");
  EXPECT_EQ(grid.CurrentRow(), listed.size() - 2);
}

TEST_F(MechanismScreens, AHingedOneWithoutACurrencyOrDiscountShowsAndStoresTheFirstEntries) {
  AddDollarAndFivePercent();
  SetRow("My_Mixanismoi", plain, {{"NomID", 2}, {"EkpID", 2}});
  const int next = MainConnection().First(Query("My_Mixanismoi").Where("onoma = 'Γ first'"))->Id();
  // Null stands for no choice. This mechanism is reached from one that shows $, so a box left as
  // it was would be noticed.
  SetRow("My_Mixanismoi", next, {{"NomID", Value()}, {"EkpID", Value()}});
  OpenHinged();
  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command2");
  EXPECT_EQ(TextOf("Combo4(0)"), "$");
  Click("Command3(1)");
  EXPECT_EQ(TextOf("Text1(0)"), "Γ first");
  EXPECT_EQ(TextOf("Combo4(0)"), "€");
  EXPECT_EQ(TextOf("Combo4(1)"), "0%");
  Click("Command2");
  EXPECT_EQ(StoredRow("My_Mixanismoi", next).Integer("NomID"), 1);
  EXPECT_EQ(StoredRow("My_Mixanismoi", next).Integer("EkpID"), 1);
}

TEST_F(MechanismScreens, EachHeadingOfAGroupsMembersStandsOverItsColumn) {
  OpenHinged();
  Click("Command4");
  // Gives the left edge of the label with this caption, in the coordinates of the front screen, or
  // -1 if there is none.
  const auto heading = [](const QString& caption) {
    for (const Label* label : FrontScreen().findChildren<Label*>()) {
      if (label->Caption() == caption) return label->mapTo(&FrontScreen(), QPoint()).x();
    }
    return -1;
  };
  // Text6 holds two columns of 13 rows, screws from 0 and extra pieces from 13, so Text6(14) is
  // row 2 of the second.
  const std::pair<const char*, const char*> columns[] = {{"Price", "Text4(0)"},
                                                         {"Strike plates", "Text5(0)"},
                                                         {"Screw", "Text6(0)"},
                                                         {"+TEM", "Text6(14)"}};
  for (const auto& [caption, box] : columns) {
    EXPECT_EQ(heading(caption), FindWidget(box).mapTo(&FrontScreen(), QPoint()).x()) << caption;
  }
}

TEST_F(MechanismScreens, AGroupWritesItsMembersOrNothing) {
  OpenHinged();
  Click("Command4");
  EXPECT_EQ(TextOf("Text7"), "Ομάδα");
  // Text1(0) is the lower end of the first range and Text1(n) the upper end of row n. Each later
  // range starts one above the last: 450 gives 451.
  Type("Text1(0)", "300");
  Type("Text1(1)", "450");
  EXPECT_EQ(TextOf("Label2(0)"), "451");
  Type("Text1(2)", "600");
  Type("Text2(0)", "K1");
  Type("Text2(1)", "K2");
  Type("Text4(0)", "0");
  // Pieces in Text8 are shared by all members, while Text6(13 + n) adds to those of row n + 1.
  Type("Text8(0)", "2");
  Type("Text8(2)", "1");
  Type("Text6(14)", "1");
  Type("Text6(25)", "7");
  Type("Text5(1)", "300");
  ExpectMessage("«Strike plates, row 2»");
  Click("Command1");
  EXPECT_EQ(MainConnection().Count(Query("My_Mixanismoi").Where("onoma like 'Ομάδα%'")), 0);

  Type("Text5(1)", "1");
  Click("Command1");
  const Record second =
      *MainConnection().First(Query("My_Mixanismoi").Where("Omada = ? and SeOmadaAA = 2", group));
  EXPECT_EQ(second.Text("onoma"), "Ομάδα 1 (451-600)");
  EXPECT_EQ(second.Integer("PlatosAPO"), 451);
  EXPECT_EQ(second.Integer("YpsosEOS"), 0);
  // Row 2 has one extra piece: the shared 2 and 1 become 3 and 2, and category 1, which has none,
  // stays 0.
  EXPECT_EQ(Left(second.RawText("Temaxia"), 9), "003000002");
  EXPECT_EQ(second.Number("Afairesi1"), 1);
  // The member that was at place 1 is rewritten, the one at place 2 too.
  EXPECT_EQ(MainConnection().Count(Query("My_Mixanismoi").Where("Omada = ?", group)), 2);
  // All 13 extra pieces are stored, two digits each, even the 7 of row 13, which has no member.
  EXPECT_EQ(StoredRow("My_MixOmades", group).RawText("ExtraTem"), "0001" + QString(20, '0') + "07");

  // Loaded again, the shared pieces are those without member 1's extra ones.
  SetRow("My_MixOmades", group, {{"ExtraTem", "02"}});
  // The short text gives row 1 an extra of 2 and the other rows 0. Member 1 has 4 pieces in
  // category 0, which show as 2; the 1 in category 1 is fewer than the extra and shows as 1.
  SetRow("My_Mixanismoi",
         MainConnection()
             .First(Query("My_Mixanismoi").Where("Omada = ? and SeOmadaAA = 1", group))
             ->Id(),
         {{"Temaxia", Pieces({{0, 4}, {1, 1}})}});
  Click("ReturnB");
  Click("Command4");
  EXPECT_EQ(TextOf("Text8(0)"), "2");
  EXPECT_EQ(TextOf("Text8(1)"), "1");
  EXPECT_EQ(TextOf("Text6(13)"), "2");
  EXPECT_EQ(TextOf("Text6(14)"), "0");

  ExpectMessage("Delete", Answer::kYes);
  Click("Command3");
  EXPECT_EQ(MainConnection().Count(Query("My_Mixanismoi").Where("Omada = ?", group)), 0);
  EXPECT_EQ(Entries("List1"), QStringList());
}

TEST_F(MechanismScreens, AGroupSaveWeighsEveryExtraPieceButNoCellPastTheMembers) {
  OpenHinged();
  Click("Command4");
  Type("Text1(1)", "450");
  Type("Text2(0)", "K1");
  Type("Text5(1)", "x");  // a strike plate of the row that ends the members
  // An extra piece is stored in two digits, so 100 is refused even in row 13. The unreadable
  // strike plate in row 2 is not weighed, because a row without an upper width ends the members.
  Type("Text6(25)", "100");
  ExpectMessage("«+TEM, row 13»");
  Click("Command1");
  const auto first = [this] {
    return *MainConnection().First(
        Query("My_Mixanismoi").Where("Omada = ? and SeOmadaAA = 1", group));
  };
  EXPECT_EQ(first().Text("onoma"), "Γ first");

  Type("Text6(25)", "99");
  Click("Command1");
  EXPECT_EQ(first().Text("onoma"), "Ομάδα 0 (0-450)");
}

TEST_F(MechanismScreens, AGroupSaveRewritesItsOwnFieldsOfTheMembersItReachesAndNoOthers) {
  const int second =
      MainConnection().First(Query("My_Mixanismoi").Where("onoma = 'Δ second'"))->Id();
  // The group save leaves Store, NomID, XRKodikos and Afairesi2 alone, but turns ExeiAllaXromata
  // off and zeroes the pieces from category 14 on.
  SetRow("My_Mixanismoi", second,
         {{"Store", "S-2"},
          {"NomID", 5},
          {"XRKodikos", "X-2" + QString(197, '@')},
          {"ExeiAllaXromata", true},
          {"Afairesi2", 7},
          {"Temaxia", Pieces({{0, 3}, {14, 1}, {15, 4}, {16, 5}})}});
  const int third = AddRow("My_Mixanismoi", {{"Etairia", 2},
                                             {"onoma", "Ζ third"},
                                             {"Kodikos", "Z-3"},
                                             {"Omada", group},
                                             {"SeOmadaAA", 3}});
  OpenHinged();
  Click("Command4");
  EXPECT_EQ(TextOf("Text2(2)"), "Z-3");
  Type("Text1(0)", "300");
  Type("Text1(1)", "450");
  Type("Text2(0)", "K1");
  Type("Text1(2)", "600");
  Type("Text2(1)", "K2");  // row 3 keeps a to of 0: the members end there
  Click("Command1");

  const Record member = StoredRow("My_Mixanismoi", second);
  EXPECT_EQ(member.Text("onoma"), "Ομάδα 1 (451-600)");  // a first price of 0 counts from 0
  EXPECT_EQ(member.Text("Store"), "S-2");
  EXPECT_EQ(member.Integer("NomID"), 5);
  EXPECT_EQ(member.RawText("XRKodikos"), "X-2" + QString(197, '@'));
  EXPECT_EQ(member.Number("Afairesi2"), 7);
  EXPECT_FALSE(member.Flag("ExeiAllaXromata"));
  // Mid counts from 1: character 43 begins category 14, as 14 * 3 = 42 come before it, and 18
  // characters reach to category 19.
  EXPECT_EQ(Mid(member.RawText("Temaxia"), 43, 18), QString(18, '0'));
  // A member past the end of this save stays as it was.
  EXPECT_EQ(StoredRow("My_Mixanismoi", third).Text("onoma"), "Ζ third");
  EXPECT_EQ(MainConnection().Count(Query("My_Mixanismoi").Where("Omada = ?", group)), 3);
}

TEST_F(MechanismScreens, AGroupReadsShortTextsOfItsFirstMemberAsTheirDefaults) {
  // This group's member has short texts: 24 characters are eight categories, 10 are three slots
  // and a rest, and five classes leave out the sixth. What is missing must read as the default.
  const int short_one = AddRow("My_MixOmades", {{"Etairia", 2}, {"onoma", "Κοντή"}});
  AddRow("My_Mixanismoi", {{"Etairia", 2},
                           {"onoma", "Κοντή 1"},
                           {"Omada", short_one},
                           {"SeOmadaAA", 1},
                           {"Temaxia", "003004" + QString(18, '0')},
                           {"TemaxiaGiaF2", "0020030000"},
                           {"ProfilKatig", "01010"}});
  SetRow("My_MixOmades", group, {{"ExtraTem", "01020304050607080910111213"}});
  // The group shown first has values in those same places, so anything left standing from it would
  // be seen.
  SetRow("My_Mixanismoi",
         MainConnection().First(Query("My_Mixanismoi").Where("onoma = 'Γ first'"))->Id(),
         {{"Temaxia", Pieces({{0, 2}, {10, 7}, {13, 9}})},
          {"TemaxiaGiaF2", "009009009009009009"},
          {"ProfilKatig", "1111110000"}});
  OpenHinged();
  Click("Command4");
  Choose("List1", 0);
  EXPECT_EQ(TextOf("Text8(10)"), "6");  // without member 1's extra piece
  EXPECT_EQ(TextOf("Text6(25)"), "13");
  Choose("List1", 1);
  EXPECT_EQ(TextOf("Text7"), "Κοντή");
  EXPECT_EQ(TextOf("Text8(0)"), "3");
  EXPECT_EQ(TextOf("Text8(1)"), "4");
  for (const int category : {10, 13}) EXPECT_EQ(TextOf(QString("Text8(%1)").arg(category)), "0");
  EXPECT_EQ(TextOf("Text9(1)"), "3");
  EXPECT_EQ(TextOf("Text9(5)"), "0");
  // The sixth class is beyond the stored five and counts as set.
  const bool classes[] = {false, true, false, true, false, true};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Find<CheckBox>(QString("Check5(%1)").arg(i)).Ticked(), classes[i]) << i;
  }
  for (int row = 13; row < 26; ++row) EXPECT_EQ(TextOf(QString("Text6(%1)").arg(row)), "0");
}

// What a group leaves unstored shows as a new group has it: a position or a sash kept from the
// group before would be written to every member of this one at its next save.
TEST_F(MechanismScreens, AGroupWhoseFirstMemberLeavesSettingsUnstoredShowsNothingOfTheGroupBefore) {
  MainConnection().RunScript(
      "update My_Mixanismoi set thesi = null, Fyllo2 = null, Vathos15 = null "
      "where onoma = 'Γ first'; update My_MixOmades set CalcPlatos = null where ID = " +
      QString::number(group));
  const int later =
      AddRow("My_MixOmades", {{"Etairia", 2}, {"onoma", "Άλλη"}, {"CalcPlatos", false}});
  AddRow("My_Mixanismoi", {{"Etairia", 2},
                           {"onoma", "Άλλη 1"},
                           {"Omada", later},
                           {"SeOmadaAA", 1},
                           {"thesi", 2},
                           {"Fyllo2", true},
                           {"Vathos15", false}});
  OpenHinged();
  Click("Command4");
  // No group has been chosen yet: the editor opens on the one added last, whose member has
  // position 2 and the second sash.
  EXPECT_TRUE(Find<OptionButton>("Option2(2)").Value());
  EXPECT_TRUE(Find<OptionButton>("Option1(1)").Value());
  EXPECT_TRUE(Find<CheckBox>("Check3(1)").Ticked());
  Choose("List1", 0);
  EXPECT_EQ(TextOf("Text7"), "Ομάδα");
  for (int position = 0; position < 4; ++position) {
    EXPECT_FALSE(Find<OptionButton>(QString("Option2(%1)").arg(position)).Value()) << position;
  }
  EXPECT_TRUE(Find<OptionButton>("Option1(0)").Value());
  EXPECT_FALSE(Find<CheckBox>("Check3(1)").Ticked());
  EXPECT_FALSE(IsShown("Frame6"));
  // Vathos15 is null here and counts as on, although the group before had it off.
  EXPECT_TRUE(Find<CheckBox>("Check1(0)").Ticked());
}

TEST_F(MechanismScreens, AGroupWithoutAFirstMemberShowsNothingOfTheGroupBefore) {
  // Each of these values differs from what a new group shows, so a leftover would stand out.
  SetRow("My_Mixanismoi",
         MainConnection().First(Query("My_Mixanismoi").Where("onoma = 'Γ first'"))->Id(),
         {{"Fyllo2", true}, {"Constant", false}, {"Vathos15", false}, {"thesi", 3}});
  const int later = AddRow("My_MixOmades", {{"Etairia", 2}, {"onoma", "Χωρίς πρώτο"}});
  // Place 1 is empty in this group, and the settings are read from the member there, not from
  // place 2.
  AddRow("My_Mixanismoi",
         {{"Etairia", 2}, {"onoma", "Χωρίς 2"}, {"Omada", later}, {"SeOmadaAA", 2}});
  OpenHinged();
  Click("Command4");
  Choose("List1", 0);
  EXPECT_TRUE(Find<CheckBox>("Check3(1)").Ticked());
  EXPECT_TRUE(IsShown("Frame6"));
  EXPECT_TRUE(Find<OptionButton>("Option2(3)").Value());
  Choose("List1", 1);
  EXPECT_EQ(TextOf("Text7"), "Χωρίς πρώτο");
  EXPECT_FALSE(Find<CheckBox>("Check3(1)").Ticked());
  EXPECT_FALSE(IsShown("Frame6"));
  EXPECT_TRUE(Find<CheckBox>("Check7(0)").Ticked());
  EXPECT_TRUE(Find<CheckBox>("Check1(0)").Ticked());
  for (int position = 0; position < 4; ++position) {
    EXPECT_FALSE(Find<OptionButton>(QString("Option2(%1)").arg(position)).Value()) << position;
  }
}

TEST_F(MechanismScreens,
       TheHingedEditorKeepsTheSlotOfAllCategoriesAndShowsTheSideOnesFromTheirView) {
  OpenHinged();
  ClickCell("MSFlexGrid1", 3, 1);
  Click("Command2");
  EXPECT_EQ(TextOf("Text1(0)"), "Ε fourteen");
  // Slot 14 has no visible box, so the save must carry its count over from the row.
  EXPECT_FALSE(IsShown("Text3(14)"));
  Click("Command1");
  const Record fourteen =
      *MainConnection().First(Query("My_Mixanismoi").Where("onoma = 'Ε fourteen'"));
  EXPECT_EQ(fourteen.RawText("Temaxia"), Pieces({{14, 1}}));

  Click("Image1(16)");
  Click("Image1(15)");
  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command2");
  // Boxes of the side categories appear when the editor is opened from their view, and that of
  // category 0 is hidden then.
  EXPECT_TRUE(IsShown("Text3(15)"));
  EXPECT_FALSE(IsShown("Text3(0)"));
  EXPECT_EQ(TextOf("Text3(15)"), "2");
  Type("Text3(16)", "3");
  Click("Command1");
  EXPECT_EQ(Listed(), QStringList({"Β sloped"}));
  EXPECT_EQ(MainConnection()
                .First(Query("My_Mixanismoi").Where("onoma = 'Β sloped'"))
                ->RawText("Temaxia"),
            Pieces({{15, 2}, {16, 3}}));
}

TEST_F(MechanismScreens, OkWithAnEmptyNameClosesTheEditorAndStoresNothing) {
  OpenHinged();
  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command2");
  // Blanks alone count as an empty name, so OK closes the editor and drops the 9 typed below as
  // well.
  Type("Text1(0)", "   ");
  Type("Text1(7)", "9");
  Click("Command1");
  EXPECT_EQ(FrontScreen().objectName(), "Form19");
  EXPECT_EQ(StoredRow("My_Mixanismoi", plain).Text("onoma"), "Α plain");
  EXPECT_EQ(StoredRow("My_Mixanismoi", plain).Integer("Vides"), 0);
}

TEST_F(MechanismScreens, ASlidingListWithoutAnEnabledCompanyOpensNoEditor) {
  SetRow("M_Etairies", 2, {{"Enable", false}});
  OpenFromMenu(MenuButton::kSlidingMechanisms);
  EXPECT_EQ(Listed(), QStringList());
  // Form24 is the sliding list; it stays in front because there is no company to add a mechanism
  // to.
  Click("Command1");
  EXPECT_EQ(FrontScreen().objectName(), "Form24");
}

}  // namespace
}  // namespace lumivar::test
