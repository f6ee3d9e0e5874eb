/*
 * Drives the cutting machines screen as a user would, by menu, clicks and typed text, and compares
 * both the widgets and the Machines rows with literal values. Open() brings one machine up,
 * Command5 saves it, and Stored() or StoredRow() reads the row from the database. Machine IDs
 * start at 1 and list entries at 0, so machine 7 is entry 6. An expected message has to be
 * announced before the step that raises it, because it is answered while that step still runs.
 */
#include "special/machines/machine_formats.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

class MachinesScreen : public ScreenTest {
 protected:
  static void Open(int machine = 1) {
    OpenFromMenu(MenuButton::kCuttingMachines);
    if (machine != 1) Choose("List1", machine - 1);
  }
  static bool Ticked(const QString& list, int entry) { return Find<ListBox>(list).Ticked(entry); }
  static int ValueOf(const QString& box) { return Find<CheckBox>(box).Value(); }
  static QString Stored(int machine, const char* column) {
    return StoredRow("Machines", machine).RawText(column);
  }
};

TEST_F(MachinesScreen, ListsTheDeliveredMachinesAndTakesEveryProfileKindOfAnEmptyOne) {
  Open();
  EXPECT_EQ(Entries("List1").size(), 21);
  EXPECT_EQ(Entries("List1").value(6), "07. ");
  EXPECT_EQ(Entries("List3"), Entries("List1"));
  EXPECT_FALSE(IsShown("Frame4"));
  for (int list = 0; list < 4; ++list) {
    const QString name = QString("List2(%1)").arg(list);
    EXPECT_EQ(ValueOf(QString("Check2(%1)").arg(list)), 1) << list;
    EXPECT_FALSE(Find<ListBox>(name).isEnabled()) << list;
    EXPECT_TRUE(Ticked(name, Find<ListBox>(name).ListCount() - 1)) << list;
  }
  EXPECT_EQ(Entries("List2(0)").size(), 13);
  EXPECT_EQ(TextOf("Text3(6)"), "0");
  EXPECT_EQ(TextOf("Combo2"), "Technik System");

  Click("Command7");
  EXPECT_TRUE(Find<OptionButton>("Option2(0)").Value());  // left
  EXPECT_FALSE(Ticked("List3", 0));
  Click("Command7");
  Click("Command5");
  // Saving an untouched machine writes the flag texts at full length: 13 ones for the 13 entries
  // of List2(0), and 30 characters each for PRO5 and PRO6.
  EXPECT_EQ(Stored(1, "PRO5"), QString(30, '0'));
  EXPECT_EQ(Stored(1, "OlaStinLista4"), "1111");
  EXPECT_EQ(Stored(1, "PRO1"), QString(13, '1'));
  EXPECT_EQ(Stored(1, "PRO4"), "1111");
  EXPECT_EQ(Stored(1, "PRO6"), QString(21, '0') + QString(9, '0'));
  EXPECT_EQ(Stored(1, "PRO9"), "0");
}

