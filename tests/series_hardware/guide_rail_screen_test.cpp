/*
 * Checks the guide rail editor, which lists the rows of Odigoi by kind and company and edits one
 * in Frame2. Command1 opens the selected guide and Command3 a new one; Command6 applies and stays
 * open, Command2 saves and closes, Command5 closes without saving. A guide keeps its minimums, its
 * material lines and its series compatibility as texts of fixed width, so the tests compare whole
 * stored texts and not just the fields that were typed.
 */
#include "core/material_line.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kAlpha = 1;
constexpr int kGamma = 3;

// Builds one material line: fifty characters of description, twenty of code, twenty of store code,
// a price of seven, four digits for currency and discount, and five of quantity. The code must
// have at most twenty characters and the price exactly seven, or what follows is shifted.
QString Line(const QString& code, const QString& price, const QString& rates) {
  return "#Rail#" + QString(44, '@') + code + QString(20 - code.size(), '@') + QString(20, '@') +
         price + rates + "00001";
}

class GuideRailScreen : public ScreenTest {
 protected:
  // The guides are added in a fixed order because the tests reach them by offset: rail_ + 1 is
  // "Second" and rail_ + 2 is "Folding". Company 2 is enabled but has a blank name and is not
  // offered, while Gamma is offered without being enabled here.
  GuideRailScreen() {
    SetRow("M_Etairies", kAlpha, {{"onoma", "Alpha"}, {"Enable", true}});
    SetRow("M_Etairies", 2, {{"onoma", " "}, {"Enable", true}});
    SetRow("M_Etairies", kGamma, {{"onoma", "Gamma"}});
    AddDollarAndFivePercent();
    rail_ = AddGuide("Rail", kAlpha, 1,
                     {{"AfaiKato", 1.5},
                      {"Eos12", "0750" + QString("0100").repeated(11)},
                      {"Eos12DB", Line("DB-1", "0012,50", "0202").repeated(12)},
                      {"ExeiVW", "1111"}});
    AddGuide("Second", kAlpha, 1, {});
    AddGuide("Folding", kAlpha, 2, {});
    AddGuide("Of Gamma", kGamma, 1, {});
  }
  static int AddGuide(const QString& name, int company, int kind, const Fields& other) {
    const int id = AddRow("Odigoi", {{"onoma", name}, {"Etairia", company}, {"Eidos", kind}});
    if (!other.empty()) SetRow("Odigoi", id, other);
    return id;
  }
  static void Open() { OpenFromMenu(MenuButton::kGuideRails); }
  static QString Stored(int id, const char* column) {
    return StoredRow("Odigoi", id).RawText(column);
  }
  // Gives one digit per list entry, so that the joined result can be compared with the form of
  // ExeiVW.
  static QStringList Ticks() {
    QStringList ticks;
    auto& list = Find<ListBox>("List2");
    for (int entry = 0; entry < list.ListCount(); ++entry)
      ticks << (list.Ticked(entry) ? "1" : "0");
    return ticks;
  }
  int rail_ = 0;
};

