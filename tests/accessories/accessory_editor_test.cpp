/*
 * Drives the accessory editor through its controls as a user would, then compares the raw text of
 * the DIAFORA row with texts spelled out by hand. A test stores its rows first, opens a catalogue
 * from the menu, and enters the editor by Command1 for the current row or Command2 for a new one.
 * Command3 saves as OK does and Command7 as Apply does, while Command4 leaves without saving. An
 * expected message is announced before the action that raises it.
 */
#include "accessory_fixture.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccessoryEditing : public AccessoryTest {
 protected:
  // The accessories must be stored before this call, since Command1 edits the row that is current
  // in the list. Tests with several rows rely on that being the last one.
  static void Edit(MenuButton catalogue = MenuButton::kProfileAccessories) {
    OpenFromMenu(catalogue);
    Click("Command1");
  }

  /// An item line, spelled out apart from the code that packs it.
  static QString Line(const QString& description = {}, const QString& code = {},
                      const QString& store_code = {}, const char* numbers = "0000,00000000000") {
    // The three texts are filled up with "@" to 50, 20 and 20 characters. The 16 after them hold a
    // price with two decimals and then nine digits of pieces, so "0000,25000000008" is 0,25 for 8
    // pieces.
    return description.leftJustified(50, '@') + code.leftJustified(20, '@') +
           store_code.leftJustified(20, '@') + numbers;
  }
  // Sixteen quantities of two digits each, then the marker: "0012" gives 0 for the first, 12 for
  // the second and 0 for the other fourteen. `Line` fills the 38 characters up to the 50 of a
  // description.
  static QString Quantities(const QString& first) {
    return first.leftJustified(32, '0') + "@DOMI#";
  }
  // Compares just the columns it is given, as raw text, so that a number stored with another
  // decimal sign or more digits fails too. The column's name goes into the failure message.
  static void ExpectStored(int id, const std::vector<std::pair<QString, QString>>& fields) {
    const Record stored = Accessory(id);
    for (const auto& [column, text] : fields) {
      EXPECT_EQ(stored.RawText(column), text) << column.toStdString();
    }
  }
};

// The second pass opens the saved row and saves it with nothing typed. A field that is stored but
// not read back, or read into the wrong control, would then differ from the first pass.
TEST_F(AccessoryEditing, StoresEveryFieldOfANewAccessoryAndReadsItBack) {
  OpenFromMenu(MenuButton::kProfileAccessories);
  Choose("Combo4", "Gamma");
  Click("Option1(1)");
  Click("Command2");
  EXPECT_EQ(TextOf("Frame1"), "New: Glazing gaskets");
  EXPECT_FALSE(IsShown("Command7") || IsShown("ve(1)"));
  // No code has been typed yet, so this save must add no row.
  Click("Command3");
  EXPECT_EQ(AccessoryCount(), 0);

  // The texts differ from what is stored on purpose: " G-1 " loses its spaces, ".5" becomes "0,5",
  // and a dot or a comma is accepted as the decimal sign. A control's index is one below the
  // number of its line, so Text2(5) goes to YLIKO6. Indexes 7 and 6 are the two variants, which
  // are also stored in the columns ending in 2 and 3.
  const std::pair<const char*, const char*> kTyped[] = {
      {"Text1(0)", " G-1 "}, {"Text1(1)", "Λάστιχο"}, {"Text1(8)", "S1"},  {"Text1(2)", "4"},
      {"Text1(3)", ".5"},    {"Text1(4)", "6"},       {"Text1(5)", "one"}, {"Text1(6)", "two"},
      {"Text1(9)", "12.5"},  {"Text2(5)", "Screw"},   {"Text3(5)", "V4"},  {"Text4(5)", "S2"},
      {"Text5(5)", "8"},     {"Text6(5)", "0.25"},    {"Text3(7)", "BK"},  {"Text4(7)", "S3"},
      {"Text6(7)", "13"},    {"Text3(6)", "BR"},      {"Text4(6)", "S4"},  {"Text6(6)", "14,5"},
  };
  for (const auto& [box, text] : kTyped) Type(box, text);
  EXPECT_EQ(TextOf("Text1(9)"), "12,5");
  Choose("Combo1", "$");
  Click("Check3");
  Click("Image1(0)");
  Choose("Combo6", "10%");
  Choose("Combo7", "$");
  Click("Image1(1)");

  for (const char* pass : {"added", "opened afresh and saved"}) {
    SCOPED_TRACE(pass);
    Click("Command3");
    // The rates are stored by row ID: "$" is currency 4 and "10%" is discount 7, as the fixture
    // sets them up. ETAIRIESPRO has 99 positions, one for each company number, and "101" marks
    // companies 1 and 3, the two that the profiles have.
    ExpectStored(1, {{"Eidos", "2"},
                     {"IDProm", "3"},
                     {"Kodikos", "G-1"},
                     {"Perigrafi", "Λάστιχο"},
                     {"Store", "S1"},
                     {"Timi1", "4"},
                     {"timi2", "0,5"},
                     {"Timi3", "6"},
                     {"Text1", "one"},
                     {"Text2", "two"},
                     {"Text3", ""},
                     {"Axia", "12,5"},
                     {"NomID", "4"},
                     {"EkpID", "1"},
                     {"Kodikos2", "BK"},
                     {"Store2", "S3"},
                     {"Axia2", "13"},
                     {"NomID2", "1"},
                     {"EkpID2", "7"},
                     {"Kodikos3", "BR"},
                     {"Store3", "S4"},
                     {"Axia3", "14,5"},
                     {"NomID3", "4"},
                     {"EkpID3", "1"},
                     {"YLIKO1", Line()},
                     {"YLIKO6", Line("Screw", "V4", "S2", "0000,25000000008")},
                     {"YLIKO7", Line("", "BR", "S4", "0014,50000000000")},
                     {"YLIKO8", Line("1", "BK", "S3", "0013,00000000000")},
                     {"YLIKO9", QString(21, '1')},
                     {"ETAIRIESPRO", "101" + QString(96, '0')}});
    Click("ReturnB");
    OpenFromMenu(MenuButton::kProfileAccessories);
    Choose("Combo4", "Gamma");
    Click("Option1(1)");
    DoubleClickCell("MSFlexGrid1", 1, 2);
  }
}

