/*
 * Drives the colour grid of a profile through clicks and keys and checks the packed text that it
 * hands back. Most tests use a small host form: Open() stores a profile, loads it into the frame
 * and shows the grid, edits go through the cell editors, and Saved() asks the frame for its
 * columns. Confirming takes the grid over into the frame, cancelling leaves the frame's slots
 * alone, and only Save() puts them into a record. One test goes through the whole profile editor
 * instead, to see that prices reach the database.
 */
#include "profiles/editor/colour_slots_frame.h"

#include "core/rates.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

// Grid columns from 0 on. Row n of the grid shows slot n - 1, so row 2 is slots[1].
enum { kColour, kCode, kStoreCode, kPrice, kDiscount, kBarLength };
constexpr int kCompany = 2;

/// The frame alone on a screen.
class Host : public Form {
 public:
  Host() : Form("Host", "~Profil") { Lay(Frame6); }

  ColourSlotsFrame& Frame6 = Add<ColourSlotsFrame>("Frame6");

 private:
  void OnLoad() override {
    TranslateForm(*this);
    Frame6.SetUp({.company = kCompany});
    Frame6.OfferChargeSeries({{3, "Alpha 45"}});
  }
};

class ColourGrid : public ScreenTest {
 protected:
  ColourGrid() {
    SetRow("NOMISMATA", 2, {{"Symbolo", "$"}});
    SetRow("EKPTOSEIS", 2, {{"Symbolo", "E2"}});
    // Comes after the two rate rows are written, so that the lists can offer "$" and "E2", both
    // with ID 2.
    LoadRateTables();
    // The empty fifth name is the gap at which filling down has to stop; "Bronze" behind it shows
    // that nothing jumps over.
    NameColours({"Raw", "Silver", "White", "Golden oak", "", "Bronze"});
  }

  static void NameColours(const QStringList& names) {
    Transaction all(MainConnection());
    int id = ColourIdBlock(kCompany).first;
    for (const QString& name : names) SetRow("XROMATA_PROFIL", id++, {{"onoma", name}});
    all.Commit();
  }

  void Open(const ColourSlots& slots = {}, int charge_series = 0) {
    frame = &FrontScreen().Open<Host>().Frame6;
    const int id =
        AddRow("PROFIL", {{"Xromata", PackColourSlots(slots)}, {"SeiraAxias", charge_series}});
    // The grid shows what was last loaded or confirmed, so loading has to come before
    // OpenColourSlots().
    frame->Load(StoredRow("PROFIL", id));
    Reopen();
  }
  void Reopen() {
    frame->OpenColourSlots(" K-100 ", "Frame");
    Settle();
  }
  Record Saved() const {
    // A fresh record shows what the frame would write without changing the stored profile.
    Record profile = MainConnection().AddNew("PROFIL");
    frame->Save(profile);
    return profile;
  }
  ColourSlots SavedSlots() const { return UnpackColourSlots(Saved().Text("Xromata")); }

  // The key decides what becomes of the text: Right confirms it, Return confirms it and goes to
  // the next row, Down also fills the rows below, and Escape drops it.
  static void Edit(int row, int column, const QString& text, Qt::Key key = Qt::Key_Right) {
    ClickCell("MSFlexGrid1", row, column);
    TypeText(text);
    Press(key);
  }
  static QString Cell(int row, int column) { return Find<Grid>("MSFlexGrid1").Text(row, column); }

  ColourSlotsFrame* frame = nullptr;
};

TEST_F(ColourGrid, APlainOkKeepsTheCurrencyAndWhatTheListsDoNotOffer) {
  ColourSlots slots;
  slots.fill({.currency = 2, .discount = 1});
  // Discount 7 and charge series 9 are in no list. Their boxes stay empty, yet a plain
  // confirmation has to give both numbers back.
  slots[1] = {"AB", "S1", 12.5f, 2, 7, 1200};
  Open(slots, 9);
  EXPECT_EQ(TextOf("Label1(18)"), "K-100 , Frame");
  EXPECT_EQ(TextOf("Combo19"), "$");
  EXPECT_EQ(TextOf("Combo8"), "");
  EXPECT_EQ(Cell(2, kColour), "Silver");
  EXPECT_EQ(Cell(2, kDiscount), "");

  ClickCell("MSFlexGrid1", 2, kDiscount);
  EXPECT_EQ(TextOf("Combo20"), "");
  Press(Qt::Key_Return);  // confirms the empty box, which stands for the discount kept
  Click("Command10");
  EXPECT_FALSE(IsShown("Frame6"));
  EXPECT_EQ(SavedSlots(), slots);
  EXPECT_EQ(Saved().Integer("SeiraAxias"), 9);

  Reopen();
  ClickCell("MSFlexGrid1", 2, kDiscount);
  Choose("Combo20", "E2");
  Press(Qt::Key_Return);
  Choose("Combo8", "-");
  Click("Command10");
  EXPECT_EQ(SavedSlots()[1].discount, 2);
  EXPECT_EQ(Saved().Integer("SeiraAxias"), 0);
}

