/*
 * Drives the price list import, Form31, as a user would and checks its grid, counters, settings
 * file and the rows it writes to DIAFORA. The accessory screen, Form15, opens it with Command13;
 * Command2 reads the workbook into the grid; then Command8 reprices accessories already there, or
 * Command3, shown after Option1(0), adds or overwrites them. The category shown decides where new
 * rows go. A test names an expected message before the click that raises it.
 */
#include <QDir>

#include "accessories/accessory_fixture.h"
#include "core/text_helpers.h"
#include "excel_import/price_list.h"
#include "excel_import/real_workbooks.h"
#include "platform/system/files.h"

namespace lumivar::test {
namespace {

using enum AccessoryCategory;

class PriceListImport : public AccessoryTest {
 protected:
  QString Workbook() const { return suite.Root() + "/prices.xls"; }
  QString Settings() const { return suite.Root() + "/bin/dataloc/myexcel.ini"; }

  /// From the profile accessories of company 1, in the category shown.
  void OpenImport(AccessoryCategory category = kProfileGaskets) {
    OpenFromMenu(MenuButton::kProfileAccessories);
    if (category == kShowAll) {
      Click("Option1(40)");
    } else {
      // A button's number is one less than its category's, so category 1 is Option1(0); showing
      // all has a button of its own.
      Click(QString("Option1(%1)").arg(static_cast<int>(category) - 1));
    }
    Click("Command13");
  }

  /// Reads the price list with code, description and price in columns 1 to 3.
  void Read(const std::vector<ListLine>& lines) {
    MakePriceList(Workbook(), lines);
    Type("Text1(0)", Workbook());
    // The boxes do not follow the columns: Text1(1) takes the description's column, Text1(2) the
    // code's and Text1(3) the price's.
    Type("Text1(1)", "2");
    Type("Text1(2)", "1");
    Type("Text1(3)", "3");
    Click("Command2");
  }