// Saving must keep what the line of a variant holds beyond the controls, here the description
// "kept" and 3 pieces. A new accessory then starts with the store code, unit, discount and company
// mask of the one before it, but with empty item lines and every series valid.
TEST_F(AccessoryEditing, CarriesWhatItDoesNotShowAndHandsSomeOfItToANewAccessory) {
  const QString brown = Line("kept", "BR", "", "0001,00000000003");
  const int shown = AddAccessory(10, "A",
                                 {{"IDProm", kNoCompany},
                                  {"Store", "S1"},
                                  {"Text3", "mm"},
                                  {"EkpID", 7},
                                  {"YLIKO2", Line("Item")},
                                  {"YLIKO7", brown},
                                  {"YLIKO9", "001"},
                                  {"ETAIRIESPRO", "01111"},
                                  {"timi2", 2147483647},  // row IDs, as a transfer file has them
                                  {"Timi3", 2147483646}});
  OpenFromMenu(MenuButton::kPlainAccessories);
  Click("Option1(9)");
  Click("Command1");
  Click("Command3");
  // The stored "01111" clears position 1 and sets 2 to 5. Of those just company 3 exists, so the
  // saved mask has a single 1, at the third position.
  const QString mask = "001" + QString(96, '0');
  ExpectStored(shown, {{"timi2", "2147483647"},
                       {"Timi3", "2147483646"},
                       {"YLIKO7", brown},
                       {"YLIKO9", "001" + QString(18, '0')},
                       {"ETAIRIESPRO", mask}});

  Click("Command2");
  Type("Text1(0)", "B");
  Click("Command3");
  ExpectStored(shown + 1, {{"IDProm", "195"},
                           {"Store", "S1"},
                           {"Text3", "mm"},
                           {"EkpID", "7"},
                           {"Axia", "0,01"},
                           {"YLIKO2", Line()},
                           {"YLIKO7", Line()},
                           {"YLIKO8", Line("0")},
                           {"YLIKO9", QString(21, '1')},
                           {"ETAIRIESPRO", mask}});

  Click("Command1");
  Click("Option3(0)");
  Click("Command3");
  ExpectStored(shown + 1, {{"Text3", ""}});
}

// No option shows it in the profiles' catalogue; another program may have stored what the editor
// would refuse.
TEST_F(AccessoryEditing, KeepsTheHiddenUnitOfTheAccessoryThatItSaves) {
  // `char(9)` is a tab. Text3 must come back with it at the end, so the save may neither trim the
  // unit nor check it when the user has not touched it.
  MainConnection().RunScript(
      "insert into DIAFORA (Eidos, IDProm, Kodikos, Text3) values (1, 1, 'A', 'a' || char(9))");
  Edit();
  Type("Text1(1)", "Typed");
  Click("Command3");
  ExpectStored(1, {{"Perigrafi", "Typed"}, {"Text3", "a\t"}});
}

