/*
 * Drives the net accessories screen through its controls and compares the result with the rows of
 * Sites_Ex. The fixture lays down companies, rates and three boxes; a test then adds its
 * accessories and opens the screen, in that order, because the screen reads the rows on opening.
 * Saving turns the piece boxes into the packed Domika text and num3, and the ticked boxes into
 * KoutiIN. The last test calls the packing functions directly, with short, damaged and oversized
 * input.
 */
#include "core/rates.h"
#include "nets/net_accessory_formats.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 2;
constexpr char kTable[] = "Sites_Ex";

class NetAccessoriesScreen : public ScreenTest {
 protected:
  // The two rate rows are written before LoadRateTables, so that the load can pick them up.
  NetAccessoriesScreen() {
    AddCompany(CatalogueKind::kNets, kCompany, "Δίχτυ");
    AddCompany(CatalogueKind::kNets, 4, "Άλλη");
    SetRow("NOMISMATA", 2, {{"Symbolo", "$"}});
    SetRow("EKPTOSEIS", 2, {{"Symbolo", "5%"}});
    LoadRateTables();
    // The order matters: the tests use the same index for boxes_ and for the entries of List2, so
    // boxes_[2] is the third entry, B-3.
    for (const char* code : {"B-1", "B-2", "B-3"}) {
      boxes_.push_back(
          AddRow("PROFIL",
                 {{"Katigoria", 2}, {"EidosProfil", 1}, {"Etairia", kCompany}, {"Kodikos", code}}));
    }
  }

  // Returns the ID of the new row. The extra fields go in after the defaults and may name a column
  // again: a test that passes Nomisma 77 relies on the later value replacing the 1.
  static int AddAccessory(const QString& name, const QString& domika, const Value& num3,
                          const Fields& more = {}) {
    Fields fields = {{"Etairia", kCompany}, {"onoma", name}, {"Kodikos", "C-" + name},
                     {"Domika", domika},    {"num3", num3},  {"Axia", 1.5},
                     {"Nomisma", 1},        {"Ekptosi", 1}};
    fields.insert(fields.end(), more.begin(), more.end());
    return AddRow(kTable, fields);
  }
  static QStringList Pieces(int row) {
    QStringList texts;
    // Type n stands in column n + 1, so columns 2 to 12 hold types 1 to 11.
    for (int column = 2; column <= 12; ++column)
      texts << Find<Grid>("MSFlexGrid1").Text(row, column);
    return texts;
  }
  static QString Stored(int id, const char* column) {
    return StoredRow(kTable, id).RawText(column);
  }

  std::vector<int> boxes_;
};

// Type 11 is always num3, however short Domika is.
TEST_F(NetAccessoriesScreen, ListsTheElevenTypesUnderTheirPictograms) {
  AddAccessory("Full", "001002003004005006007008009010", 11);
  AddAccessory("Short", "001002003004005006007008009", 12);
  AddAccessory("Empty", "", Value());
  OpenFromMenu(MenuButton::kNetAccessories);
  EXPECT_THAT(Entries("Combo1(0)"), ElementsAre("Δίχτυ", "Άλλη"));
  EXPECT_THAT(Pieces(1), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"));
  // Twenty-seven digits are nine groups of three. Type 10 has no group and shows blank, not 0,
  // while type 11 still shows its 12.
  EXPECT_THAT(Pieces(2), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "", "12"));
  EXPECT_EQ(Pieces(3), QStringList(11, ""));
  // The list opens on its last row; the keyboard test further down starts from there.
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").CurrentRow(), 3);
  for (int column = 2; column <= 12; ++column) {
    EXPECT_FALSE(Find<Grid>("MSFlexGrid1").Style(0, column).picture.isNull());
  }
}