  static QStringList GridCodes() { return ColumnTexts("Form31/MSFlexGrid1", 0); }
};

TEST_F(PriceListImport, OpensOverADisabledMainWindowAndGivesItBackOnReturn) {
  OpenImport();
  EXPECT_TRUE(IsShown("Form31"));
  // It keeps its own captions, untranslated.
  EXPECT_EQ(FindWidget("Form31").windowTitle(), "Auto Inut From Excel");
  EXPECT_EQ(TextOf("ReturnB"), "Epistrofi");
  EXPECT_FALSE(FindWidget("Form15").window()->isEnabled());
  EXPECT_EQ(Entries("Combo1").size(), 17);
  EXPECT_EQ(TextOf("Combo1"), "Profile gaskets");
  // Command8 and Command3 take turns on the screen: Option1(0) exchanges the first for the second.
  EXPECT_TRUE(IsShown("Command8"));
  EXPECT_FALSE(IsShown("Command3"));
  Click("Option1(0)");
  EXPECT_TRUE(IsShown("Command3"));
  EXPECT_FALSE(IsShown("Command8"));
  Click("ReturnB");
  EXPECT_TRUE(FindWidget("Form15").window()->isEnabled());
  EXPECT_EQ(FrontScreen().objectName(), "Form15");
}

TEST_F(PriceListImport, OffersCategoriesOnlyWhereTheAccessoryScreenHasThem) {
  OpenImport();
  Choose("Combo1", 16);  // the last: miscellaneous
  // The choice in the import reaches the accessory screen at once, before the return.
  EXPECT_EQ(Loaded<Form15>()->Category(), kMiscellaneous);
  Click("ReturnB");
  // Both screens are closed, since OpenImport starts again from the menu.
  Click("Form15/ReturnB");

  OpenImport(kShowAll);
  EXPECT_FALSE(IsShown("Combo1"));
  Click("ReturnB");
  Click("Form15/ReturnB");

  OpenFromMenu(MenuButton::kShutterAccessories);
  Click("Command13");
  EXPECT_FALSE(IsShown("Combo1"));
  EXPECT_EQ(Loaded<Form15>()->Category(), kShutterProfiles);
}

TEST_F(PriceListImport, KeepsItsTwelveSettingsInAFileBesideTheProgram) {
  QDir().mkpath(FolderOf(Settings()));
  WriteTextLines(Settings(), {"book.xls", "2", "1", "3", "", "", "", "", "", "", "00000"});
  OpenImport();
  EXPECT_EQ(TextOf("Text1(0)"), "book.xls");
  EXPECT_EQ(TextOf("Text1(10)"), "00000");
  EXPECT_EQ(TextOf("Text1(11)"), "");  // the file has eleven lines
  Type("Text1(11)", "d");              // a column letter
  EXPECT_EQ(TextOf("Text1(11)"), "4");
  Type("Text1(4)", "ΑΒ");
  Click("Command1");
  // Twelve lines, empty ones included, since a setting is known by its line number. The Greek
  // letters take one byte each, C1 and C2, as in a Greek code page, not in UTF-8.
  EXPECT_EQ(ReadFile(Settings()),
            "book.xls\r\n2\r\n1\r\n3\r\n\xC1\xC2\r\n\r\n\r\n\r\n\r\n\r\n00000\r\n4\r\n");

  // The save makes the folder that holds the settings.
  QDir(FolderOf(Settings())).removeRecursively();
  Click("Command1");
  const QByteArray saved = ReadFile(Settings());
  EXPECT_EQ(saved.count("\r\n"), 12);
  Type("Text1(5)", "€");
  // The Greek code page has a euro sign but no such characters, so the save fails as a whole: the
  // file does not get the euro sign either.
  Type("Text1(6)", "日本");
  ExpectMessage("Εξαίρεση");
  Click("Command1");
  EXPECT_EQ(ReadFile(Settings()), saved);
}

TEST_F(PriceListImport, ReadsTheListIntoTheGridAndDeletesMarkedLines) {
  OpenImport();
  Read({{"A-1", "Λάστιχο", 12.5},
        {"A-2", "Βούρτσα", "3.20"},
        {"", "Header", ""},
        {"A-3", "Χωρίς τιμή", ""},
        {"A-4", "Τέταρτο", 4},
        {"A-5", "Πέμπτο", 5}});
  // A-3 has a code but no price and is left out, like the line without a code.
  EXPECT_EQ(GridCodes(), QStringList({"A-1", "A-2", "A-4", "A-5"}));
  // Prices may be numbers or text: 3.20 with a point is shown as 3,2.
  EXPECT_EQ(ColumnTexts("Form31/MSFlexGrid1", 2), QStringList({"12,5", "3,2", "4", "5"}));
  EXPECT_EQ(TextOf("Label3(0)"), "23");  // the 18th row without a code ends the reading
  EXPECT_EQ(TextOf("Label3(1)"), "4");

  ClickCell("Form31/MSFlexGrid1", 2, 0);
  // Row 1 is A-1, so the block of rows 2 and 3 is A-2 and A-4.
  Press(Qt::Key_Down, Qt::ShiftModifier);
  Click("Command9");
  EXPECT_EQ(GridCodes(), QStringList({"A-1", "A-5"}));

  // A block marked upwards removes nothing.
  ClickCell("Form31/MSFlexGrid1", 2, 0);
  Press(Qt::Key_Up, Qt::ShiftModifier);
  Click("Command9");
  EXPECT_EQ(GridCodes(), QStringList({"A-1", "A-5"}));
}

TEST_F(PriceListImport, ReadsNoFurtherThanTheRowLimitZeroIncluded) {
  OpenImport();
  Type("Text2", "2");
  Read({{"A-1", "", 1}, {"A-2", "", 2}, {"A-3", "", 3}});
  EXPECT_EQ(GridCodes(), QStringList({"A-1", "A-2"}));
  EXPECT_EQ(TextOf("Label3(0)"), "2");

  // Zero is a limit like the 2 above and empties the grid; it does not mean without limit.
  Type("Text2", "0");
  Click("Command2");
  EXPECT_EQ(GridCodes(), QStringList());
  EXPECT_EQ(TextOf("Label3(0)"), "0");

  Type("Text2", "x");  // not a number: the whole list
  Click("Command2");
  EXPECT_EQ(GridCodes(), QStringList({"A-1", "A-2", "A-3"}));
}

// A supplier's list as a spreadsheet program saves it, on the second of three sheets and with a
// chart over it, whose codes, descriptions and prices are all made by formulas: every line is
// taken as another reader of the format reads it, and none is lost to the run of empty codes.
TEST_F(PriceListImport, TakesEveryLineOfARealPriceListAsAnotherReaderReadsIt) {
  constexpr int kLines = 300;
  MakeRealWorkbook(Workbook(), Writer::kExcel97,
                   {{"Πρώτο", {{1, 1, "on the first sheet"}}},
                    SupplierPriceList("Τιμές", kLines, true, true),
                    {"Τρίτο"}},
                   1);
  // The expected texts come from a second, independent reader, so an error in the import's own
  // reader cannot confirm itself.
  const ReadByXlrd expected = ReadWithXlrd(Workbook());
  QStringList codes, descriptions, prices;
  for (int row = 2; row <= kLines + 1; ++row) {
    codes << expected.cells.at({row, 5});
    descriptions << expected.cells.at({row, 6});
    prices << NumberText(PriceOf(expected.cells.at({row, 4})));
  }

  OpenImport();
  // Filled in by hand, since Read would write its own workbook over this one and set other
  // columns.
  Type("Text1(0)", Workbook());
  Type("Text1(1)", "6");
  Type("Text1(2)", "5");
  Type("Text1(3)", "4");
  Click("Command2");
  EXPECT_EQ(TextOf("Label3(1)"), QString::number(kLines));
  EXPECT_EQ(GridCodes(), codes);
  EXPECT_EQ(ColumnTexts("Form31/MSFlexGrid1", 1), descriptions);
  EXPECT_EQ(ColumnTexts("Form31/MSFlexGrid1", 2), prices);

  Click("Option1(0)");
  ExpectMessage("Να εισαχθούν", Answer::kYes);
  Click("Command3");
  QStringList stored;
  for (const Record& row :
       MainConnection().Open(Query("DIAFORA").Where("IDProm = 1 and Eidos = 1"))) {
    // The stored price is narrowed to float before it becomes text, so that digits beyond a
    // float's precision do not show as a difference.
    stored << row.Text("Kodikos") + " " + row.Text("Perigrafi") + " " +
                  NumberText(static_cast<float>(row.Number("Axia")));
  }
  QStringList lines;
  for (int line = 0; line < kLines; ++line) {
    lines << codes[line] + " " + descriptions[line] + " " + prices[line];
  }
  EXPECT_EQ(stored, lines);
}

TEST_F(PriceListImport, SaysWhenTheListCannotBeReadAndKeepsTheGrid) {
  OpenImport();
  Read({{"A-1", "Λάστιχο", 12.5}});
  // The path stays the same but the content is no workbook; the reading must fail without clearing
  // the line read before.
  WriteFile(Workbook(), "no workbook");
  ExpectMessage("prices.xls");
  Click("Command2");
  EXPECT_EQ(GridCodes(), QStringList({"A-1"}));

  Type("Text1(0)", suite.Root() + "/missing.xls");
  ExpectMessage("File not exist");
  Click("Command2");
  EXPECT_EQ(GridCodes(), QStringList({"A-1"}));
}

TEST_F(PriceListImport, WritesNewAccessoriesOrOverwritesTheCompanysOwnCode) {
  // The apostrophe would end a quoted text in SQL, and the code differs from the list's A'1 in
  // case; the two must still match. The other fields are filled so that the checks can see them
  // emptied.
  const int stored = AddAccessory(
      7, "a'1", {{"Store", "ST"}, {"Text3", "kept?"}, {"Timi1", 2.5f}, {"NomID", 4}, {"EkpID", 3}});
  const int shutter = AddAccessory(81, "B2", {{"Axia", 9.0f}});  // another company's
  OpenImport();
  // B2 comes twice, so its second line finds the row that the first has just added. The last code
  // is cut from 25 characters to 20.
  Read({{"A'1", "Νέα περιγραφή", 12.5},
        {"B2", QString(60, 'x'), 3},
        {"B2", "Again", 4},
        {QString(25, 'C'), "", 1}});
  Click("Option1(0)");
  ExpectMessage("Να εισαχθούν", Answer::kYes);
  Click("Command3");

  const Record overwritten = Accessory(stored);
  EXPECT_EQ(overwritten.Integer("Eidos"), 1);  // moved into the category shown
  EXPECT_EQ(overwritten.Text("Perigrafi"), "Νέα περιγραφή");
  EXPECT_EQ(overwritten.Text("Store"), "");
  EXPECT_EQ(overwritten.Text("Text3"), "");
  EXPECT_EQ(overwritten.Number("Timi1"), 0);
  EXPECT_EQ(overwritten.Integer("NomID"), 0);
  EXPECT_EQ(overwritten.Integer("EkpID"), 0);
  EXPECT_EQ(overwritten.Number("Axia"), 12.5);
  EXPECT_EQ(Accessory(shutter).Number("Axia"), 9);  // untouched

  const auto added =
      MainConnection().Open(Query("DIAFORA").Where("IDProm = 1 and Eidos = 1 and ID <> ?", stored));
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0].Text("Kodikos"), "B2");
  EXPECT_EQ(added[0].Text("Perigrafi"), "Again");  // the second line overwrote the first
  EXPECT_EQ(added[0].Number("Axia"), 4);
  EXPECT_EQ(added[1].Text("Kodikos"), QString(20, 'C'));
  // Label3(2) counts the new rows, B2 and the C code; Label3(3) counts the overwritten, A'1 and
  // the second B2.
  EXPECT_EQ(TextOf("Label3(2)"), "2");
  EXPECT_EQ(TextOf("Label3(3)"), "2");
  // The accessory screen was listed afresh.
  EXPECT_EQ(ColumnTexts("Form15/MSFlexGrid1", MaterialGrid::kCodeColumn).size(), 3);

