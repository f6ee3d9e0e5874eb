/*
 * Checks the text that holds the extra accessories of a box and the frame that edits it. An entry
 * is ten characters long: two digits of pieces, a dash, six digits of accessory ID and an A. The
 * first test calls the split, read and pack functions directly; the others store a text in
 * ExKoutiKinisis, open the box screen and compare the list and the text that Command3 saves.
 */
#include "rolling_shutters/extra_accessories.h"

#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

TEST(ExtraAccessories, SplitsTheStoredTextIntoEntriesOfTenCharacters) {
  const QString two = "03-001234A01-000056A";
  // Leftover characters count in an uneven way: 25 characters give 2 entries but 35 give 4, just
  // as 2.5 and 3.5 do when a half is rounded to the even number. A double at sign makes the whole
  // text count as empty.
  const std::pair<QString, int> texts[] = {
      {"", 0}, {two, 2}, {two + "12345", 2}, {two + "0101010101" + "12345", 4}, {two + "@@", 0}};
  for (const auto& [text, entries] : texts)
    EXPECT_EQ(SplitExtraAccessories(text).size(), entries) << text.toStdString();
  EXPECT_EQ(SplitExtraAccessories(two + "0101010101" + "12345").last(), "12345");

  const auto read = ReadExtraAccessory("03-001234A");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pieces, 3);
  EXPECT_EQ(read->accessory, 1234);
  // These fail in turn on the pieces, on the ID, on the length and on having no text at all.
  for (const char* damaged : {"0x-001234A", "03-0012x4A", "12345", ""}) {
    EXPECT_FALSE(ReadExtraAccessory(damaged)) << damaged;
  }
  EXPECT_EQ(PackExtraAccessory({3, 1234}, "a"), "03-001234A");
  EXPECT_EQ(PackExtraAccessory({12, 999999}, "a"), "12-999999A");
  // 999999 is the largest ID that fits into six digits; one more throws, since a longer entry
  // would shift those after it.
  EXPECT_THROW(PackExtraAccessory({1, 1000000}, "a"), Error);
}

class ExtraAccessoryFrame : public ScreenTest {
 protected:
  // The hood is added before the cap, so that the picker's order by name can be told from the
  // order of the IDs. "Elsewhere" belongs to company 2 and is therefore not offered.
  ExtraAccessoryFrame() {
    AddCompany(CatalogueKind::kRollingShutters, kCompany, "Shade", {ActiveSeries("Box 185")});
    hood_ = AddAccessory("Hood", "H-1");
    elsewhere_ = AddAccessory("Elsewhere", "E-1", 2);
    cap_ = AddAccessory("Cap", "C-1");
    box_ = AddRow("R_Koutia", {{"Etairia", kCompany}, {"Perigrafi", "Box"}});
  }
  static constexpr int kCompany = 1;
  static int AddAccessory(const QString& name, const QString& code, int company = kCompany) {
    return AddRow("DIAFORA",
                  {{"Eidos", 82}, {"IDProm", company}, {"Perigrafi", name}, {"Kodikos", code}});
  }
  // Pads with zeros, so 3 pieces of accessory 7 become "03-000007A". It cuts nothing, so larger
  // numbers would make the entry longer than ten characters.
  QString Entry(int pieces, int accessory) const {
    return QString("%1-%2A").arg(pieces, 2, 10, QChar('0')).arg(accessory, 6, 10, QChar('0'));
  }
  void OpenBox(const QString& stored) {
    SetRow("R_Koutia", box_, {{"ExKoutiKinisis", stored}});
    OpenFromMenu(MenuButton::kShutterBoxes);
  }
  QString Saved() {
    Click("Command3");
    return StoredRow("R_Koutia", box_).RawText("ExKoutiKinisis");
  }
  int hood_ = 0, elsewhere_ = 0, cap_ = 0, box_ = 0;
};

TEST_F(ExtraAccessoryFrame, ShowsEachEntryOnItsOwnAndWritesBackWhatItCannotLookUp) {
  // One entry has an ID without a row and the other cannot be read, but both are ten characters
  // long and keep the text aligned.
  const QString deleted = Entry(4, 9999), damaged = "0x-00000zA";
  const QString stored = Entry(3, hood_) + deleted + Entry(12, cap_) + damaged;
  OpenBox(stored);
  EXPECT_THAT(Entries("PopUpExart"), ElementsAre("Cap - [C-1]", "Hood - [H-1]"));
  EXPECT_THAT(Entries("PopList3"),
              ElementsAre("3 X Hood - [H-1]", deleted, "12 X Cap - [C-1]", damaged));
  EXPECT_EQ(Saved(), stored);

  // "+" replaces the pieces of a listed accessory, two digits and all, and appends another.
  Choose("PopTem1", "5");
  Click("Command4");
  EXPECT_EQ(TextOf("PopTem1"), "1");
  EXPECT_EQ(Entries("PopList3").value(2), "5 X Cap - [C-1]");
  // The second entry is the one without an accessory row; it can be removed like the others, and
  // the damaged one stays.
  Choose("PopList3", 1);
  Click("Command5");
  EXPECT_EQ(Saved(), Entry(3, hood_) + Entry(5, cap_) + damaged);

  Choose("PopList3", 0);  // recalls the accessory and its pieces
  EXPECT_EQ(TextOf("PopUpExart"), "Hood - [H-1]");
  EXPECT_EQ(TextOf("PopTem1"), "3");
  Click("Command6");
  EXPECT_EQ(Saved(), "");
}

TEST_F(ExtraAccessoryFrame, KeepsAnAccessoryThatThePickerDoesNotOffer) {
  OpenBox(Entry(2, elsewhere_));
  EXPECT_THAT(Entries("PopList3"), ElementsAre("2 X Elsewhere - [E-1]"));
  // Moves the picker off its first entry, so that its return to "Cap" below can be noticed.
  Choose("PopUpExart", "Hood - [H-1]");
  Choose("PopList3", 0);
  EXPECT_EQ(TextOf("PopUpExart"), "Cap - [C-1]");
  EXPECT_EQ(TextOf("PopTem1"), "2");
  // The picker shows another accessory, but the entry itself is what gets saved.
  EXPECT_EQ(Saved(), Entry(2, elsewhere_));
}

TEST_F(ExtraAccessoryFrame, ReadsAListWithDoubleAtSignsAsEmpty) {
  OpenBox(Entry(3, hood_) + "@@");
  EXPECT_THAT(Entries("PopList3"), ElementsAre());
  Click("Command4");
  EXPECT_EQ(Saved(), Entry(1, cap_));
}

TEST_F(ExtraAccessoryFrame, RefusesAnAccessoryWhoseIdHasMoreThanSixDigits) {
  // The ID is changed by script because the accessory needs one of seven digits. The refusal comes
  // on adding, before such an entry can reach the list.
  MainConnection().RunScript("update DIAFORA set ID = 1234567 where Kodikos = 'C-1'");
  OpenBox("");
  ExpectMessage("«Cap - [C-1]» has an ID of more than six digits");
  Click("Command4");
  EXPECT_THAT(Entries("PopList3"), ElementsAre());
}

}  // namespace
}  // namespace lumivar::test