TEST_F(NetAccessoriesScreen, OpensAndStoresTheAccessoryWithItsBoxes) {
  // KoutiIN is a run of five-digit box IDs. 99999 is none of the boxes in the list, so the save
  // below drops it.
  const int id = AddAccessory("Cap", "000000000000000000000000000000", 0,
                              {{"KoutiIN", Format(boxes_[2], "00000") + "99999"}, {"Nomisma", 77}});
  OpenFromMenu(MenuButton::kNetAccessories);
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(0)"), "Cap");
  EXPECT_FALSE(Find<ListBox>("List2").Ticked(0));
  EXPECT_TRUE(Find<ListBox>("List2").Ticked(2));

  Type("Text3(0)", "4");
  Type("Text3(2)", "ab");  // stored as none
  Type("Text3(10)", "7");
  Type("Text1(3)", "");  // keeps the price
  ToggleTick("List2", 0);
  Click("Command2");
  EXPECT_FALSE(IsShown("Frame1"));
  // Text3(n) holds type n + 1. The 4 of type 1 is padded to "004", the nine other groups are
  // zeros, and the 7 from Text3(10) goes to num3 instead.
  EXPECT_EQ(Stored(id, "Domika"), "004" + QString("000").repeated(9));
  EXPECT_EQ(StoredRow(kTable, id).Integer("num3"), 7);
  EXPECT_EQ(StoredRow(kTable, id).Number("Axia"), 1.5);
  EXPECT_EQ(StoredRow(kTable, id).Integer("Nomisma"), 77);  // not offered, and not chosen again
  EXPECT_EQ(Stored(id, "KoutiIN"), Format(boxes_[0], "00000") + Format(boxes_[2], "00000"));

  // A box without a number leaves type 11 as it was.
  Click("Command1");
  Type("Text3(10)", "x");
  Click("Command2");
  EXPECT_EQ(StoredRow(kTable, id).Integer("num3"), 7);
}

TEST_F(NetAccessoriesScreen, RefusesWhatDoesNotFitBeforeWritingAnything) {
  const int id = AddAccessory("Cap", "", 3);
  OpenFromMenu(MenuButton::kNetAccessories);
  Click("Command1");
  // This change is valid by itself. It is there to show that a refusal over another box keeps the
  // name from being written too.
  Type("Text1(0)", "Typed");
  Type("Text3(4)", "-5");
  ExpectMessage("«Pieces, type 5»");
  Click("Command6");
  Type("Text3(4)", "1");
  Type("Text3(10)", "1E5");  // beyond a 16-bit number too
  ExpectMessage("«Pieces, type 11»");
  Click("Command6");
  EXPECT_EQ(Stored(id, "num3"), "3");
  // The earlier boxes are made valid again, which leaves the price as the one reason for the next
  // refusal.
  Type("Text3(10)", "3");
  Type("Text1(3)", "1,x");
  ExpectMessage("Price");
  Click("Command2");
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(Stored(id, "onoma"), "Cap");

  // An ID of six digits does not fit the five that KoutiIN has for a box. The script sets the ID
  // outright.
  MainConnection().RunScript(
      "insert into PROFIL (ID, Katigoria, EidosProfil, Etairia, Kodikos) "
      "values (123456, 2, 1, 2, 'B-BIG')");
  Click("Command5");
  // Going to the other company and back reads the boxes again, so that B-BIG appears as entry 3.
  Choose("Combo1(0)", 1);
  Choose("Combo1(0)", 0);
  Click("Command1");
  ToggleTick("List2", 3);
  Type("Text1(3)", "2");
  ExpectMessage("Koytia");
  Click("Command2");
  EXPECT_EQ(Stored(id, "KoutiIN"), "");
}

