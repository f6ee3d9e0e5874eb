/*
 * Tests the screen that edits a company's colours, whose values per series are packed into text
 * columns of fixed-width slots. The fixture stores one bare colour and one filled one; the tests
 * work the grids as a user would and compare the raw columns after a save. They also cover damaged
 * values, refused saves and companies without colours.
 */
#include "companies/colours/colours_screen.h"

#include "companies/colour_group_names.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr char kColours[] = "XROMATA_PROFIL";
constexpr int kWhite = 101;  // the first two colours of company 2
constexpr int kOak = 102;

/// Text slots that begin with these texts.
QString Texts(int slots, int width, const QStringList& first) {
  QString packed;
  // With a width of 20, "T60-OAK" is followed by 13 "@". The last step fills the slots that got no
  // text, so the result has slots * width characters unless a text is too long.
  for (const QString& text : first) packed += text.leftJustified(width, '@');
  return packed.leftJustified(slots * width, '@');
}
// A number slot has ten characters: six digits, a comma and three decimals, so 7.85 is stored as
// "000007,850".
QString Zeros(int slots) { return QString("000000,000").repeated(slots); }

class ColoursScreen : public ScreenTest {
 protected:
  ColoursScreen() {
    AddCompany(CatalogueKind::kProfiles, 1, "");
    AddCompany(CatalogueKind::kProfiles, 2, "Aegean",
               {ActiveSeries("Thermo 60"), {.name = "Slide 32"}});
    SetRow(kColours, kWhite, {{"onoma", "White 9016"}});
    SetRow(kColours, kOak,
           {{"onoma", "Golden oak"},
            {"Kod_main", "OAK"},
            {"Store_main", "70-114"},
            {"_Κ1", 0.8},
            {"MyCOmada", 1},
            {"KodeAnaSeira", Texts(40, 20, {"T60-OAK", "S32-OAK"})},
            {"BarosSeirasProfil", "000007,850000008,100" + Zeros(38)},
            {"SynTimPatz", "000012,500" + Zeros(39)},
            {"On_Plus_Color", true},
            {"ColorlistPlus", Texts(299, 50, {"Walnut", "Mahogany"})},
            {"KodeListPlus", Texts(299, 20, {"WAL", "MAH"})}});
  }

  static void OpenOak() {
    OpenFromMenu(MenuButton::kProfileColours);
    Choose("List1", "Golden oak");
    // Shows the columns that are hidden at first, so that the tests can click into them.
    Click("Picture1");
  }
  static void Enter(const QString& grid, int row, int column, const QString& text) {
    ClickCell(grid, row, column);
    text.isEmpty() ? Press(Qt::Key_Delete) : TypeText(text);
    // Return stores the cell and opens the editor on the next row; Escape then closes that one, so
    // nothing is left open for the next step.
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
  }
  static Grid& Series() { return Find<Grid>("MSFlexGrid1"); }
  static std::vector<int> HiddenColumns() {
    std::vector<int> hidden;
    for (int column = 0; column < Series().Cols(); ++column) {
      // A hidden column keeps a width of 1 rather than 0.
      if (Series().ColWidth(column) == 1) hidden.push_back(column);
    }
    return hidden;
  }
  static QString Oak(const QString& column) { return StoredRow(kColours, kOak).RawText(column); }
};