TEST_F(MachinesScreen, AppliesEverySettingAndRenamesTheEntryToTheStoredName) {
  Open(7);
  Type("Text1", "  Διπλό 500  ");
  Type("Text2", " 380 V ");
  Click("Check1(2)");
  Choose("Combo1", 2);
  Click("Option1(1)");
  Type("Text3(0)", "250");
  Type("Text3(1)", "6500,5");
  Type("Text3(2)", "4.2");
  Type("Text3(6)", "50");
  Type("Text3(7)", "abc");   // no number: none, as it always was
  Type("Text3(8)", "12,5");  // whole, halves to even
  Choose("Combo2", "Elumatec");
  Type("Text3(3)", "csvx");
  // Unticking a header enables its list and clears the entries, as the six zeros of PRO3 show
  // below. It must come before ToggleTick(), since the driver refuses to click a disabled list.
  // Check2(1) stays ticked, hence "0100" and the ten ones in PRO2.
  for (const char* whole_list : {"Check2(0)", "Check2(2)", "Check2(3)"}) Click(whole_list);
  ToggleTick("List2(0)", 0);
  ToggleTick("List2(0)", 2);
  Click("Command7");
  Type("Text3(9)", "13,5");
  Click("Option2(1)");
  Click("Check5");
  ToggleTick("List3", 1);
  Click("Command5");

  const Record machine = StoredRow("Machines", 7);
  // The name loses its outer blanks on the way to the row, whereas MachineData keeps them.
  EXPECT_EQ(machine.RawText("onoma"), "Διπλό 500");
  EXPECT_EQ(machine.RawText("MachineData"), " 380 V ");
  EXPECT_TRUE(machine.Flag("Energo"));
  EXPECT_TRUE(machine.Flag("DipliKopi"));
  EXPECT_EQ(machine.Integer("Typos"), 2);
  EXPECT_EQ(machine.Integer("TyposFile"), 4);
  EXPECT_EQ(machine.Number("MaxKopi"), 6500.5);
  EXPECT_FLOAT_EQ(machine.Number("FyraDiskou"), 4.2f);
  EXPECT_EQ(machine.RawText("Epektasi"), "csv");
  EXPECT_EQ(machine.RawText("OlaStinLista4"), "0100");
  EXPECT_EQ(machine.RawText("PRO1"), "1010000000000");
  EXPECT_EQ(machine.RawText("PRO2"), QString(10, '1'));
  EXPECT_EQ(machine.RawText("PRO3"), "000000");
  // Four numbers of four digits come first: 50 gives 0050, abc 0000, 12,5 gives 0012 and 13,5
  // gives 0014. Five single digits follow, here 10010, with the two ones from Option2(1) and
  // Check5; nine zeros fill the text up to 30.
  EXPECT_EQ(machine.RawText("PRO5"), "005000000012001410010" + QString(9, '0'));
  EXPECT_EQ(machine.RawText("PRO6"), "010000000000000000000" + QString(9, '0'));
  EXPECT_EQ(TextOf("List1"), "07. Διπλό 500");
  // Saving renames the entry in List1, while List3 keeps the text it was filled with.
  EXPECT_EQ(Entries("List3").value(6), "07. ");

  // Going to another machine and back fills the boxes from the row again, so the typed abc now
  // reads 0.
  Choose("List1", 0);
  Choose("List1", 6);
  EXPECT_EQ(TextOf("Text3(7)"), "0");
  EXPECT_EQ(TextOf("Text3(0)"), "250");
  EXPECT_TRUE(Ticked("List2(0)", 2));
  EXPECT_FALSE(Ticked("List2(0)", 1));
  EXPECT_TRUE(Find<ListBox>("List2(0)").isEnabled());
}

TEST_F(MachinesScreen, StoredFlagsDecideEveryEntryEvenUnderATickedHeader) {
  // PRO1 holds four flags for thirteen entries. The ticked header disables the list but ticks
  // nothing itself: entries 0 and 2 follow their ones, entry 1 its zero, and entry 12 lies past
  // the text and stays unticked.
  SetRow("Machines", 3, {{"OlaStinLista4", "1111"}, {"PRO1", "1010"}, {"PRO6", "1"}});
  Open(3);
  EXPECT_EQ(ValueOf("Check2(0)"), 1);
  EXPECT_FALSE(Find<ListBox>("List2(0)").isEnabled());
  EXPECT_TRUE(Ticked("List2(0)", 0));
  EXPECT_FALSE(Ticked("List2(0)", 1));
  EXPECT_TRUE(Ticked("List2(0)", 2));
  EXPECT_FALSE(Ticked("List2(0)", 12));
  EXPECT_TRUE(Ticked("List3", 0));
  EXPECT_FALSE(Ticked("List3", 1));
}

// What a machine does not hold, or holds out of range, shows as a new screen would show it.
TEST_F(MachinesScreen, ShowsNothingOfThePreviousMachineForFieldsThatDoNotFit) {
  SetRow("Machines", 1,
         {{"onoma", "Πρώτο"},
          {"Energo", true},
          {"Typos", 3},
          {"DipliKopi", true},
          {"TyposFile", 20},
          {"VelstistoAkriveia", 1},
          {"MinKopi", 300},
          {"PRO5", "123400000000000011111" + QString(9, '0')},
          {"PRO6", QString(21, '1') + QString(9, '0')},
          {"PRO9", "1"}});
  // PRO5 = '12345' is too short as a whole, so not even its first four digits count: Text3(6)
  // shows 0, not 1234. The numbers 7, 40 and -1 match no entry, and the combo boxes fall back to
  // the texts expected below.
  MainConnection().RunScript(
      "update Machines set Energo = null, Typos = 7, DipliKopi = null, TyposFile = 40, "
      "VelstistoAkriveia = -1, MinKopi = null, PRO5 = '12345', PRO6 = '1', PRO9 = null "
      "where ID = 2");
  Open();
  EXPECT_EQ(TextOf("Combo1"), "Glazing-bead saw");
  EXPECT_EQ(TextOf("Text3(6)"), "1234");
  Choose("List1", 1);
  EXPECT_EQ(TextOf("Text1"), "");
  EXPECT_EQ(ValueOf("Check1(2)"), 0);
  EXPECT_EQ(TextOf("Combo1"), "Double saw");
  EXPECT_TRUE(Find<OptionButton>("Option1(0)").Value());
  EXPECT_EQ(TextOf("Combo2"), "Technik System");
  EXPECT_EQ(TextOf("Combo3"), "1");
  EXPECT_EQ(TextOf("Text3(0)"), "0");
  EXPECT_EQ(TextOf("Text3(6)"), "0");
  EXPECT_TRUE(Find<OptionButton>("Option2(0)").Value());
  EXPECT_EQ(ValueOf("Check5"), 0);
  EXPECT_EQ(ValueOf("Check7"), 0);
  EXPECT_TRUE(Ticked("List3", 0));
  EXPECT_FALSE(Ticked("List3", 1));  // beyond a short text
}