TEST_F(AccessoryEditing, OpensOnADatabaseWithoutThePackedColumns) {
  // The new table lacks the item lines, the company mask and the texts and prices of the variants.
  // Opening must cope with a record that has no such fields, and nothing is saved here.
  MainConnection().RunScript(
      "drop table DIAFORA;"
      "create table DIAFORA (ID INTEGER primary key, Eidos INTEGER, IDProm INTEGER, Kodikos TEXT,"
      " Perigrafi, Store, Axia, NomID, EkpID, Timi1, timi2, Timi3, Text1, Text2, Text3, NomID2,"
      " EkpID2, NomID3, EkpID3)");
  AddAccessory(1, "A");
  Edit();
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(TextOf("Text1(0)"), "A");
}

// Each case puts one bad text into one box, tries to save, and replaces the text with a valid "1",
// so that the next message can come from the next box alone. Prices end at 9999,99 because a line
// has four digits before the comma, which 10000 would overrun.
TEST_F(AccessoryEditing, RefusesWhatDoesNotFitAndWritesNothing) {
  const int id = AddAccessory(1, "A");
  Edit();
  Type("Text1(1)", "Typed");
  const std::tuple<const char*, const char*, const char*> kCases[] = {
      {"Text1(9)", "1o", "«Price» needs a number"},
      {"Text1(3)", "x", "«Timi2» needs a number"},
      {"Text6(2)", "10000", "«3 / Price» takes values from 0 to 9999,99"},
      {"Text5(0)", "-1", "«1 / Pieces» takes values"},
      {"Text6(7)", "10000", "«Black / Price» takes values"},
      // Every reader drops the "@" that fill the line's texts up, and so these too.
      {"Text2(0)", "a@b", "«1 / Description» cannot hold «@»"},
      {"Text3(7)", "B@K", "«Black / Code» cannot hold «@»"},
  };
  for (const auto& [box, text, message] : kCases) {
    Type(box, text);
    ExpectMessage(message);
    Click("Command3");
    Type(box, "1");
  }
  // Changes the row behind the open editor. The boxes are all valid by now, so the changed row is
  // the one reason left for refusing the save, and the empty Perigrafi shows that "Typed" was not
  // written on the way.
  SetRow("DIAFORA", id, {{"Axia", 2}});
  ExpectMessage("Another user has changed");
  Click("Command3");
  EXPECT_TRUE(IsShown("Frame1"));
  ExpectStored(id, {{"Perigrafi", ""}});
}

// A variant is stored twice, and shown again from its line, which keeps cents.
TEST_F(AccessoryEditing, StoresAVariantsPriceAsItsLineKeepsIt) {
  // 12,345 must be rounded to 12,35 before it goes to both Axia2 and the line, and 0,004 to zero
  // in both places. Otherwise the column and the line would disagree, and a second save of the
  // untouched accessory would alter the price.
  const int id = AddAccessory(1, "A");
  Edit();
  Type("Text6(7)", "12,345");
  Type("Text6(6)", "0,004");
  for (const char* pass : {"typed", "shown again"}) {
    SCOPED_TRACE(pass);
    Click("Command7");
    ExpectStored(id, {{"Axia2", "12,35"},
                      {"YLIKO8", Line("0", "", "", "0012,35000000000")},
                      {"Axia3", "0"},
                      {"YLIKO7", Line()}});
    Click("Command4");
    Click("Command1");
  }
  EXPECT_EQ(TextOf("Text6(7)"), "12,35");
}

// As the other priced screens do, rather than price the accessory in the first currency.
TEST_F(AccessoryEditing, KeepsTheRatesThatTheListsDoNotOfferUntilOthersArePicked) {
  // 77, 66 and 55 are in no list, so the three boxes are blank, and a blank box must leave its
  // stored ID alone. EkpID was not given and becomes 1. After two picks NomID3 is still 55,
  // because its box was not used.
  const int id = AddAccessory(1, "A", {{"NomID", 77}, {"EkpID2", 66}, {"NomID3", 55}});
  Edit();
  Click("Image1(0)");
  for (const char* combo : {"Combo1", "Combo6", "Combo7"}) EXPECT_EQ(TextOf(combo), "") << combo;
  Click("Command7");
  ExpectStored(id, {{"NomID", "77"}, {"EkpID", "1"}, {"EkpID2", "66"}, {"NomID3", "55"}});
  Choose("Combo1", "$");
  Choose("Combo6", "10%");
  Click("Command3");
  ExpectStored(id, {{"NomID", "4"}, {"EkpID2", "7"}, {"NomID3", "55"}});

  Click("Command2");  // shows and stores the first
  Type("Text1(0)", "B");
  Click("Command3");
  ExpectStored(id + 1, {{"NomID", "4"}, {"EkpID2", "7"}, {"NomID3", "1"}});
}