TEST_F(GuideRailScreen, ListsTheGuidesOfAKindAndCompanyAndStoresAnEditedOneWhole) {
  Open();
  EXPECT_THAT(Entries("Combo6"), ElementsAre("Alpha", "Gamma"));
  EXPECT_THAT(Entries("List1"), ElementsAre("Rail", "Second"));
  Click("Command1");
  EXPECT_EQ(TextOf("Text1"), "Rail");
  EXPECT_EQ(TextOf("Text3(0)"), "1,5");
  EXPECT_EQ(TextOf("Text7(0)"), "750");
  EXPECT_EQ(TextOf("Text2(11)"), "DB-1");
  EXPECT_EQ(TextOf("Text21(0)"), "12,5");
  // The boxes run on in pages of twelve, so index 12 begins the second page, for which this guide
  // has no lines, and index 71 is row 12 of the last page.
  EXPECT_EQ(TextOf("Text2(12)"), "");
  EXPECT_EQ(TextOf("Text21(71)"), "0");
  EXPECT_EQ(TextOf("Combo1"), "€");  // the last line is not there: the first rate
  EXPECT_EQ(Ticks().join(""), "111100000000");

  // Minimums are whole numbers: 12,6 is stored as 0013, and both text that is no number and an
  // empty box become 0000.
  Type("Text7(0)", "12,6");
  Type("Text7(1)", "abc");
  Type("Text7(2)", "");
  // Brings up the page of the last twelve boxes before its last row is typed.
  Click("Option2(2)");
  Click("Option5(1)");
  Type("Text2(71)", "US-12");
  Type("Text21(71)", "9999,99");
  Choose("Combo1", "$");
  Choose("Combo2", "5%");
  ToggleTick("List2", 11);
  Click("Command6");  // apply: stays open
  EXPECT_TRUE(IsShown("Frame2"));
  Click("Command5");
  EXPECT_FALSE(IsShown("Frame2"));

  EXPECT_EQ(Stored(rail_, "Eos12"), "001300000000" + QString("0100").repeated(9));
  EXPECT_EQ(Stored(rail_, "Eos12DB"), Line("DB-1", "0012,50", "0202").repeated(12));
  // The whole page is written although one row was filled, so eleven lines have no code and a
  // price of 0, but still the guide's name and rates.
  EXPECT_EQ(Stored(rail_, "Eos12US"),
            Line("", "0000,00", "0202").repeated(11) + Line("US-12", "9999,99", "0202"));
  // The stored "1111" was shorter than twelve; it is filled up with zeros before the last tick.
  EXPECT_EQ(Stored(rail_, "ExeiVW"), "111100000001");
  EXPECT_EQ(Stored(rail_, "Eidos"), "1");
  EXPECT_EQ(Stored(rail_, "AfaiKato"), "1,5");

  Click("Command1");  // the colour and position choices are kept
  EXPECT_TRUE(IsShown("Text2(71)"));
  EXPECT_EQ(TextOf("Combo1"), "$");
}

TEST_F(GuideRailScreen, RefusesWhatDoesNotFitAndKeepsTheFrameOpen) {
  Open();
  Click("Command1");
  // Each names its box, and the row and page of a box that shares its caption.
  const std::tuple<const char*, const char*, const char*> refused[] = {
      {"Text7(3)", "10000", "«Minimum, row 4»"},
      {"Text7(4)", "-1", "«Minimum, row 5»"},
      {"Text21(5)", "10000", "«Price, row 6 (Bottom, White)»"},
      {"Text3(1)", "abc", "«Top»"},
      // Every reader drops the "@" that fill the lines' texts up, and so these too.
      {"Text2(0)", "G@1", "«Code, row 1 (Bottom, White)»"},
      {"Text4(11)", "S@", "«Store code, row 12 (Bottom, White)»"}};
  for (const auto& [box, text, name] : refused) {
    // The old text goes back after each refusal, so that the next case has one bad box.
    const QString kept = TextOf(box);
    Type(box, text);
    ExpectMessage(name);
    Click("Command2");
    EXPECT_TRUE(IsShown("Frame2")) << box;
    Type(box, kept);
  }
  EXPECT_EQ(Stored(rail_, "Eos12US"), "");

  // Deletes the row behind the open frame. Saving then reports it and leaves the frame open, and
  // the list drops the guide once the frame is closed.
  MainConnection().Delete(Query("Odigoi").Where("ID = ?", rail_));
  ExpectMessage("no longer exists");
  Click("Command2");
  EXPECT_TRUE(IsShown("Frame2"));
  Click("Command5");
  EXPECT_THAT(Entries("List1"), ElementsAre("Second"));
}