TEST_F(ColoursScreen, SavesEveryFieldInItsSlotAndShowsItAgain) {
  OpenOak();
  EXPECT_THAT(Entries("Combo2"), ElementsAre("Aegean"));
  EXPECT_EQ(Entries("List1").size(), 100);
  EXPECT_EQ(Entries("List1")[11], "#12-");
  EXPECT_EQ(TextOf("Text1(3)"), "0,8");
  EXPECT_EQ(TextOf("Combo3"), "Coloured");

  Type("Text1(0)", " Δρυς ");
  Type("Text1(1)", " D1");
  Type("Text1(2)", "S1");
  Type("Text1(3)", "1.5");
  Enter("MSFlexGrid1", 2, Form5::kCodeColumn, " Κ2");
  Enter("MSFlexGrid1", 1, Form5::kStoreColumn, "twenty-letters-store");
  Enter("MSFlexGrid1", 1, Form5::kPriceColumn, "");
  ClickCell("MSFlexGrid1", 40, Form5::kWindowColumn);
  // The editor is still open when the save comes, and its text must be taken along: slot 40 of
  // SynTim holds it below.
  TypeText("12.5");  // no Enter
  Click("Command1");

  EXPECT_EQ(TextOf("List1"), "Δρυς");
  EXPECT_THAT(
      (QStringList{Oak("onoma"), Oak("Kod_main"), Oak("Store_main"), Oak("_Κ1"), Oak("MyCOmada")}),
      ElementsAre("Δρυς", "D1", "S1", "1,5", "1"));
  EXPECT_EQ(Oak("KodeAnaSeira"), Texts(40, 20, {"T60-OAK", "Κ2"}));
  EXPECT_EQ(Oak("StoreAnaSeira"), Texts(40, 20, {"twenty-letters-store"}));
  // The emptied price becomes zeros rather than blanks, and the 8,100 of the second series stays
  // in its slot.
  EXPECT_EQ(Oak("BarosSeirasProfil"), "000000,000000008,100" + Zeros(38));
  EXPECT_EQ(Oak("SynTim"), Zeros(39) + "000012,500");
  EXPECT_EQ(Oak("SynTimPatz"), "000012,500" + Zeros(39));

  // Going to another colour and back makes the grid load the stored values again, so this checks
  // reading as well as writing.
  Choose("List1", 0);
  EXPECT_EQ(Series().Text(40, Form5::kWindowColumn), "0");
  Choose("List1", 1);
  EXPECT_EQ(Series().Text(2, Form5::kCodeColumn), "Κ2");
  EXPECT_EQ(Series().Text(40, Form5::kWindowColumn), "12,5");
}

TEST_F(ColoursScreen, ASaveKeepsAllNineDigitsOfTheValuesThatWereNotEdited) {
  // Nine digits are more than a single-precision number can hold, so a save that passed untouched
  // prices through one would change them.
  const QString prices = "123456,789999999,999" + Zeros(38);
  SetRow(kColours, kOak, {{"BarosSeirasProfil", prices}});
  OpenOak();
  Type("Text1(1)", "OAK2");
  Click("Command1");
  EXPECT_EQ(Oak("Kod_main"), "OAK2");
  EXPECT_EQ(Oak("BarosSeirasProfil"), prices);
}

TEST_F(ColoursScreen, TheOtherCataloguesHaveTwentySeries) {
  for (const auto& [button, kind] :
       {std::pair(MenuButton::kShutterColours, CatalogueKind::kRollingShutters),
        std::pair(MenuButton::kNetColours, CatalogueKind::kNets)}) {
    AddCompany(kind, 3, "Company");
    OpenFromMenu(button);
    EXPECT_EQ(Series().DataRows(), 20);
    // Nothing was edited, yet the save fills every slot: 20 blank texts and 20 zeros in place of
    // the 40 that profiles have.
    Click("Command1");
    Click("Command8");
    const Record colour = StoredRow(ColourTable(kind), 201);
    EXPECT_EQ(colour.RawText("KodeAnaSeira"), Texts(20, 20, {}));
    EXPECT_EQ(colour.RawText("SynTim"), Zeros(20));
    EXPECT_EQ(colour.Integer("MyCOmada"), 0);  // delivered without a group
    EXPECT_TRUE(colour["ColorlistPlus"].IsNull());
  }
}

TEST_F(ColoursScreen, ReadsShortDamagedAndOlderValues) {
  SetRow("ETAIRIES_PROFIL", 2, {{"Seira3", "Only a name"}});
  SetRow(kColours, kOak,
         {{"KodeAnaSeira", Texts(39, 20, {}) + "nineteen-characters"},
          {"BarosSeirasProfil", "not number000002,5"}});
  OpenOak();
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", Form5::kNameColumn).first(4),
              ElementsAre("Thermo 60", "Slide 32", "Only a name", ""));
  EXPECT_EQ(Series().Text(40, Form5::kCodeColumn), "nineteen-characters");
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", Form5::kPriceColumn).first(3),
              ElementsAre("0", "2,5", "0"));
}