// Codes are compared without regard to case or spaces, so "a b1" and "ab1" both match "AB 1". "CD"
// raises no message, as it belongs to a category that is not listed. The warning keeps the focus
// in the code box, yet the save that follows goes through.
TEST_F(AccessoryEditing, WarnsOfAListedCodeButLetsItBeSaved) {
  AddAccessory(1, "AB 1");
  AddAccessory(2, "CD");
  OpenFromMenu(MenuButton::kProfileAccessories);
  Click("Command2");
  Type("Text1(0)", "CD");
  Press(Qt::Key_Tab);
  for (const char* code : {"a b1", "ab1"}) {
    Type("Text1(0)", code);
    ExpectMessage("already exists");
    Press(Qt::Key_Tab);
    EXPECT_EQ(FrontScreen().focusWidget(), &FindWidget("Text1(0)"));
  }
  Click("Command3");
  EXPECT_THAT(Codes(), ElementsAre("AB 1", "ab1"));
}

// The editor opens on C, the last row. Stepping forward stays on C, and stepping back stops at A.
// Each step drops what was typed, so the description of C is still empty at the end.
TEST_F(AccessoryEditing, StepsThroughTheListAndFollowsTheSavedRow) {
  for (const char* code : {"A", "B", "C"}) AddAccessory(1, code);
  Edit();
  Type("Text1(1)", "dropped");
  for (const auto& [button, code] :
       {std::pair("ve(1)", "C"), {"ve(0)", "B"}, {"ve(0)", "A"}, {"ve(0)", "A"}}) {
    Click(button);
    EXPECT_EQ(TextOf("Text1(0)"), code);
  }
  // Renaming A to BB moves it between B and C in the list. The step forward must start from that
  // new place, which leads to the deleted C, gives the message and closes the editor.
  Type("Text1(0)", "BB");
  Click("Command7");
  EXPECT_EQ(SelectedCode(), "BB");
  ExpectStored(3, {{"Perigrafi", ""}});

  MainConnection().Delete(Query("DIAFORA").Where("ID = 3"));
  ExpectMessage("no longer exists");
  Click("ve(1)");
  EXPECT_FALSE(IsShown("Frame1"));
}

// Ticking the second series stores "02", so B no longer passes the filter for "A 40" and leaves
// the list, while A, which names no series, stays. The second save must still go to B, not to the
// row that the list has now.
TEST_F(AccessoryEditing, SavesToTheRecordThatItLoadedOrAdded) {
  const int other = AddAccessory(42, "A");
  const int edited = AddAccessory(42, "B");
  OpenFromMenu(MenuButton::kStructuralAccessories);
  Choose("Combo11", "A 40");
  Click("Command1");
  ToggleTick("List5", 1);
  Click("Command7");
  EXPECT_THAT(Codes(), ElementsAre("A"));
  Type("Text1(1)", "Second save");
  Click("Command7");
  ExpectStored(edited, {{"Perigrafi", "Second save"}, {"Text3", "02"}});
  ExpectStored(other, {{"Kodikos", "A"}});
  Click("Command4");

  // After Apply, OK from the keyboard leaves the editor open.
  Click("Command2");
  EXPECT_EQ(TextOf("Label8"), "");
  // The first save adds a record and shows its ID in Label8. The second must change that same
  // record, so there are three accessories in the end and not four.
  for (const char* code : {"N1", "N2"}) {
    Type("Text1(0)", code);
    FindWidget("Command3").setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(TextOf("Label8"), NumberText(edited + 1));
  }
  EXPECT_EQ(AccessoryCount(), 3);
  ExpectStored(edited + 1, {{"Kodikos", "N2"}});
}