TEST_F(ColourGrid, ACurrencyThatTheListDoesNotOfferShowsNoneAndStays) {
  ColourSlots slots;
  slots.fill({.currency = 5, .discount = 1});
  Open(slots);
  EXPECT_EQ(Find<ComboBox>("Combo19").ListIndex(), -1);
  Click("Command10");
  // One currency box serves the whole grid, so the last slot shows whether the choice reached all
  // the way down.
  EXPECT_EQ(SavedSlots()[99].currency, 5);

  Reopen();
  Choose("Combo19", "$");
  Click("Command10");
  EXPECT_EQ(SavedSlots()[99].currency, 2);
}

TEST_F(ColourGrid, EachNameStandsBesideItsOwnSlotWhenAColourRowIsMissing) {
  // Removes the row of the second colour. Names are matched by ID, so "White" must stay in row 3
  // and not move up.
  MainConnection().Delete(
      Query("XROMATA_PROFIL").Where("ID = ?", ColourIdBlock(kCompany).first + 1));
  Open();
  EXPECT_EQ(Cell(1, kColour), "Raw");
  EXPECT_EQ(Cell(2, kColour), "");
  EXPECT_EQ(Cell(3, kColour), "White");
}

TEST_F(ColourGrid, ThePricesReachTheProfileThatTheEditorShows) {
  AddCompany(CatalogueKind::kProfiles, kCompany, "Alfa", {ActiveSeries("Hinged")});
  const Fields frame_profile = {{"Etairia", kCompany},
                                {"EidosKoufomatos", 1},
                                {"EidosProfil", 1},
                                {"seires", "1" + QString(39, '0')}};
  const int first = AddRow("PROFIL", frame_profile);
  AddRow("PROFIL", frame_profile);
  OpenFromMenu(MenuButton::kProfiles);
  Click("Command1");
  Click("Command6");
  // Belongs to the profile shown first. Stepping to the other one must leave this code behind, so
  // the slots expected below have no code.
  Edit(1, kCode, "not saved");
  Click("Command10");

  Click("ve(0)");
  Click("Command6");
  EXPECT_EQ(Cell(2, kColour), "Silver");
  // With a comma present the point groups thousands, giving 1234.5; a lone point, as in "12.5"
  // elsewhere, is the decimal sign.
  Edit(2, kPrice, "1.234,5");
  Click("Command10");
  Click("Form7/Command1");
  ColourSlots expected;
  // Empty slots are stored with discount 0, and confirming the grid turns that into 1 even in rows
  // that nobody edited.
  expected.fill({.discount = 1});
  expected[1].price = 1234.5f;
  EXPECT_EQ(StoredRow("PROFIL", first).RawText("Xromata"), PackColourSlots(expected));
}

TEST_F(ColourGrid, OkStoresTheEditsAndCancelDropsThem) {
  Open();
  Edit(1, kCode, "dropped");
  Click("Command11");
  EXPECT_EQ(Saved().Text("Xromata"), EmptyColourSlots());
  Reopen();
  EXPECT_EQ(Cell(1, kCode), "");

  Edit(1, kPrice, "12.5", Qt::Key_Return);  // goes on in the next row, whose "1" is typed over
  TypeText("7");
  Press(Qt::Key_Up);
  Edit(3, kPrice, "99", Qt::Key_Escape);
  EXPECT_FALSE(IsShown("Text5"));
  // There is no row after the 100th, so Return closes the editor instead of moving on.
  Edit(100, kStoreCode, "last", Qt::Key_Return);
  EXPECT_FALSE(IsShown("Text5"));
  Choose("Combo19", "$");
  Choose("Combo8", "Alpha 45");
  ClickCell("MSFlexGrid1", 2, kBarLength);
  TypeText("6500");  // still in its editor
  Click("Command10");

  const ColourSlots slots = SavedSlots();
  EXPECT_EQ(slots[0], (ColourSlot{"", "", 12.5f, 2, 1}));
  EXPECT_EQ(slots[1], (ColourSlot{"", "", 7, 2, 1, 6500}));
  EXPECT_EQ(slots[2].price, 1);
  EXPECT_EQ(slots[99], (ColourSlot{"", "last", 1, 2, 1}));
  EXPECT_EQ(Saved().Integer("SeiraAxias"), 3);
}

