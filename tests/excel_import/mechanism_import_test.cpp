/*
 * Runs the price list import through its screens and then looks at the stored rows, the list and
 * the counting labels. The fixture fills the tables before any screen opens. `OpenImport` makes a
 * workbook and has it read, and `Command4`, `Command6` and `Command7` then apply prices with any
 * store codes, names and store codes alone. The first run only tests unless `Check2` is clicked
 * beforehand, while the other two are preceded by `Check3` and `Check4`. Their frames are reached
 * by double clicks, `Frame3` giving way to `Frame4` and that one to `Frame5`.
 */
#include "excel_import/workbooks.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

/// Mechanism company 2 with hinged mechanisms, a group of two among them, and a sliding one.
class MechanismImport : public ScreenTest {
 protected:
  MechanismImport() {
    SetRow("M_Etairies", 2, {{"onoma", "Άτλας"}, {"Enable", true}});
    const int group = AddRow("My_MixOmades", {{"Etairia", 2}, {"onoma", "Ομάδα"}});
    // With separators dropped this code reads AB125. The `lower` row differs from it in case
    // alone, and the `sliding` row has the same code in the other table, so a match that ignores
    // case or looks in the wrong table shows up.
    plain = Add("My_Mixanismoi", {{"onoma", "Α μεντεσές"}, {"Kodikos", "AB 12/5"}});
    first = Add("My_Mixanismoi",
                {{"onoma", "Β πρώτος"}, {"Kodikos", "M-7"}, {"Omada", group}, {"SeOmadaAA", 1}});
    second = Add("My_Mixanismoi",
                 {{"onoma", "Γ δεύτερος"}, {"Kodikos", "M7"}, {"Omada", group}, {"SeOmadaAA", 2}});
    lower = Add("My_Mixanismoi", {{"onoma", "Δ μικρά"}, {"Kodikos", "ab125"}});
    sliding = Add("My_SyMixanismoi", {{"onoma", "Συρόμενος"}, {"Kodikos", "AB125"}});
  }

  // Gives every mechanism the price 1 and the store "OLD", values no list here contains, so a row
  // that still holds them was not written to. Returns what `AddRow` gives, which the tests use to
  // find the row again.
  static int Add(const QString& table, Fields fields) {
    fields.insert(fields.end(), {{"Etairia", 2}, {"Axia", 1.0f}, {"Store", "OLD"}});
    return AddRow(table, fields);
  }

  /// Reads the lines, and with `stores` a store code for each in column 4.
  void OpenImport(MenuButton list, const std::vector<ListLine>& lines,
                  const QStringList& stores = {}) {
    OpenFromMenu(list);
    Click("Command13");
    const QString path = suite.Root() + "/mechanisms.xls";
    if (stores.isEmpty()) {
      MakePriceList(path, lines);
    } else {
      // This branch writes no descriptions, only codes, prices and store codes. `stores` needs an
      // entry for each line, an empty one where the cell is to be left out, because it is indexed
      // by row.
      Sheet sheet{"Τιμές"};
      for (int row = 1; const ListLine& line : lines) {
        sheet.cells.push_back({row, 1, line.code});
        sheet.cells.push_back({row, 3, line.price});
        if (!stores[row - 1].isEmpty()) sheet.cells.push_back({row, 4, stores[row - 1]});
        ++row;
      }
      MakeWorkbook(path, {sheet});
      // Only a list with store codes names a store column. In the other tests it stays unset, and
      // stored codes must then survive the price run.
      Type("Text1(11)", "4");
    }
    Type("Text1(0)", path);
    // The columns follow the layout of the workbook just made: description in 2, code in 1, price
    // in 3.
    Type("Text1(1)", "2");
    Type("Text1(2)", "1");
    Type("Text1(3)", "3");
    Click("Command2");
  }

  static QString ListedCell(int row, int column) {
    return Find<Grid>("Form19/MSFlexGrid1").Text(row, column);
  }

  int plain = 0, first = 0, second = 0, lower = 0, sliding = 0;
};

TEST_F(MechanismImport, ATestRunMarksTheListAndWritesNothing) {
  // "AB-12.5" and the stored "AB 12/5" both come down to AB125. "--" has nothing left once its
  // separators go and must match no mechanism, so one match is counted.
  OpenImport(MenuButton::kHingedMechanisms, {{"AB-12.5", "Νέο όνομα", 7.5}, {"--", "", 3}});
  EXPECT_TRUE(IsShown("Frame3"));
  EXPECT_TRUE(Find<CheckBox>("Check2").Ticked());
  Click("Command4");
  EXPECT_EQ(ListedCell(1, 2), "AB 12/5<->AB125");
  EXPECT_EQ(ListedCell(1, 3), "7,5");
  EXPECT_TRUE(Find<Grid>("Form19/MSFlexGrid1").Style(1, 2).back.has_value());
  EXPECT_EQ(ListedCell(4, 2), "ab125");  // case counts
  EXPECT_EQ(TextOf("Label4"), "Βρέθηκαν 1 αντιστοιχήσεις");
  EXPECT_TRUE(IsShown("Label4"));
  EXPECT_FALSE(IsShown("Command4"));  // once for each opening
  EXPECT_EQ(StoredRow("My_Mixanismoi", plain).Number("Axia"), 1);
}