// The index of an option is one below its category, so Option1(12) lists category 13. Combo9 has
// no entry for sub-code 12 and is blank, and saving must keep the 12 until an entry is picked.
// "Other3" then stores 7.
TEST_F(AccessoryEditing, TwoCategoriesChooseTheirSubCodeFromAList) {
  AddAccessory(3, "Coloured", {{"Timi3", 2}});
  const int corner = AddAccessory(13, "Unknown", {{"Timi3", 12}});
  OpenFromMenu(MenuButton::kProfileAccessories);
  Click("Option1(2)");
  Click("Command1");
  EXPECT_EQ(TextOf("Combo10"), "Coloured");
  EXPECT_FALSE(IsShown("Combo9"));
  Click("Command4");

  Click("Option1(12)");
  Click("Command1");
  EXPECT_EQ(TextOf("Combo9"), "");
  Click("Command7");
  ExpectStored(corner, {{"Timi3", "12"}});
  Choose("Combo9", "Other3");
  Click("Command3");
  ExpectStored(corner, {{"Timi3", "7"}});
}

// The boxes run on across two lines of sixteen quantities, so DomiTem(17) is the second one of
// YLIKO2 and "03" becomes "0309". The item in YLIKO3 and the code "kept" are not shown here and
// must survive the save.
TEST_F(AccessoryEditing, AStructuralAccessoryShowsOnlyItsOwnQuantitiesAndSeries) {
  const int bare = AddAccessory(43, "A");
  const QString item = Line("Unseen", "X", "", "0002,00000000001");
  const int full = AddAccessory(43, "B",
                                {{"YLIKO1", Line(Quantities("0012"), "kept")},
                                 {"YLIKO2", Line(Quantities("03"))},
                                 {"YLIKO3", item},
                                 {"Text3", "0204"}});
  OpenFromMenu(MenuButton::kStructuralAccessories);
  Click("Option1(42)");
  Click("Command1");
  EXPECT_TRUE(IsShown("DomiPic(23)") && !IsShown("DomiPic(0)"));
  EXPECT_THAT(Find<ListBox>("List5").TickedData(), ElementsAre(2, 4));
  Type("DomiTem(17)", "-1");
  ExpectMessage("«Two sashes, one sliding / Mosquito net» takes values from 0 to 99");
  Click("Command7");
  Type("DomiTem(17)", "9");
  // Ticks the whole list. Series 1 joins the stored 2 and 4, while series 3 has no name and is
  // left out, which gives "010204".
  Click("Image2(0)");
  Click("Command7");
  ExpectStored(full, {{"YLIKO1", Line(Quantities("0012"), "kept")},
                      {"YLIKO2", Line(Quantities("0309"))},
                      {"YLIKO3", item},
                      {"Text3", "010204"}});

  // Steps from the full accessory to the bare one. Its save must write zeros and no series, and
  // nothing left over from the accessory shown before.
  Click("ve(0)");
  Click("Command3");
  ExpectStored(bare,
               {{"YLIKO1", Line(Quantities(""))}, {"YLIKO2", Line(Quantities(""))}, {"Text3", ""}});
}

// Text3 holds two digits for each series, so forty of them make 80 characters, "01" to "40".
// Filtering by "S40" then proves that the last pair is read as well.
TEST_F(AccessoryEditing, AStructuralAccessoryCanBeForEveryOneOfFortySeries) {
  std::vector<SeriesRecord> series;
  QString every;
  for (int number = 1; number <= 40; ++number) {
    series.push_back(ActiveSeries("S" + NumberText(number)));
    every += Format(number, "00");
  }
  AddCompany(CatalogueKind::kProfiles, 3, "Gamma", series);
  OpenFromMenu(MenuButton::kStructuralAccessories);
  Choose("Combo4", "Gamma");
  Click("Command2");
  Type("Text1(0)", "A");
  Click("Image2(0)");
  Click("Command3");
  ExpectStored(1, {{"Text3", every}});
  Choose("Combo11", "S40");
  EXPECT_THAT(Codes(), ElementsAre("A"));
}

// Text3 means series for a structural accessory and a unit for the others, and both kinds stand in
// one list here. The save must go by the category of the record, 42, and not by the catalogue that
// was opened.
TEST_F(AccessoryEditing, AStructuralAccessoryOpenedAmongAllCategoriesKeepsItsData) {
  const QString line = Line(Quantities("0102"));
  const int id = AddAccessory(42, "A", {{"YLIKO1", line}, {"Text3", "02"}});
  AddAccessory(1, "B", {{"Text3", "mm"}});
  Edit();  // choosing the other unit after this one must not empty the series
  Click("Command4");
  Click("Option1(40)");
  DoubleClickCell("MSFlexGrid1", 1, 1);
  Click("Command3");
  ExpectStored(id, {{"Eidos", "42"}, {"YLIKO1", line}, {"Text3", "02"}});

  // Its quantities stand where the other categories have the description of a contained item.
  DoubleClickCell("MSFlexGrid1", 1, 1);
  Type("Text2(0)", "Ώρα");
  Click("Command3");
  ExpectStored(id, {{"YLIKO1", line}});
  DoubleClickCell("MSFlexGrid1", 2, 1);  // an ordinary accessory
  Type("Text2(0)", "Ώρα");
  EXPECT_EQ(TextOf("Text2(0)"), "Ώρα");
}