  // Without the duplicate search every line is a new row; the counters add up.
  Click("Check1");
  ExpectMessage("Να εισαχθούν", Answer::kYes);
  Click("Command3");
  // Two added by the test, two by the first import and four by the second.
  EXPECT_EQ(AccessoryCount(), 2 + 2 + 4);
  EXPECT_EQ(TextOf("Label3(2)"), "6");
  EXPECT_EQ(TextOf("Label3(3)"), "2");

  // Until the next reading.
  Click("Command2");
  EXPECT_EQ(TextOf("Label3(2)"), "0");
  EXPECT_EQ(TextOf("Label3(3)"), "0");
}

TEST_F(PriceListImport, WithEveryCategoryShownWritesPricesButNoNewAccessories) {
  const int gasket = AddAccessory(1, "A1", {{"Axia", 1.0f}});
  const int handle = AddAccessory(7, "A2", {{"Axia", 1.0f}});
  OpenImport(kShowAll);
  // A1 and A2 lie in different categories and both get new prices; A3 matches nothing and is not
  // added.
  Read({{"A1", "", 2}, {"A2", "", 3}, {"A3", "", 4}});
  ExpectMessage("αλλαγή αξίας", Answer::kYes);
  Click("Command8");
  EXPECT_EQ(Accessory(gasket).Number("Axia"), 2);
  EXPECT_EQ(Accessory(handle).Number("Axia"), 3);

  Click("Option1(0)");
  Click("Command3");  // nothing to confirm: there is no category to file them in
  EXPECT_EQ(AccessoryCount(), 2);
}