// After the first save the frame edits the row that it added; the marks of the boxes stay.
TEST_F(NetAccessoriesScreen, ANewAccessoryIsStoredOnceAndKeepsTheMarkedBoxes) {
  AddAccessory("First", "", 0, {{"KoutiIN", Format(boxes_[1], "00000")}});
  AddAccessory("Second", "", 0);
  OpenFromMenu(MenuButton::kNetAccessories);
  // The list opened on "Second". Editing "First" ticks its box, and that tick is what the new
  // accessory takes over after Command5 and Command3, while the price and type 11 start from 0.
  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command1");
  Click("Command5");
  Click("Command3");
  EXPECT_TRUE(Find<ListBox>("List2").Ticked(1));
  EXPECT_EQ(TextOf("Text1(3)"), "0");
  EXPECT_EQ(TextOf("Text3(10)"), "0");
  EXPECT_TRUE(IsShown("Command6"));
  Type("Text1(0)", "Third");
  // Three saves in a row: the first adds the row and the other two must update it, hence the count
  // of 1 below.
  Click("Command6");
  Click("Command6");
  Click("Command2");
  EXPECT_EQ(MainConnection().Count(Query(kTable).Where("onoma = 'Third'")), 1);
  const Record third = *MainConnection().First(Query(kTable).Where("onoma = 'Third'"));
  EXPECT_EQ(third.RawText("KoutiIN"), Format(boxes_[1], "00000"));
  EXPECT_EQ(third.Integer("Etairia"), kCompany);
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").CurrentRow(), 1);  // the row before the save
}

// The selected accessory follows the keyboard; a company without accessories leaves nothing to do.
TEST_F(NetAccessoriesScreen, ActsOnTheRowChosenByKeyboardAndOnNothingInAnEmptyList) {
  const int first = AddAccessory("First", "", 0);
  AddAccessory("Second", "", 0);
  OpenFromMenu(MenuButton::kNetAccessories);
  FindWidget("MSFlexGrid1").setFocus();
  // The list opens on "Second", so one step up selects "First"; the deletion then has to hit that
  // row and not the one selected at opening.
  Press(Qt::Key_Up);
  ExpectMessage("Delete the selected item?", Answer::kYes);
  Click("Command4");
  EXPECT_FALSE(MainConnection().Find(kTable, first));
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", 1), ElementsAre("Second"));

  Choose("Combo1(0)", "Άλλη");
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").DataRows(), 0);
  Click("Command1");
  Click("Command4");
  EXPECT_FALSE(IsShown("Frame1"));
}

// A row of no company would be listed nowhere, so without a company there is nothing to add.
TEST_F(NetAccessoriesScreen, AddsNothingWithoutACompany) {
  // The companies stay in the table; clearing Enable is enough to take them off the list.
  MainConnection().RunScript("update ETAIRIES_SITES set Enable = 0");
  OpenFromMenu(MenuButton::kNetAccessories);
  EXPECT_EQ(Entries("Combo1(0)").size(), 0);
  Click("Command3");
  EXPECT_FALSE(IsShown("Frame1"));
  EXPECT_EQ(MainConnection().Count(Query(kTable)), 0);
}

TEST(NetAccessoryFormats, ReadWhatIsShortOrDamaged) {
  // "005" is type 1. The "00" after it is an incomplete group and counts as 0, as does the null
  // num3 for type 11.
  EXPECT_EQ(UnpackNetPieces("00500", Value()), TypeQuantities({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(UnpackNetPieces("a01", 4).back(), 4);
  EXPECT_EQ(UnpackBoxIds("0001200345"), std::vector<int>({12, 345}));
  // The text is cut into 00012, x0345 and 123. The damaged middle group is skipped without
  // shifting the next one, and a last group of three characters still counts.
  EXPECT_EQ(UnpackBoxIds("00012x0345123"), std::vector<int>({12, 123}));
  EXPECT_EQ(UnpackBoxIds("0001212"), std::vector<int>({12}));  // two characters are no box
  // 100000 needs six digits where a box has five, and 1000 needs four where a type has three. A
  // longer group would shift those after it, so packing throws.
  EXPECT_THROW(PackBoxIds({100000}), Error);
  EXPECT_THROW(PackDomika(TypeQuantities(11, 1000)), Error);
}

}  // namespace
}  // namespace lumivar::test