TEST_F(MachinesScreen, RefusesWhatDoesNotFitAndKeepsTheEntryWhenTheWriteFails) {
  Open(2);
  Type("Text1", "Kept");
  const struct {
    const char* box;
    const char* typed;
    const char* message;
  } refusals[] = {
      {"Text3(0)", "12x", "«Shortest cut» needs a number"},
      {"Text3(6)", "10000", "«Largest waste» takes values from 0 to 9999"},
      {"Text3(6)", "-1", "«Largest waste» takes values from 0 to 9999"},
      // beyond a whole number of 32 bits, which once counted as no number at all
      {"Text3(7)", "99999999999", "takes values from 0 to 9999"},
  };
  // Each round makes one box wrong, and the save must then write nothing: the valid name does not
  // reach the row or the list either. The old text goes back afterwards, or the next round would
  // still carry this error.
  for (const auto& [box, typed, message] : refusals) {
    const QString before = TextOf(box);
    Type(box, typed);
    ExpectMessage(message);
    Click("Command5");
    EXPECT_EQ(Stored(2, "onoma"), "");
    EXPECT_EQ(TextOf("List1"), "02. ");
    Type(box, before);
  }
  Type("Text3(0)", "");  // an empty box leaves the stored length
  // The length is changed behind the screen, and the trip to the other entry and back loads it.
  // That drops what was typed, so the name is typed again.
  SetRow("Machines", 2, {{"MinKopi", 40}});
  Choose("List1", 0);
  Choose("List1", 1);
  Type("Text3(0)", "");
  Type("Text1", "Kept");

  // query_only holds for one SQLite connection, so this relies on the screen writing through
  // MainConnection() too. The typed name survives the failed write, and the second Command5 stores
  // it once writing is allowed again.
  MainConnection().RunScript("pragma query_only = 1");
  ExpectMessage("read-only");
  Click("Command5");
  MainConnection().RunScript("pragma query_only = 0");
  EXPECT_EQ(TextOf("List1"), "02. ");
  Click("Command5");
  EXPECT_EQ(TextOf("List1"), "02. Kept");
  EXPECT_EQ(StoredRow("Machines", 2).Number("MinKopi"), 40);
}

// A machine that another user deleted shows as an empty one, nothing of the machine before.
TEST_F(MachinesScreen, AMachineDeletedMeanwhileShowsNothingOfThePreviousOne) {
  SetRow("Machines", 3,
         {{"onoma", "Three"},
          {"MinKopi", 250},
          {"Energo", true},
          {"Typos", 2},
          {"OlaStinLista4", "0000"},
          {"PRO1", "1010"},
          {"PRO5", "005000000000000011111" + QString(9, '0')}});
  Open(3);
  EXPECT_EQ(TextOf("Text1"), "Three");
  // The row goes after List1 was filled, so entry 02 can still be chosen although no row stands
  // behind it.
  MainConnection().Delete(Query("Machines").Where("ID = 2"));
  ExpectMessage("no longer exists");
  Choose("List1", 1);
  EXPECT_EQ(TextOf("List1"), "02. ");
  EXPECT_EQ(TextOf("Text1"), "");
  EXPECT_EQ(TextOf("Text3(0)"), "0");
  EXPECT_EQ(TextOf("Text3(6)"), "0");
  EXPECT_EQ(ValueOf("Check1(2)"), 0);
  EXPECT_EQ(TextOf("Combo1"), "Double saw");
  EXPECT_EQ(ValueOf("Check3"), 0);
  EXPECT_TRUE(Ticked("List2(0)", 1));  // an empty machine takes every profile kind
  ExpectMessage("cannot be saved");
  Click("Command5");
  EXPECT_FALSE(MainConnection().Find("Machines", 2));
}

// The flags of the machines go by their places in the list; a place that the list does not fill
// counts as ticked.
TEST(MachineFlags, ArePlacedByTheListAndTickWhereItHasNoMachine) {
  // Two flags fill the first two of 21 places, and the other 19 become ones; nine zeros follow.
  // With 25 flags the text still has 30 characters.
  EXPECT_EQ(PackMachineFlags({true, false}), "10" + QString(19, '1') + QString(9, '0'));
  EXPECT_EQ(PackMachineFlags(std::vector<bool>(25, false)), QString(30, '0'));
}

}  // namespace
}  // namespace lumivar::test