// A link is the material's ID in five digits: Crank is 4, so ticking Motor, 1, turns "00004" into
// "0000100004". List4(0) offers the named materials of kind 6 of company 1, which leaves out the
// blank name and "Foreign". The "x" is no number, so the second piece count goes from 02 to 00.
TEST_F(AccessoryEditing, ARollingShutterAccessoryStoresItsLinksAsTheyAreShown) {
  for (const auto& [company, kind, name] : {std::tuple(1, 6, "Motor"),
                                            {1, 5, "Axle"},
                                            {1, 6, " "},
                                            {1, 6, "Crank"},
                                            {2, 6, "Foreign"}}) {
    AddRow("R_Ylika", {{"Etairia", company}, {"Eidos", kind}, {"Perigrafi", name}});
  }
  const int id = AddAccessory(81, "A", {{"YLIKO1", Line("00004", "1", "01020301")}});
  Edit(MenuButton::kShutterAccessories);
  EXPECT_THAT(Entries("List4(0)"), ElementsAre("Motor", "Crank"));
  EXPECT_FALSE(IsShown("List4(1)"));
  ToggleTick("List4(0)", 0);
  Click("Check5(1)");
  ToggleTick("List4(1)", 0);
  Type("Text8(1)", "x");
  Click("Command3");
  Click("Command2");  // takes it all over untouched
  Type("Text1(0)", "B");
  Click("Command3");
  // The new accessory must equal the edited one, since links and piece counts are handed on,
  // unlike the item lines of an ordinary accessory.
  for (const int saved : {id, id + 1}) {
    ExpectStored(saved,
                 {{"YLIKO1", Line("0000100004", "1", "01000301")}, {"YLIKO2", Line("00002", "1")}});
  }

  // Another category changes the captions and drops the restriction to one kind, so Axle is
  // offered too. Choosing another company goes back to the first option and empties the second
  // list.
  Click("Option1(83)");
  EXPECT_EQ(TextOf("Check5(0)") + ' ' + TextOf("Check5(1)"), "Boxes Drives");
  EXPECT_THAT(Entries("List4(0)"), ElementsAre("Motor", "Axle", "Crank"));
  Choose("Combo4", "Persa");
  EXPECT_TRUE(Find<OptionButton>("Option1(80)").Value());
  EXPECT_THAT(Entries("List4(1)"), IsEmpty());
}

// Rows that the price-list import and the quick new accessory add leave every packed field Null.
TEST_F(AccessoryEditing, ARowWithoutPackedFieldsIsSavedWhole) {
  const QString named_companies = "101" + QString(96, '0');
  const std::tuple<MenuButton, int, QString, QString> kCases[] = {
      {MenuButton::kStructuralAccessories, 42, Line(Quantities("")), Line(Quantities(""))},
      {MenuButton::kShutterAccessories, 81, Line("", "0", "00000000"), Line("", "0")},
  };
  for (const auto& [catalogue, category, first_line, second_line] : kCases) {
    SCOPED_TRACE(category);
    // A is filled so that opening it first leaves data in the controls. If Null fields did not
    // reset them, the quantities, the tick or the piece counts of A would be saved into B.
    AddAccessory(category, "A", {{"YLIKO1", Line(Quantities("0109"), "1", "02030401")}});
    const int bare = AddAccessory(category, "B");
    OpenFromMenu(catalogue);
    ClickCell("MSFlexGrid1", 1, 1);
    Click("Command1");
    Click("Command4");
    ClickCell("MSFlexGrid1", 2, 1);
    Click("Command1");
    Click("Command3");
    ExpectStored(bare, {{"YLIKO1", first_line},
                        {"YLIKO2", second_line},
                        {"YLIKO8", Line("0")},
                        {"YLIKO9", QString(21, '1')},
                        {"ETAIRIESPRO", named_companies}});
    Click("ReturnB");
  }
}

}  // namespace
}  // namespace lumivar::test