TEST_F(GuideRailScreen, AddsANewGuideFromWhatTheFrameShowsUnderItsChosenCompany) {
  Open();
  // Opening and closing "Rail" first leaves its values in the frame, and the new guide starts from
  // them. The ticks are the exception and start empty.
  Click("Command1");
  Click("Command5");
  Click("Command3");
  EXPECT_FALSE(Find<XPButton>("Command6").isEnabled());
  EXPECT_EQ(TextOf("Text1"), "Rail");
  EXPECT_EQ(Ticks().join(""), "000000000000");
  Type("Text1", "New rail of a name so long that its description loses the closing mark");
  Choose("Combo3", "Gamma");
  Click("Command2");
  // The new guide belongs to Gamma while the list still shows Alpha, so it does not appear there.
  EXPECT_THAT(Entries("List1"), ElementsAre("Rail", "Second"));
  const Record added = *MainConnection().First(Query("Odigoi").Where("onoma like 'New%'"));
  EXPECT_EQ(added.Integer("Etairia"), kGamma);
  EXPECT_EQ(added.Text("onoma").size(), 50);
  // The description is the name between two # signs, cut to fifty characters: the opening mark and
  // 49 of the name leave no room for the closing one.
  EXPECT_EQ(added.RawText("Eos12DB").left(50),
            "#New rail of a name so long that its description l");
  EXPECT_EQ(added.RawText("ExeiVW"), "000000000000");

  Click("Option1(1)");  // folding doors have no compatibility
  EXPECT_THAT(Entries("List1"), ElementsAre("Folding"));
  Click("Command1");
  EXPECT_FALSE(IsShown("Frame3(23)"));
  Click("Command2");
  // Compatibility is not offered for this kind, so saving leaves the column null and does not
  // write zeros.
  EXPECT_EQ(StoredRow("Odigoi", rail_ + 2).ValueIfAny("ExeiVW"), Value());
}

TEST_F(GuideRailScreen, StepsDeletesOnlyAfterYesAndDoesNothingWithoutAGuide) {
  Open();
  Click("Command1");
  // ve(0) steps back and ve(1) forward, and both stay put at the end of the list.
  Click("ve(0)");
  EXPECT_EQ(TextOf("Text1"), "Rail");
  Click("ve(1)");
  EXPECT_EQ(TextOf("Text1"), "Second");
  Click("ve(1)");
  EXPECT_EQ(TextOf("Text1"), "Second");
  Click("Command5");
  // Closing the frame selects the guide that was stepped to, not the one that was opened.
  EXPECT_EQ(TextOf("List1"), "Second");

  ExpectMessage("Delete", Answer::kNo);
  Click("Command4");
  ExpectMessage("Delete", Answer::kYes);
  Click("Command4");
  EXPECT_THAT(Entries("List1"), ElementsAre("Rail"));

  Click("Option1(3)");  // no guides of this kind: nothing to edit or delete, and no question
  Click("Command1");
  Click("Command4");
  EXPECT_FALSE(IsShown("Frame2"));
  // Four guides were added and one was deleted.
  EXPECT_EQ(MainConnection().Count(Query("Odigoi")), 3);

  // The first guide of a kind is selected once added, ready to be edited.
  Click("Command3");
  Type("Text1", "Fourth");
  Click("Command2");
  EXPECT_EQ(TextOf("List1"), "Fourth");
  Click("Command1");
  EXPECT_TRUE(IsShown("Frame2"));
  EXPECT_EQ(TextOf("Text1"), "Fourth");
}

TEST_F(GuideRailScreen, StoresAnEmptyDeductionAsZeroAndAnEmptyNameAndReadsNoCompatibilityAsAll) {
  Open();
  Choose("List1", "Second");
  Click("Command1");
  // This guide has no ExeiVW at all, which reads as compatible with every series, and saving
  // writes that out as twelve ones.
  EXPECT_EQ(Ticks().join(""), QString(12, '1'));
  Type("Text1", "");
  Type("Text3(0)", "");
  Click("Command2");
  // An empty deduction counts as 0, unlike the "abc" that is refused elsewhere.
  EXPECT_EQ(Stored(rail_ + 1, "AfaiKato"), "0");
  EXPECT_EQ(Stored(rail_ + 1, "onoma"), "");
  EXPECT_EQ(Stored(rail_ + 1, "ExeiVW"), QString(12, '1'));
  EXPECT_THAT(Entries("List1"), ElementsAre("Rail", ""));
}

}  // namespace
}  // namespace lumivar::test
