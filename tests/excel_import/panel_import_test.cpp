/*
 * Imports price lists as new panels of a company that has none, then compares the stored records
 * with the lines. `OpenImport` goes from the panel screen to a list that has been read, and
 * `Command10` adds the panels once its question is answered with yes. `ImportedPanels` reads the
 * database directly, so the checks do not depend on what the screen lists.
 */
#include "excel_import/workbooks.h"
#include "panels/panel_screen_fixture.h"

namespace lumivar::test {
namespace {

class PanelImport : public PanelScreenTest {
 protected:
  QString Workbook() const { return suite.Root() + "/panels.xls"; }

  // The company has to be stored before `OpenPanels`, since `OpenImport` chooses it by name.
  PanelImport() { SetRow(kPanelCompanyTable, 5, {{"onoma", "Gamma"}, {"Enable", true}}); }

  /// From Gamma's panels, of which there are none, so that the button is offered.
  void OpenImport(const std::vector<ListLine>& lines) {
    OpenPanels();
    Choose("Combo3", 2);
    Choose("Combo1", "Gamma");
    Click("Command13");
    MakePriceList(Workbook(), lines);
    Type("Text1(0)", Workbook());
    Type("Text1(1)", "2");
    Type("Text1(2)", "1");
    Type("Text1(3)", "3");
    Click("Command2");
  }

  static std::vector<Record> ImportedPanels() {
    return MainConnection().Open(Query(kPanelTable).Where("Etairia = 5 and Eidos = 3"));
  }
};

TEST_F(PanelImport, AddsEachLineAsANewPanelWithItsFirstVariantAndListsThem) {
  // The lines cover the ways a text is changed: a leading "πάνελ" is dropped whatever its case, a
  // code is cut to 20 characters and a description to 50. "ΠΑΝΕΛΑΚΙ" only begins like that word
  // and stays whole.
  OpenImport({{"P-9", "Πάνελ λείο", 12.5},
              {QString(25, 'K'), "πάνελ " + QString(60, 'x'), 3},
              {"P-10", "ΠΑΝΕΛΑΚΙ", 4},
              {"P-11", "", 7}});
  EXPECT_TRUE(IsShown("Frame6"));
  EXPECT_FALSE(IsShown("Command8"));  // the accessories' buttons lie under the frame
  // The accessories' categories are none of its own, covered or not.
  EXPECT_FALSE(FindWidget("Form31/Combo1").isVisible());
  EXPECT_TRUE(FindWidget("Form14").window()->isEnabled() == false);

  // Cancelling the question must leave the table empty. Only the second press, answered with yes,
  // adds the four panels.
  ExpectMessage("πάνελ", Answer::kCancel);
  Click("Command10");
  EXPECT_TRUE(ImportedPanels().empty());
  ExpectMessage("πάνελ", Answer::kYes);
  Click("Command10");

  const std::vector<Record> panels = ImportedPanels();
  ASSERT_EQ(panels.size(), 4u);
  EXPECT_EQ(panels[0].Text("Kodikos"), "P-9");
  EXPECT_EQ(panels[0].Text("Perirafi"), "λείο");
  EXPECT_EQ(panels[0].Integer("Eidos"), 3);
  EXPECT_EQ(panels[0].RawText("Perigrafes"), Slots("λείο", 50));
  EXPECT_EQ(panels[0].RawText("Kodikoi"), Slots("P-9", 20));
  // The price goes in as text of fixed width, five digits before the comma and two after it: 12.5
  // becomes "00012,50".
  EXPECT_EQ(panels[0].RawText("Axies11"), Prices("00012,50"));
  EXPECT_TRUE(panels[0]["Apothikes"].IsNull());
  EXPECT_EQ(panels[1].Text("Kodikos"), QString(20, 'K'));
  EXPECT_EQ(panels[1].Text("Perirafi"), QString(50, 'x'));
  EXPECT_EQ(panels[2].Text("Perirafi"), "ΠΑΝΕΛΑΚΙ");
  EXPECT_EQ(panels[3].RawText("Perigrafes"), Slots("", 50));
  EXPECT_EQ(TextOf("Label3(4)"), "4");

  Click("ReturnB");
  EXPECT_EQ(ColumnTexts("Form14/MSFlexGrid1", 1).size(), 4);  // listed afresh

  // Again: the same lines once more, and the counter goes on.
  Click("Command13");
  EXPECT_EQ(TextOf("Label3(4)"), "0");  // a new opening counts afresh
}

// Codes already stored are not looked for, so two presses with two lines leave four panels.
// Reading the list again keeps the counter running, whereas opening the import anew sets it back
// to 0.
TEST_F(PanelImport, AddsTheLinesAgainOnEveryPressAndCountsOnOverAReading) {
  OpenImport({{"P-1", "Α", 1}, {"P-2", "Β", 2}});
  ExpectMessage("πάνελ", Answer::kYes);
  Click("Command10");
  Click("Command2");  // the same list read again
  ExpectMessage("πάνελ", Answer::kYes);
  Click("Command10");
  QStringList codes;
  for (const Record& panel : ImportedPanels()) codes << panel.Text("Kodikos");
  EXPECT_EQ(codes, QStringList({"P-1", "P-2", "P-1", "P-2"}));
  EXPECT_EQ(TextOf("Label3(4)"), "4");
}

TEST_F(PanelImport, RefusesAPriceTooLargeForItsSlotNamingTheLineAndAddsNothing) {
  // 100000 needs six digits before the comma and the slot has five. The first line would fit but
  // is not added either, as the refusal covers the whole list.
  OpenImport({{"P-9", "Λείο", 12.5}, {"P-10", "Ακριβό", 100000}});
  ExpectMessage("πάνελ", Answer::kYes);
  ExpectMessage("2");
  Click("Command10");
  EXPECT_TRUE(ImportedPanels().empty());
  EXPECT_EQ(TextOf("Label3(4)"), "0");
}

}  // namespace
}  // namespace lumivar::test