TEST_F(ColoursScreen, OffersTenGroupsOnlyWhenTheCompanyHasStoredNames) {
  AddCompany(CatalogueKind::kProfiles, 3, "Ionian");
  SetRow("ETAIRIES_PROFIL", 3, {{"OmadesColor", PackColourGroupNames({"RAL", "", "Wood"})}});
  // Group 4 exists only among ten. Company 2 has no stored names and offers two groups, so its
  // colour falls back to the first, "White"; in company 3 the same value is the fifth entry, "#5".
  for (const int colour : {kWhite, 201}) SetRow(kColours, colour, {{"MyCOmada", 4}});
  OpenFromMenu(MenuButton::kProfileColours);
  EXPECT_THAT(Entries("Combo3"), ElementsAre("White", "Coloured"));
  EXPECT_EQ(TextOf("Combo3"), "White");

  Choose("Combo2", "Ionian");
  EXPECT_THAT(Entries("Combo3"),
              ElementsAre("RAL", "#2", "Wood", "#4", "#5", "#6", "#7", "#8", "#9", "#10"));
  EXPECT_EQ(TextOf("Combo3"), "#5");
  EXPECT_EQ(Series().Text(1, Form5::kNameColumn), "");
  Choose("Combo3", "Wood");
  Click("Command1");
  // Groups are stored counting from 0, so the third entry, "Wood", is 2.
  EXPECT_EQ(StoredRow(kColours, 201).Integer("MyCOmada"), 2);
}

TEST_F(ColoursScreen, UnusedColumnsStayHiddenUntilAskedForAndAreStillSaved) {
  const QString codes = Oak("KodeAnaSeira");
  OpenFromMenu(MenuButton::kProfileColours);
  Choose("List1", "Golden oak");
  EXPECT_THAT(HiddenColumns(), ElementsAre(1, 2, 4, 5));
  Click("Command1");
  // The save must write the hidden columns too, or the codes would be lost by saving a colour that
  // merely shows fewer columns.
  EXPECT_EQ(Oak("KodeAnaSeira"), codes);

  Click("Picture1");
  EXPECT_THAT(HiddenColumns(), ElementsAre());
  SetRow(kColours, kWhite, {{"StoreAnaSeira", "S"}});
  Choose("List1", 0);
  // Choosing a colour settles the columns anew: 4 and 5 are hidden again although Picture1 had
  // shown them, while 1 and 2 stay open with a store text now in the row.
  EXPECT_THAT(HiddenColumns(), ElementsAre(4, 5));
}

TEST_F(ColoursScreen, EnterGoesOnDownTheColumnAndScrollingClosesTheEditor) {
  OpenOak();
  ClickCell("MSFlexGrid1", 9, Form5::kPriceColumn);
  // Return moves from row 9 to 10, 11 and 12. Ten rows fit, so row 10 needs no scrolling, and rows
  // 11 and 12 push the top row to 2 and 3.
  for (const int top_row : {1, 2, 3}) {
    TypeText("4");
    Press(Qt::Key_Return);
    EXPECT_EQ(Series().TopRow(), top_row);
    EXPECT_TRUE(IsShown("Text8"));
  }
  // The texts begin with row 1 at index 0, so these five are rows 8 to 12.
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", Form5::kPriceColumn).mid(7, 5),
              ElementsAre("0", "4", "4", "4", "0"));
  Series().SetTopRow(1);
  EXPECT_FALSE(IsShown("Text8"));

  ClickCell("MSFlexGrid1", 40, Form5::kPriceColumn);
  // There is no row below the last, so the editor stays open on it.
  Press(Qt::Key_Return);
  EXPECT_EQ(Series().CurrentRow(), 40);
  EXPECT_TRUE(IsShown("Text8"));
  ClickCell("MSFlexGrid1", 40, Form5::kNameColumn);
  EXPECT_FALSE(IsShown("Text8"));
}

TEST_F(ColoursScreen, DependentColoursNeedEnterAndOutliveBeingSwitchedOff) {
  OpenOak();
  Click("Command7");
  Enter("MSFlexGrid2", 299, Form5::kStoreColumn, "LAST");
  ClickCell("MSFlexGrid2", 2, Form5::kNameColumn);
  // Unlike the grid of series, this one drops text that was not confirmed with Return: the second
  // name is still "Mahogany" after the save.
  TypeText("dropped");
  Click("Command1");
  const QString names = Texts(299, 50, {"Walnut", "Mahogany"});
  EXPECT_EQ(Oak("ColorlistPlus"), names);
  EXPECT_EQ(Oak("KodeListPlus"), Texts(299, 20, {"WAL", "MAH"}));
  EXPECT_EQ(Oak("StoreListPlus"), Texts(298, 20, {}) + Texts(1, 20, {"LAST"}));

  // A blank first name makes the save switch the dependent colours off. The stored list survives
  // that, so ticking Check1 later brings the old names back.
  Enter("MSFlexGrid2", 1, Form5::kNameColumn, " ");
  Click("Command1");
  EXPECT_FALSE(Find<CheckBox>("Check1").Ticked());
  EXPECT_FALSE(Find<Control>("Command7").Enabled());
  EXPECT_FALSE(IsShown("Frame1"));
  EXPECT_EQ(Oak("On_Plus_Color"), "0");
  EXPECT_EQ(Oak("ColorlistPlus"), names);

  Choose("List1", 0);
  Choose("List1", 1);
  Click("Check1");
  Click("Command1");
  EXPECT_EQ(Oak("On_Plus_Color"), "1");
  EXPECT_EQ(Oak("ColorlistPlus"), names);
}