// What goes down depends on the column. From the code column nothing is copied; from the discount
// column price and discount go, but not the code "C2"; from the store code column the code goes,
// but not "S2" itself.
TEST_F(ColourGrid, DownFillsUpToTheFirstUnnamedColour) {
  Open();
  Edit(1, kCode, "RAW", Qt::Key_Down);
  EXPECT_EQ(Cell(2, kCode), "");

  Edit(2, kCode, "C2");
  Edit(2, kPrice, "8");
  ClickCell("MSFlexGrid1", 2, kDiscount);
  Choose("Combo20", "E2");
  Press(Qt::Key_Down);
  Click("Command10");
  EXPECT_EQ(SavedSlots()[3], (ColourSlot{"", "", 8, 1, 2}));  // past the five letters of "White"
  EXPECT_EQ(SavedSlots()[4], (ColourSlot{"", "", 1, 1, 1}));

  Reopen();
  Edit(2, kStoreCode, "S2", Qt::Key_Down);
  Click("Command10");
  EXPECT_EQ(SavedSlots()[3], (ColourSlot{"C2", "", 8, 1, 2}));
  EXPECT_EQ(SavedSlots()[5], (ColourSlot{"", "", 1, 1, 1}));
}

TEST_F(ColourGrid, DownNeverReachesTheLastTwoColours) {
  // With all rows named, no gap stops the fill, and the limit at row 98 shows by itself.
  NameColours(QStringList(kColoursPerCompany, "Colour"));
  Open();
  Edit(2, kPrice, "8", Qt::Key_Down);
  EXPECT_EQ(Cell(98, kPrice), "8");
  EXPECT_EQ(Cell(99, kPrice), "1");
}

TEST_F(ColourGrid, RefusesACellThatItsSlotCannotHold) {
  Open();
  const std::tuple<int, QString, QString> kCases[] = {
      {kPrice, "1o", "«Price / Silver» needs a number"},
      {kPrice, "1e99", "«Price / Silver» takes values from 0 to 9999,99"},
      {kBarLength, "6m", "«Length / Silver» needs a number"},
      {kBarLength, "10000", "«Length / Silver» takes values from 0 to 9999"},
      {kCode, "1234567890123456", "«Code / Silver» takes at most 15"},
      // Every reader drops the "@" that fill the slot's texts up, and so these too.
      {kCode, "A@B", "«Code / Silver» cannot hold «@»"},
      {kStoreCode, "S@", "/ Silver» cannot hold «@»"},
  };
  for (const auto& [column, text, message] : kCases) {
    Reopen();
    // A bar length takes five of the 20 places of the code field, its mark and four digits, which
    // is why the code may then have only 15 characters.
    Edit(2, kBarLength, "6000");
    Edit(2, column, text);
    ExpectMessage(message);
    Click("Command10");
    EXPECT_TRUE(IsShown("Frame6"));
    EXPECT_EQ(Cell(2, column), text);
    // A refusal keeps nothing at all, not even the valid length of 6000 typed beside the wrong
    // cell.
    EXPECT_EQ(Saved().Text("Xromata"), EmptyColourSlots());
  }

  // A code without a length that every reader would take for a shorter code with one.
  Reopen();
  Edit(2, kCode, "ABCDEFGHIJKLMNO~1200");
  ExpectMessage("«Code / Silver» cannot have «~» as its 16th character");
  Click("Command10");
  EXPECT_TRUE(IsShown("Frame6"));
  EXPECT_EQ(Saved().Text("Xromata"), EmptyColourSlots());
  Reopen();
  // No length is set here: "@" is refused whether or not the code shares its field.
  Edit(2, kCode, "AB@");
  ExpectMessage("«Code / Silver» cannot hold «@»");
  Click("Command10");
  EXPECT_TRUE(IsShown("Frame6"));
  EXPECT_EQ(Saved().Text("Xromata"), EmptyColourSlots());
}

}  // namespace
}  // namespace lumivar::test
