/*
 * Runs the list (Form22) and the editor (Form23) of special mechanisms, which serve hinged ones
 * from My_MixSpecial and sliding ones from My_SyMixSpecial. The fixture sets up one mechanism
 * company, two profile companies and a group; tests add rows, open the list from the menu, filter
 * or edit, then read the row back as raw text. Piece counts, series masks, colour codes and colour
 * prices are strings of fixed-width places, so many checks are about padding and short values. In
 * the editor Command1 stores and closes, Command2 stores and stays, and Command3 moves between
 * rows.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kAtlas = 1;
constexpr int kAegean = 3;
constexpr int kIonian = 5;

// Builds a Temaxia value of twenty slots with three digits each: slot 2 with count 7 puts 007 at
// characters 6 to 8. Slots run from 0 to 19 and counts from 0 to 999; a count of four digits would
// lengthen the string and shift the slots after it.
QString Pieces(std::initializer_list<std::pair<int, int>> slots) {
  QString packed(60, '0');
  for (const auto& [slot, count] : slots) {
    packed.replace(3 * slot, 3, QString("%1").arg(count, 3, 10, QChar('0')));
  }
  return packed;
}

class SpecialMechanisms : public ScreenTest {
 protected:
  SpecialMechanisms() {
    SetRow("M_Etairies", kAtlas,
           {{"onoma", "Atlas"}, {"Enable", true}, {"TropoiOnoma", "Turn" + QString(26, '@')}});
    // Enable is not set for this company, and Combo1 is expected to offer Atlas alone.
    SetRow("M_Etairies", 2, {{"onoma", "Off"}});
    // The middle series stays inactive, and the list shows it by its number, as "--- 2 ---".
    std::vector<SeriesRecord> series(3);
    series[0] = ActiveSeries("First");
    series[2] = ActiveSeries("Third");
    AddCompany(CatalogueKind::kProfiles, kAegean, "Aegean", series);
    AddCompany(CatalogueKind::kProfiles, kIonian, "Ionian");
    group_ = AddRow("My_MixOmades", {{"Etairia", kAtlas}, {"onoma", "Hidden set"}});
  }
  static int AddSpecial(const QString& name, const Fields& other = {},
                        const char* table = "My_MixSpecial") {
    // The row gets its name and the Atlas and Aegean pair first; fields in other are written
    // afterwards, so a test can replace the pair as well.
    const int id =
        AddRow(table, {{"onoma", name}, {"EtairiaMix", kAtlas}, {"EtairiaPRO", kAegean}});
    if (!other.empty()) SetRow(table, id, other);
    return id;
  }
  static QString Stored(int id, const char* column, const char* table = "My_MixSpecial") {
    return StoredRow(table, id).RawText(column);
  }
  static void OpenHinged() { OpenFromMenu(MenuButton::kSpecialMechanisms); }
  static void OpenSliding() { OpenFromMenu(MenuButton::kSpecialSlidingMechanisms); }
  static QStringList Names() { return ColumnTexts("MSFlexGrid1", 1); }
  int group_ = 0;
};

TEST_F(SpecialMechanisms, ListNarrowsBySeriesAndCategoryAndKeepsGroupedOnesFromDeletion) {
  // The mask 0011 leaves out series 1 and 2 and takes in 3 and 4. The mask of the next row has one
  // place only, and the places it lacks count as chosen, so that row shows under series 2 and 3
  // too.
  AddSpecial("A plate", {{"SeiraProf", "0011"}, {"Temaxia", Pieces({{2, 7}})}});
  AddSpecial("B short mask", {{"SeiraProf", "1"}});
  AddSpecial("C grouped", {{"Omada", group_}, {"SeOmadaAA", 1}, {"Temaxia", Pieces({{0, 2}})}});
  AddSpecial("D other pair", {{"EtairiaPRO", kIonian}});
  OpenHinged();
  EXPECT_THAT(Entries("Combo1"), ElementsAre("Atlas"));
  EXPECT_THAT(Entries("Combo3").mid(0, 4),
              ElementsAre("* * * All * * *", "First", "--- 2 ---", "Third"));
  EXPECT_THAT(Names(), ElementsAre("A plate", "B short mask", "C grouped"));
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").Style(3, 1).fore, 0x0000FF);
  EXPECT_TRUE(Find<Grid>("MSFlexGrid1").Style(3, 1).bold);

  Choose("Combo3", "--- 2 ---");
  EXPECT_THAT(Names(), ElementsAre("B short mask", "C grouped"));
  Choose("Combo3", "Third");
  EXPECT_THAT(Names(), ElementsAre("A plate", "B short mask", "C grouped"));
  // A category button keeps the rows with pieces in that slot, and column 6 then shows their
  // count. Choosing another category replaces the filter: A plate has 7 pieces in slot 2 and none
  // in slot 0.
  Click("Image1(2)");
  EXPECT_THAT(Names(), ElementsAre("A plate"));
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", 6), ElementsAre("7"));
  Click("Image1(0)");
  EXPECT_THAT(Names(), ElementsAre("C grouped"));

  ExpectMessage("Not allowed! It belongs to a team!");
  Click("Command3");
  // Button 14 lifts the category filter, which brings A plate back to row 1 for the deletion.
  Click("Image1(14)");
  ClickCell("MSFlexGrid1", 1, 1);
  ExpectMessage("Delete", Answer::kNo);
  Click("Command3");
  ExpectMessage("Delete", Answer::kYes);
  Click("Command3");
  EXPECT_THAT(Names(), ElementsAre("B short mask", "C grouped"));

  Choose("Combo2", "Ionian");
  Choose("Combo2", "Aegean");
  // The rows vanish behind the open list; choosing a series reads it again and leaves it empty.
  MainConnection().Delete(Query("My_MixSpecial"));
  Choose("Combo3", "First");
  Click("Command2");  // nothing to edit or delete
  Click("Command3");
  EXPECT_EQ(FrontScreen().objectName(), "Form22");
}

TEST_F(SpecialMechanisms, ANewHingedOneStartsFromItsDefaultsAndIsStoredWhole) {
  OpenHinged();
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(0)"), "Simple strike plate");
  EXPECT_FALSE(IsShown("Command2"));
  EXPECT_FALSE(IsShown("Frame4"));
  Click("Option3(4)");
  EXPECT_TRUE(IsShown("Frame4"));
  Type("Text3(2)", "7");
  // An emptied piece box counts as zero and is stored as 000, unlike the price and count boxes,
  // where an empty text stops the save.
  Type("Text3(5)", "");
  Type("Text1(1)", "SP-7");
  Type("Text1(5)", "12.5");
  Click("Check1");  // ranges are stored as typed, also once they are hidden again
  Click("Check2(0)");
  Type("Text2(1)", "900");
  Click("Check2(0)");
  Click("Check1");
  Click("Command1");
  EXPECT_EQ(FrontScreen().objectName(), "Form22");

  const int id = MainConnection().First(Query("My_MixSpecial"))->Id();
  EXPECT_EQ(Stored(id, "Temaxia"), Pieces({{2, 7}}));
  EXPECT_EQ(Stored(id, "TemaxiaGiaF2"), QString(20, '0'));
  EXPECT_EQ(Stored(id, "ProfilKatig"), "1111110000");
  EXPECT_EQ(Stored(id, "SeiraProf"), QString(40, '1'));
  EXPECT_EQ(Stored(id, "EidosSpe"), "4");
  // Ten colour slots of 20 characters make 200: the typed code fills the first with 4 characters
  // and 16 fillers, and 180 more fillers cover the other nine.
  EXPECT_EQ(Stored(id, "XRKodikos"), "SP-7" + QString(196, '@'));
  // Each colour price takes ten characters, seven digits, a comma and two decimals. The typed
  // price goes to the first slot and the other nine start at zero.
  EXPECT_EQ(Stored(id, "XRAxia"), "0000012,50" + QString("0000000,00").repeated(9));
  EXPECT_EQ(Stored(id, "Omada"), "0");
  EXPECT_EQ(Stored(id, "thesi"), "0");
  EXPECT_EQ(Stored(id, "PlatosEOS"), "900");
  EXPECT_EQ(Stored(id, "ExartateDiast"), "0");
  EXPECT_THAT(Names(), ElementsAre("Simple strike plate"));

  Click("Command1");
  Type("Text1(0)", "  ");  // no name: nothing is stored, and OK still closes
  Click("Command1");
  EXPECT_EQ(MainConnection().Count(Query("My_MixSpecial")), 1);
}

TEST_F(SpecialMechanisms, AnEditedOneShowsWhatIsStoredAndRefusesWhatDoesNotFit) {
  const int first =
      AddSpecial("A", {{"EidosSpe", 5},
                       {"Temaxia", Pieces({{11, 1}})},
                       {"SeiraProf", "1010"},
                       {"XRKodikos", "OLD" + QString(17, '@') + "RED-1" + QString(175, '@')},
                       {"XRAxia", "0000001,00" + QString("0000003,50").repeated(9)},
                       {"NomID", 77},
                       {"ProfilKatig", "0101"},
                       {"Omada", group_},
                       {"SeOmadaAA", 2},
                       {"thesi", 9}});
  const int second = AddSpecial("B", {{"EidosSpe", 9}, {"Temaxia", "1"}});
  OpenHinged();
  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command2");
  EXPECT_EQ(TextOf("Text3(11)"), "1");
  EXPECT_TRUE(Find<CheckBox>("Check3(1)").Ticked());  // the weights rule ticks sash 2
  EXPECT_TRUE(IsShown("Frame13"));
  EXPECT_EQ(TextOf("Frame6"), "");  // its boxes stand beside weight classes now
  // Clearing the pieces of category 11 gives Frame6 its caption back; typing 1 again restores the
  // state the rest of the test starts from.
  Type("Text3(11)", "0");
  EXPECT_EQ(TextOf("Frame6"), "Opening modes");
  Type("Text3(11)", "1");
  EXPECT_EQ(TextOf("Label8"), "Hidden set");
  EXPECT_FALSE(Find<TextBox>("Text2(0)").isEnabled());
  EXPECT_EQ(TextOf("Combo4(0)"), "");  // a currency that is not offered is kept
  EXPECT_FALSE(Find<CheckBox>("Check5(0)").Ticked());

  Type("Text1(1)", "NEW-1");
  Click("Command2");
  EXPECT_EQ(Stored(first, "XRKodikos"), "NEW-1" + QString(15, '@') + "RED-1" + QString(175, '@'));
  // The price was not typed, so colour slot 1 keeps the stored one.
  EXPECT_EQ(Stored(first, "XRAxia"), "0000001,00" + QString("0000003,50").repeated(9));
  // The four places given are kept and the other 36 are filled with zeros.
  EXPECT_EQ(Stored(first, "SeiraProf"), "1010" + QString(36, '0'));
  EXPECT_EQ(Stored(first, "NomID"), "77");
  EXPECT_EQ(Stored(first, "ProfilKatig"), "0000000000");
  EXPECT_EQ(Stored(first, "Omada"), QString::number(group_));
  EXPECT_EQ(Stored(first, "thesi"), "9");

  // 10000000 has eight digits where a packed price has seven before its comma, and 256 is one more
  // than a byte can hold. The message must name the box at fault.
  const std::tuple<const char*, const char*, const char*> refused[] = {
      {"Text3(4)", "-1", "«Pieces, category 4»"},
      {"Text1(5)", "10000000", "«Price»"},
      {"Text1(6)", "256", "«Strike plates, simple»"},
      {"Text4(0)", "x", "«Pieces, opening mode 1»"}};
  for (const auto& [box, text, name] : refused) {
    const QString kept = TextOf(box);
    Type(box, text);
    ExpectMessage(name);
    Click("Command1");
    // Command1 would close the editor after a save, so Form23 still in front shows that the save
    // was stopped.
    EXPECT_EQ(FrontScreen().objectName(), "Form23") << box;
    Type(box, kept);
  }

  // Moving on from a grouped mechanism to one without a group must hide the group's name and
  // enable the range box again, or the first row's state would stick to the second.
  Click("Command3(1)");
  EXPECT_EQ(TextOf("Label2"), QString("%1").arg(second, 5, 10, QChar('0')));
  EXPECT_FALSE(IsShown("Label8"));
  EXPECT_TRUE(Find<TextBox>("Text2(0)").isEnabled());
  EXPECT_EQ(TextOf("Text3(11)"), "0");  // a short Temaxia holds no pieces
  EXPECT_EQ(Find<OptionButton>("Option3(5)").Value(), false);
  Click("Command3(1)");  // the last row: nothing
  Click("Command2");
  EXPECT_EQ(Stored(second, "EidosSpe"), "9");  // no option shows it, and it is kept
  Click("ReturnB");
  // The list follows the editor: row 1 was opened, and the step to the next mechanism leaves row 2
  // current.
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").CurrentRow(), 2);
}

// A mechanism without a currency or a discount shows and stores the first of each, whatever the
// mechanism before had.
TEST_F(SpecialMechanisms, ANullCurrencyAndDiscountShowAndStoreTheFirstEntries) {
  AddDollarAndFivePercent();
  for (const char* table : {"My_MixSpecial", "My_SyMixSpecial"}) {
    AddSpecial("A dollar", {{"NomID", 2}, {"EkpID", 2}, {"EidosSpe", 5}}, table);
    const int none =
        AddSpecial("B none", {{"NomID", Value()}, {"EkpID", Value()}, {"EidosSpe", 5}}, table);
    std::string_view(table) == "My_MixSpecial" ? OpenHinged() : OpenSliding();
    ClickCell("MSFlexGrid1", 1, 1);
    Click("Command2");
    EXPECT_EQ(TextOf("Combo4(0)"), "$") << table;
    EXPECT_EQ(TextOf("Combo4(1)"), "5%") << table;
    // Stepping straight from the dollar row keeps the same form open, so a box that was not set
    // again would still show $ and 5%.
    Click("Command3(1)");
    EXPECT_EQ(TextOf("Text1(0)"), "B none") << table;
    EXPECT_EQ(TextOf("Combo4(0)"), "€") << table;
    EXPECT_EQ(TextOf("Combo4(1)"), "0%") << table;
    Click("Command2");
    EXPECT_EQ(StoredRow(table, none).Integer("NomID"), 1) << table;
    EXPECT_EQ(StoredRow(table, none).Integer("EkpID"), 1) << table;
    // The first click leaves the editor and the second the list, so the next table can be opened
    // from the menu.
    Click("ReturnB");
    Click("ReturnB");
  }
}

// A price, count or deduction that is no number, an empty one included, ends the save before the
// row is written.
TEST_F(SpecialMechanisms, RefusesAnEmptyNumberBoxAndWritesNothing) {
  const int first = AddSpecial("A");
  // The second row gives the editor somewhere to go: stepping to it and back loads the first row
  // afresh before each case.
  AddSpecial("B");
  OpenHinged();
  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command2");
  ExpectNumberBoxCases(
      dialogs, "My_MixSpecial", first,
      {{"Text1(5)", "Axia", 12.5, "", {}},
       {"Text1(6)", "Antikrismata", 2, "", {}},
       {"Text1(7)", "Vides", 3, " ", {}},
       {"Text1(8)", "Afairesi1", 1.5, "", {}},
       {"Text1(11)", "AntikrismataAsf", 1, "", {}},
       {"Text1(5)", "Axia", 12.5, "x", {}},
       {"Text1(5)", "Axia", 12.5, "7,5", 7.5}},
      [] {
        Click("Command3(1)");
        Click("Command3(0)");
        Type("Text1(1)", "NEW-2");
      },
      [] { Click("Command2"); });
}

TEST_F(SpecialMechanisms, SlidingOnesKeepTheirLastCategoriesInSlotsFourteenToSixteen) {
  const int id =
      AddSpecial("Roller", {{"EidosSpe", 5}, {"Temaxia", Pieces({{14, 3}})}}, "My_SyMixSpecial");
  OpenSliding();
  // Since button 14 shows all categories, the buttons after it stand one above their slot: button
  // 15 filters by slot 14.
  Click("Image1(15)");
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", 6), ElementsAre("3"));
  Click("Image1(14)");
  Click("Command2");
  EXPECT_EQ(TextOf("Text3(14)"), "3");
  Type("Text3(16)", "4");
  Type("Text3(11)", "1");  // no weights on sliding ones
  EXPECT_FALSE(Find<CheckBox>("Check3(1)").Ticked());
  Click("Command2");
  EXPECT_EQ(Stored(id, "Temaxia", "My_SyMixSpecial"), Pieces({{11, 1}, {14, 3}, {16, 4}}));
  Click("ReturnB");

  Click("Command1");
  EXPECT_EQ(TextOf("Text1(0)"), "");
  Type("Text1(0)", "Typed");
  // Picking this kind puts its own default name over the typed one.
  Click("Option3(5)");
  EXPECT_EQ(TextOf("Text1(0)"), "Special");
  Click("ReturnB");
}

TEST_F(SpecialMechanisms, CopiesEveryOneOfTheCompanyPairToAnotherCompanyForAllItsSeries) {
  AddSpecial("A", {{"SeiraProf", "001"}, {"Omada", group_}, {"SeOmadaAA", 1}});
  // This row belongs to mechanism company 2, outside the pair being copied, so it must not gain a
  // copy.
  AddSpecial("B", {{"EtairiaMix", 2}});
  OpenHinged();
  DoubleClickAt(FindWidget("Image2"), {200, 10});
  EXPECT_TRUE(IsShown("Frame2"));
  // The copy is refused until another company is the target, and again while a single series is
  // chosen; entry 0 of Combo3 stands for all series.
  ExpectMessage("OXI IDIA ETAIRIA!");
  Click("Command4");
  Choose("Combo4", "Ionian");
  Choose("Combo3", "First");
  ExpectMessage("MONO SE OLES TIS SEIRES!");
  Click("Command4");
  Choose("Combo3", 0);
  Click("Command4");
  EXPECT_FALSE(IsShown("Frame2"));
  EXPECT_EQ(TextOf("Combo2"), "Ionian");
  EXPECT_THAT(Names(), ElementsAre("A"));
  const Record copy =
      *MainConnection().First(Query("My_MixSpecial").Where("EtairiaPRO = ?", kIonian));
  EXPECT_EQ(copy.RawText("SeiraProf"), QString(40, '1'));
  EXPECT_EQ(copy.Integer("Omada"), group_);
  EXPECT_EQ(copy.Integer("EtairiaMix"), kAtlas);
  // Two rows from the start and one copy make three. The copy covers all 40 series although its
  // source had the mask 001.
  EXPECT_EQ(MainConnection().Count(Query("My_MixSpecial")), 3);
}

TEST_F(SpecialMechanisms, ListsMoreThanTheGridWasPreparedForAndCountsANullGroupAsNone) {
  MainConnection().RunScript(
      "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000) "
      "insert into My_MixSpecial (onoma, EtairiaMix, EtairiaPRO) "
      "select printf('M%04d', i), 1, 3 from n");
  const int ungrouped = AddSpecial("Z", {{"Omada", Value()}});
  OpenHinged();
  EXPECT_EQ(Names().size(), 1001);
  EXPECT_EQ(Names().back(), "Z");
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 4).back(), "0");
  ExpectMessage("Delete", Answer::kYes);
  // No cell was clicked, so the deletion takes the last row, Z. Its null group must not count as a
  // group, or the deletion would be refused.
  Click("Command3");
  EXPECT_FALSE(MainConnection().Find("My_MixSpecial", ungrouped));
}

}  // namespace
}  // namespace lumivar::test