TEST_F(MechanismImport, WritesPricesOnceAndNamesLastAlsoOfEveryGroupMember) {
  // The first line gives 10 to both M7 mechanisms and the second gives 20 to the plain one, three
  // in all. The third and fourth lines find the M7 pair already priced and change nothing.
  OpenImport(MenuButton::kHingedMechanisms,
             {{"M7", "Πρώτη", 10}, {"AB125", "Όνομα", 20}, {"M 7", "Δεύτερη", 30}, {"M7", "", 40}});
  Click("Check2");
  Click("Command4");
  EXPECT_EQ(StoredRow("My_Mixanismoi", first).Number("Axia"), 10);
  EXPECT_EQ(StoredRow("My_Mixanismoi", second).Number("Axia"), 10);   // listed for the import
  EXPECT_EQ(StoredRow("My_Mixanismoi", first).Text("Store"), "OLD");  // no store column
  EXPECT_EQ(StoredRow("My_Mixanismoi", plain).Number("Axia"), 20);
  EXPECT_EQ(TextOf("Label5"), "3");
  // The list ends on the last mechanism found, the plain one of the second line.
  EXPECT_EQ(Find<Grid>("Form19/MSFlexGrid1").CurrentRow(), 1);
  EXPECT_EQ(Find<Grid>("Form19/MSFlexGrid1").CurrentCol(), 2);

  DoubleClickAt(FindWidget("Frame3"), {40, 4});
  EXPECT_TRUE(IsShown("Frame4"));
  Click("Check3");
  Click("Command6");
  // "Δεύτερη" comes from the third line. The fourth also matches but has an empty name, which does
  // not replace it. The count of 7 below is 2 + 1 + 2 + 2 over the four lines.
  EXPECT_EQ(StoredRow("My_Mixanismoi", first).Text("onoma"), "Δεύτερη");
  EXPECT_EQ(TextOf("Label6"), "7");  // each line for each mechanism it finds, the empty one too
}

TEST_F(MechanismImport, OpenedFromTheSlidingListWritesSlidingMechanisms) {
  OpenImport(MenuButton::kSlidingMechanisms, {{
                                                  "AB125",
                                                  "",
                                                  5,
                                              },
                                              {"AB125", "", 6}});
  Click("Check2");
  Click("Command4");
  // The second line has the same code at 6, but the price from the first stays.
  EXPECT_EQ(StoredRow("My_SyMixanismoi", sliding).Number("Axia"), 5);
  EXPECT_EQ(StoredRow("My_Mixanismoi", lower).Number("Axia"), 1);

  // The store change comes into view over the others, one double click after another.
  DoubleClickAt(FindWidget("Frame3"), {40, 4});
  DoubleClickAt(FindWidget("Frame4"), {40, 4});
  EXPECT_TRUE(IsShown("Frame5"));
  EXPECT_FALSE(IsShown("Command6"));
}

TEST_F(MechanismImport, WritesTheStoreCodesOfTheListButNoEmptyOne) {
  OpenImport(MenuButton::kHingedMechanisms, {{"AB125", "", 5}, {"M7", "", 6}}, {"S-1", ""});
  // The store column, all but hidden until a list has one, makes room for itself.
  const Grid& lines = Find<Grid>("Form31/MSFlexGrid1");
  EXPECT_EQ(lines.ColWidth(3), 1200);
  EXPECT_EQ(lines.Text(1, 3), "S-1");
  Click("Check2");
  Click("Command4");
  EXPECT_EQ(StoredRow("My_Mixanismoi", plain).Number("Axia"), 5);
  EXPECT_EQ(StoredRow("My_Mixanismoi", plain).Text("Store"), "S-1");
  EXPECT_EQ(StoredRow("My_Mixanismoi", first).Number("Axia"), 6);
  EXPECT_EQ(StoredRow("My_Mixanismoi", first).Text("Store"), "OLD");

  // The price run has already stored "S-1". Putting "OLD" back makes sure that the value checked
  // below comes from `Command7`.
  SetRow("My_Mixanismoi", plain, {{"Store", "OLD"}});
  DoubleClickAt(FindWidget("Frame3"), {40, 4});
  DoubleClickAt(FindWidget("Frame4"), {40, 4});
  Click("Check4");
  Click("Command7");
  EXPECT_EQ(StoredRow("My_Mixanismoi", plain).Text("Store"), "S-1");
  EXPECT_EQ(StoredRow("My_Mixanismoi", second).Text("Store"), "OLD");
  // Both runs leave their mark in the cell: the price run added "<->AB125" behind the code, the
  // store run "S-1//" in front.
  EXPECT_EQ(ListedCell(1, 2), "S-1//AB 12/5<->AB125");
  EXPECT_EQ(TextOf("Label9"), "3");  // the empty store code finds both members of the group
}

TEST_F(MechanismImport, AnEmptyPriceListFindsNothingAndTheButtonGoes) {
  OpenFromMenu(MenuButton::kHingedMechanisms);
  Click("Command13");
  Click("Command4");
  EXPECT_EQ(TextOf("Label4"), "Βρέθηκαν 0 αντιστοιχήσεις");
  EXPECT_FALSE(IsShown("Command4"));
}

TEST_F(MechanismImport, ANameTooLongForItsColumnIsRefusedByLineAndNothingIsWritten) {
  OpenImport(MenuButton::kHingedMechanisms, {{"AB125", "Σύντομο", 5}, {"M7", QString(70, 'x'), 6}});
  DoubleClickAt(FindWidget("Frame3"), {40, 4});
  Click("Check3");
  // The expected message is set up before the click that raises it. The first line has a name that
  // fits, yet it is not written either: one bad line stops the whole run.
  ExpectMessage("row 2");
  Click("Command6");
  EXPECT_EQ(StoredRow("My_Mixanismoi", plain).Text("onoma"), "Α μεντεσές");
  EXPECT_EQ(ListedCell(1, 1), "Α μεντεσές");
  EXPECT_EQ(TextOf("Label6"), "0");
}

}  // namespace
}  // namespace lumivar::test