TEST_F(ColoursScreen, AFailedSaveWritesNothingAndOpensTheCellThatDoesNotFit) {
  struct Case {
    int column;
    QString typed;
    QString message;
  };
  const Case cases[] = {
      {Form5::kCodeColumn, QString(21, 'x'), "«Code» takes at most 20"},
      // Every reader drops the "@" that fill the slots up, and so this one too.
      {Form5::kStoreColumn, "S@1", "cannot hold «@»"},
      {Form5::kPriceColumn, "7,8o", "«Price/kg» needs a number"},
      {Form5::kWindowColumn, "-1", "«Wind%» takes values from 0 to 999999,999"},
      {Form5::kLouvreColumn, "1000000", "«Louv%» takes values"},
  };
  OpenOak();
  Type("Text1(0)", "Typed");
  for (const auto& [column, typed, message] : cases) {
    Enter("MSFlexGrid1", 3, column, typed);
    // The other grid comes to the front before the save, which therefore has to return to the
    // faulty cell and open its editor with the text as typed.
    Click("Command7");
    ExpectMessage(message);
    Click("Command1");
    EXPECT_EQ(TextOf("Text8"), typed);
    // Emptied so that the next case meets its own error and not this one again.
    Type("Text8", "");
  }

  Click("Command7");
  Enter("MSFlexGrid2", 3, Form5::kNameColumn, QString(51, 'x'));
  ExpectMessage("«Name» takes at most 50");
  Click("Command1");
  Enter("MSFlexGrid2", 3, Form5::kNameColumn, "Oak@");
  ExpectMessage("«Name» cannot hold «@»");
  Click("Command1");
  // Switching the dependent colours off takes their bad name out of the save, which can then get
  // as far as the deduction.
  Click("Check1");

  Type("Text1(3)", "much");
  ExpectMessage("«Deduction» needs a number");
  Click("Command1");
  Type("Text1(3)", "");

  // The row changes behind the screen's back, so the save finds it different from what was loaded
  // and refuses, while the typed name stays for the user.
  SetRow(kColours, kOak, {{"MyCOmada", 0}});
  ExpectMessage("Another user has changed");
  Click("Command1");
  EXPECT_EQ(Oak("onoma"), "Golden oak");
  EXPECT_EQ(TextOf("List1"), "Golden oak");
  EXPECT_EQ(TextOf("Text1(0)"), "Typed");
}

TEST_F(ColoursScreen, ZeroingAndTheNoticeStoreNothing) {
  OpenOak();
  ClickCell("MSFlexGrid1", 1, Form5::kPriceColumn);
  Click("Command9");
  EXPECT_FALSE(IsShown("Text8"));
  EXPECT_EQ(Series().Text(1, Form5::kNameColumn), "Thermo 60");
  EXPECT_EQ(Series().Text(1, Form5::kCodeColumn), "");
  EXPECT_EQ(Series().Text(1, Form5::kLouvreColumn), "0");
  ExpectMessage("Καταργήθηκε η ανάγκη αναγωγής");
  Click("Command6");
  // Leaves without a save, so the zeroing was confined to the screen and the stored louvre values
  // are intact.
  Click("Command8");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
  EXPECT_EQ(Oak("SynTimPatz"), "000012,500" + Zeros(39));
}

TEST_F(ColoursScreen, SavesNothingWithoutACompanyOrItsColourRows) {
  AddCompany(CatalogueKind::kProfiles, 3, "No rows");
  MainConnection().Delete(ColoursOf(CatalogueKind::kProfiles, 3));
  MainConnection().RunScript("pragma query_only = 1");  // a write would now bring a message
  OpenOak();
  Choose("Combo2", "No rows");
  EXPECT_EQ(TextOf("Text1(0)"), "");
  Click("Command1");
  Click("Command8");

  // The fixture adds no net company, so there are no colours to list, and a save has to pass
  // quietly.
  OpenFromMenu(MenuButton::kNetColours);
  EXPECT_THAT(Entries("List1"), ElementsAre());
  Click("Command1");
}

}  // namespace
}  // namespace lumivar::test