TEST_F(PriceListImport, RepricesTheFirstAccessoryWhoseCodeMatchesWithoutSeparators) {
  // Without separators and case the codes ab 12 3, AB.12.3 and AB-12/3 are all AB123, so the first
  // of them takes the price although the last has the list's exact spelling.
  const int first = AddAccessory(3, "ab 12 3", {{"Axia", 1.0f}});
  const int second = AddAccessory(5, "AB.12.3", {{"Axia", 1.0f}});
  const int uncoded = AddAccessory(5, "", {{"Axia", 1.0f}});
  const int net = AddAccessory(91, "AB-12/3", {{"Axia", 1.0f}});
  OpenImport();
  // Stripped of separators, -- leaves nothing, which must not match the accessory without a code.
  Read({{"AB-12/3", "", 7.5}, {"--", "", 8}, {"none", "", 9}});
  ExpectMessage("αλλαγή αξίας", Answer::kNo);
  Click("Command8");
  EXPECT_EQ(Accessory(first).Number("Axia"), 1);

  ExpectMessage("αλλαγή αξίας", Answer::kYes);
  Click("Command8");
  EXPECT_EQ(Accessory(first).Number("Axia"), 7.5);
  EXPECT_EQ(Accessory(second).Number("Axia"), 1);
  EXPECT_EQ(Accessory(uncoded).Number("Axia"), 1);
  EXPECT_EQ(Accessory(net).Number("Axia"), 1);
  EXPECT_EQ(TextOf("Label3(2)"), "1");
  EXPECT_EQ(TextOf("Label3(3)"), "3");
}

TEST_F(PriceListImport, AWriteThatFailsWritesNothingAndPutsTheCountersBack) {
  AddAccessory(1, "A1", {{"Axia", 1.0f}});
  OpenImport();
  // NEW must stand before A1: it is inserted and counted, then the trigger stops the update of A1,
  // and both the row and the count have to be taken back.
  Read({{"NEW", "", 2}, {"A1", "", 3}});
  MainConnection().RunScript(
      "create trigger refuse before update on DIAFORA begin select raise(abort, 'refused'); end");
  Click("Option1(0)");
  ExpectMessage("Να εισαχθούν", Answer::kYes);
  ExpectMessage("refused");
  Click("Command3");
  EXPECT_EQ(AccessoryCount(), 1);
  EXPECT_EQ(TextOf("Label3(2)"), "0");
  EXPECT_EQ(TextOf("Label3(3)"), "0");
}

}  // namespace
}  // namespace lumivar::test
