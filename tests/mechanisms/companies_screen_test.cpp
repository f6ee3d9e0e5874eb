/*
 * Drives the screen of mechanism companies through its own widgets and then reads back the rows it
 * left in the databases. The base fixture fills slot 2 of M_Etairies; a test opens the screen,
 * chooses a company and types or clicks, and changes are stored without a save button. The derived
 * fixture adds mechanisms and a group to company 2, and rows to company 3, for the tests of
 * copying. A message is announced with ExpectMessage before the action that raises it, in the
 * order in which the messages come.
 */
#include "mechanisms/mechanism_formats.h"
#include "platform/system/files.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

constexpr char kTable[] = "M_Etairies";

class MechanismCompaniesScreen : public ScreenTest {
 protected:
  MechanismCompaniesScreen() {
    // Several texts are shorter than their full width, and reading has to supply the rest. Names
    // of modes are 30 wide, 10 letters and 20 fillers, so the second begins at character 31.
    // Colours are 20 wide, 6 and 14, and 4 with 176 fills the other nine of ten.
    SetRow(kTable, 2,
           {{"onoma", "Άτλας"},
            {"Enable", true},
            {"stoixeia", " Σημειώσεις "},
            {"AddText3", "201"},
            {"Kolisi1", "1"},
            {"VidaAxia", 0.5},
            {"TropoiOnoma", "Ανοιγόμενο" + QString(20, '@') + "Ανακλινόμενο"},
            {"Xromata", "Λευκοί" + QString(14, '@') + "Καφέ" + QString(176, '@')}});
  }

  static void OpenScreen() { OpenFromMenu(MenuButton::kMechanismCompanies); }
  static void RevealTools() { Type("Text9", " 907153 "); }
};

TEST_F(MechanismCompaniesScreen, StoresEveryChangeAtOnce) {
  OpenScreen();
  // Entries count from 0 and slots from 1, so slot 2 is entry 1, and slot 1, still nameless, shows
  // as its number.
  EXPECT_EQ(Entries("List1").value(0), "---  01  ---");
  EXPECT_EQ(Entries("List1").size(), 99);
  Choose("List1", 1);
  EXPECT_EQ(TextOf("Label2"), "Άτλας");
  EXPECT_EQ(TextOf("Text5(1)"), "Ανακλινόμενο");
  EXPECT_EQ(TextOf("Text3(1)"), "Καφέ");
  // A short product-kind text reads as all three kinds, as the shutter screens read it.
  EXPECT_TRUE(Find<CheckBox>("Check1(5)").Ticked());
  EXPECT_TRUE(Find<OptionButton>("Option3(1)").Value());
  EXPECT_TRUE(IsShown("Label1(4)"));

  Type("Text1", "Ωμέγα");
  EXPECT_EQ(TextOf("List1"), "Ωμέγα");
  Type("Text7(0)", "Χούφτα");
  Click("Check2(6)");
  // The second digit of AddText3 is the closing mode, so the stored 201 becomes 231 and its other
  // two digits stay.
  Click("Label1(19)");  // closing mode 3
  const Record row = StoredRow(kTable, 2);
  EXPECT_EQ(row.RawText("onoma"), "Ωμέγα");
  // This field and the next were not touched, but a store writes the row tidied: the details
  // trimmed, the lone 1 of the product kinds as the 111 it was read as.
  EXPECT_EQ(row.RawText("stoixeia"), "Σημειώσεις");
  EXPECT_EQ(row.RawText("Kolisi1"), "111");
  EXPECT_EQ(row.RawText("AddText3"), "231");
  EXPECT_EQ(row.RawText("OxiAntMpiniou"), "0000001000");
  EXPECT_EQ(row.RawText("SyrKleisimo"), "Χούφτα" + QString(204, '@'));
  EXPECT_EQ(row.RawText("Xromata"), "Λευκοί" + QString(14, '@') + "Καφέ" + QString(176, '@'));
  EXPECT_EQ(row.RawText("VidaPerigrafi"), "Screw");
  EXPECT_TRUE(row.Flag("Enable"));

  // A price that is being retyped keeps the stored one, while the rest is saved.
  Type("Text4(2)", "o");
  // Text that is no number is held back for its own field alone: the code typed here is stored
  // although the price box still reads o.
  Type("Text4(0)", "V-3");
  EXPECT_EQ(StoredRow(kTable, 2).Number("VidaAxia"), 0.5);
  EXPECT_EQ(StoredRow(kTable, 2).RawText("VidaKodikos"), "V-3");
  Type("Text4(2)", "1,25");
  EXPECT_EQ(StoredRow(kTable, 2).Number("VidaAxia"), 1.25);

  // A click beside the opening-mode names marks none; the closing mode stays.
  QWidget& frame = FindWidget("Frame4");
  // No name lies three pixels in from the lower right corner, so the opening mode, the first
  // digit, falls to 0 and 231 becomes 031.
  ClickAt(frame, {frame.width() - 3, frame.height() - 3});
  EXPECT_EQ(StoredRow(kTable, 2).RawText("AddText3"), "031");
}

// The details are shown nowhere: what another program stored there goes back as it was, a control
// character included, and never holds up the changes that the boxes make.
TEST_F(MechanismCompaniesScreen, StoresOverAControlCharacterInTheUnshownDetails) {
  SetRow(kTable, 3, {{"onoma", "Βήτα"}});
  MainConnection().RunScript(
      "update M_Etairies set stoixeia = ' a' || char(9) || 'b ' where ID = 3");
  OpenScreen();
  Choose("List1", 2);
  Type("Text1", "Γάμμα");
  const Record row = StoredRow(kTable, 3);
  EXPECT_EQ(row.RawText("onoma"), "Γάμμα");
  EXPECT_EQ(row.RawText("stoixeia"), QString("a") + QChar(9) + "b");
}

TEST_F(MechanismCompaniesScreen, AnEmptiedNameLeavesAFreeSlotThatIsNotEnabled) {
  OpenScreen();
  Choose("List1", 1);
  Type("Text1", "");
  EXPECT_FALSE(Find<CheckBox>("Check1(2)").Ticked());
  EXPECT_FALSE(StoredRow(kTable, 2).Flag("Enable"));
  EXPECT_EQ(TextOf("List1"), "");
  // This option lists enabled companies and Option1(0) every slot. The one enabled company has
  // just lost its name and its flag, so the list is empty.
  Click("Option1(1)");
  EXPECT_EQ(Entries("List1"), QStringList());
  // With no company listed, the tools have nothing to work on.
  RevealTools();
  Click("Command3");
  Click("Command2");
  Click("Option1(0)");
  EXPECT_EQ(Entries("List1").value(1), "---  02  ---");

  // A nameless slot stored as enabled shows it so, and its first change of anything stores it not.
  SetRow(kTable, 5, {{"Enable", true}});
  // Entry 4 is slot 5. Showing it leaves the stored flag as it is; the change of a colour below is
  // what stores it as false.
  Choose("List1", 4);
  EXPECT_TRUE(Find<CheckBox>("Check1(2)").Ticked());
  Type("Text3(4)", "Γκρι");
  EXPECT_FALSE(StoredRow(kTable, 5).Flag("Enable"));
  EXPECT_EQ(UnpackColourNames(StoredRow(kTable, 5).RawText("Xromata"))[4], "Γκρι");
}

// Two installations on one shared catalogue: each stores what it changed, and neither overwrites
// what the other stored meanwhile.
TEST_F(MechanismCompaniesScreen, KeepsAnotherUsersChangeAndSaysOnceThatNothingMoreIsStored) {
  const Connection other_user = suite.Connect(kMainDatabase);
  // Reads the row afresh for each call, so the other user's own Update starts from the latest
  // state and changes the named columns alone.
  const auto other_user_stores = [&](const Fields& fields) {
    Record row = other_user.Get(kTable, 2);
    for (const auto& [column, value] : fields) row[column] = value;
    row.Update();
  };
  OpenScreen();
  Choose("List1", 1);
  // The other screen stores its price with what it tidies of the row as it stores it: the details
  // trimmed, the short list of opening modes padded, and the screw's caption in its own language.
  const QString padded_modes = PackCompanyNames({"Ανοιγόμενο", "Ανακλινόμενο"}, "");
  other_user_stores({{"VidaAxia", 7.77},
                     {"stoixeia", "Σημειώσεις"},
                     {"TropoiOnoma", padded_modes},
                     {"VidaPerigrafi", "Βίδα"}});
  // The screen still holds the row as it was before the other user's store. The name was not among
  // the four columns changed there, so it is stored, and the other user's price and caption stay.
  Type("Text1", "Name by B");
  EXPECT_EQ(StoredRow(kTable, 2).RawText("onoma"), "Name by B");
  // 7.77 has no exact binary form, so it is compared to within float rounding, unlike 0.5 and
  // 1.25, which are exact.
  EXPECT_FLOAT_EQ(StoredRow(kTable, 2).Number("VidaAxia"), 7.77f);
  EXPECT_EQ(StoredRow(kTable, 2).RawText("VidaPerigrafi"), "Βίδα");
  // The other user has padded this very column, but padding alone is no rival change, so a new
  // name for the second mode is accepted.
  Type("Text5(1)", "Ανακλινόμενο 2");
  EXPECT_EQ(UnpackCompanyNames(StoredRow(kTable, 2).RawText("TropoiOnoma"))[1], "Ανακλινόμενο 2");

  // Both change the name: the later one is refused once, and nothing more of it is stored.
  other_user_stores({{"onoma", "Name by A"}});
  ExpectMessage("Another user has changed this record, so nothing was saved.");
  // This store raises the one message expected. The two changes after it are dropped in silence,
  // and the screen goes on showing what was typed.
  Type("Text1", "Again by B");
  Type("Text4(0)", "V-9");
  Click("Check1(0)");
  EXPECT_EQ(TextOf("Text1"), "Again by B");
  EXPECT_EQ(StoredRow(kTable, 2).RawText("onoma"), "Name by A");
  EXPECT_EQ(StoredRow(kTable, 2).RawText("VidaKodikos"), "");
  EXPECT_FALSE(StoredRow(kTable, 2).Flag("PVC"));
  // Choosing the company again, a click on its own entry as the message says, shows what is stored
  // and stores again.
  Choose("List1", 1);
  EXPECT_EQ(TextOf("Text1"), "Name by A");
  Type("Text4(0)", "V-9");
  EXPECT_EQ(StoredRow(kTable, 2).RawText("VidaKodikos"), "V-9");

  // A read-only database is said once too.
  MainConnection().RunScript("pragma query_only = 1");
  ExpectMessage("read-only");
  Type("Text5(0)", "Ανοιγόμενο 2");
  Click("Label1(19)");
  MainConnection().RunScript("pragma query_only = 0");
  // Writing is possible again, yet the screen goes on storing nothing until a company is chosen
  // anew, so this colour is lost.
  Type("Text3(2)", "Μαύρο");
  EXPECT_EQ(StoredRow(kTable, 2).RawText("TropoiOnoma").left(10), "Ανοιγόμενο");
  EXPECT_EQ(StoredRow(kTable, 2).RawText("AddText3"), "201");
  EXPECT_EQ(UnpackColourNames(StoredRow(kTable, 2).RawText("Xromata"))[2], "");
  Choose("List1", 0);
  Choose("List1", 1);
  Type("Text3(2)", "Μαύρο");
  EXPECT_EQ(UnpackColourNames(StoredRow(kTable, 2).RawText("Xromata"))[2], "Μαύρο");
}

TEST_F(MechanismCompaniesScreen, TheToolsShowOnlyForTheCodeOfTheSettings) {
  OpenScreen();
  Type("Text9", "907154");
  EXPECT_FALSE(IsShown("Frame10"));
  RevealTools();
  EXPECT_TRUE(IsShown("Frame10"));
  EXPECT_EQ(Find<QLineEdit>("Text9").echoMode(), QLineEdit::Password);
  Click("ReturnB");

  const QString settings = DataFolder() + kSettingsFile;
  // The new settings hold the password line and nothing else, so they name no code for the tools
  // and the usual one reveals nothing. The password is read before the file is overwritten, since
  // the text is built first.
  WriteFile(settings,
            QString("DatabasePassword=" + ReadDatabasePassword(DataFolder()) + '\n').toUtf8());
  OpenScreen();
  Type("Text9", "907153");
  EXPECT_FALSE(IsShown("Frame10"));
}

TEST_F(MechanismCompaniesScreen, ClearingEmptiesTheSlotAndTheOlderTablesOfItsCompany) {
  // Rows for a second company show whether clearing stops at its own. M_SyroExa goes by Num3,
  // which is the company plus 100: 102 and 103.
  for (const int company : {2, 3}) {
    AddRow("M_Mixanismoi", {{"Etairia", company}});
    AddRow("M_SyroMix", {{"Etairia", company}});
    AddRow("M_Special", {{"EtairiaMix", company}});
    AddRow("M_SyroExa", {{"Num3", company + 100}});
  }
  const int hinged = AddRow("My_Mixanismoi", {{"Etairia", 2}, {"onoma", "stays"}});
  OpenScreen();
  Choose("List1", 1);
  RevealTools();
  ExpectMessage("Να γίνει διαγραφή της εταιρίας [Άτλας];", Answer::kYes);
  Click("Command3");

  Connection& main = MainConnection();
  EXPECT_EQ(main.Count(Query("M_Mixanismoi")), 1);
  EXPECT_EQ(main.Count(Query("M_SyroExa").Where("Num3 = 103")), 1);
  EXPECT_EQ(main.Count(Query("M_SyroExa")), 1);
  EXPECT_EQ(main.Count(Query("M_Special").Where("EtairiaMix = 3")), 1);
  EXPECT_TRUE(main.Find("My_Mixanismoi", hinged).has_value());
  const Record row = StoredRow(kTable, 2);
  EXPECT_EQ(row.RawText("onoma"), "");
  EXPECT_FALSE(row.Flag("Enable"));
  EXPECT_EQ(row.RawText("Kolisi1"), "000");
  EXPECT_EQ(row.RawText("AddText2"), "00");
  EXPECT_EQ(row.RawText("TropoiOnoma"), QString(210, '@'));
  // Clearing does not reach these: the details come back merely trimmed, the marks and the colours
  // unchanged.
  EXPECT_EQ(row.RawText("stoixeia"), "Σημειώσεις");
  EXPECT_EQ(row.RawText("AddText3"), "201");
  EXPECT_EQ(UnpackColourNames(row.RawText("Xromata"))[1], "Καφέ");
}

}  // namespace
}  // namespace lumivar::test

namespace lumivar::test {
namespace {

// Gives company 2 a group and three hinged mechanisms: a member of the group, one with no group
// and one pointing to 999, which no group here has. Rows under 102 and 103, company plus 100,
// belong to folding doors and are outside a copy. Company 3 is a target with a row to be replaced
// and with a screw code and short marks of its own.
class MechanismCompanyCopy : public MechanismCompaniesScreen {
 protected:
  MechanismCompanyCopy() {
    group = AddRow("My_MixOmades", {{"Etairia", 2}, {"onoma", "Ομάδα"}});
    AddRow("My_Mixanismoi", {{"Etairia", 2}, {"onoma", "μέλος"}, {"Omada", group}});
    AddRow("My_Mixanismoi", {{"Etairia", 2}, {"onoma", "χωρίς ομάδα"}});
    AddRow("My_Mixanismoi", {{"Etairia", 2}, {"onoma", "ξένη ομάδα"}, {"Omada", 999}});
    AddRow("My_MixSpecial", {{"EtairiaMix", 2}, {"onoma", "ειδικός"}});
    AddRow("My_SyMixanismoi", {{"Etairia", 2}, {"onoma", "συρόμενος"}});
    AddRow("My_SyMixanismoi", {{"Etairia", 102}, {"onoma", "φυσούνα"}});
    AddRow("Pantz_Maskoula", {{"Etairia", 2}, {"onoma", "μεντεσές"}});
    SetRow(kTable, 3, {{"VidaKodikos", "own screw"}, {"AddText3", "5"}});
    AddRow("My_Mixanismoi", {{"Etairia", 3}, {"onoma", "replaced"}});
    AddRow("My_SyMixanismoi", {{"Etairia", 103}, {"onoma", "kept"}});
  }

  // Copies company 2 into the slot, given as the three digits that both the list and the question
  // show. An empty file leaves the target in the open database; a failure is a second message,
  // after the confirmed question. The screen is opened from the menu, so a test that copies twice
  // first goes back with ReturnB.
  void CopyTo(const QString& slot, const QString& file = {}, const QString& failure = {}) {
    OpenScreen();
    Choose("List1", 1);
    RevealTools();
    if (!file.isEmpty()) Type("Text10", file);
    // Slots in use are not on offer at first; a double click on this label lists every slot.
    if (!Entries("Combo3").contains(slot)) DoubleClickAt(FindWidget("Label1(31)"), {5, 5});
    Choose("Combo3", slot);
    ExpectMessage("Να γίνει αντιγραφή της εταιρίας [Άτλας] στην θέση Νο." + slot + ";",
                  Answer::kYes);
    if (!failure.isEmpty()) ExpectMessage(failure);
    Click("Command2");
  }

  static QStringList Names(const Connection& database, const char* table, int company) {
    QStringList names;
    for (const Record& row : database.Open(Query(table).Where("Etairia = ?", company))) {
      names << row.Text("onoma");
    }
    return names;
  }

  int group = 0;
};

TEST_F(MechanismCompanyCopy, ReplacesTheTargetsRowsAndKeepsEachMechanismInTheCopyOfItsGroup) {
  CopyTo("003");
  Connection& main = MainConnection();
  const Record new_group = *main.First(Query("My_MixOmades").Where("Etairia = 3"));
  EXPECT_EQ(new_group.Text("onoma"), "Ομάδα");
  EXPECT_NE(new_group.Id(), group);
  const auto group_of = [&](const char* name) {
    return main.First(Query("My_Mixanismoi").Where("Etairia = 3 and onoma = ?", name))
        ->Integer("Omada");
  };
  EXPECT_EQ(Names(main, "My_Mixanismoi", 3), QStringList({"μέλος", "χωρίς ομάδα", "ξένη ομάδα"}));
  // The old group ID would point back into company 2, so it is replaced by that of the copied
  // group. A missing group and one that is not found both end as 0.
  EXPECT_EQ(group_of("μέλος"), new_group.Id());
  EXPECT_EQ(group_of("χωρίς ομάδα"), 0);
  EXPECT_EQ(group_of("ξένη ομάδα"), 0);
  EXPECT_EQ(main.Count(Query("My_MixSpecial").Where("EtairiaMix = 3")), 1);
  EXPECT_EQ(Names(main, "My_SyMixanismoi", 3), QStringList({"συρόμενος"}));
  // The folding doors stay on both sides: the target's row is kept, and the one under 102 is not
  // brought over.
  EXPECT_EQ(Names(main, "My_SyMixanismoi", 103), QStringList({"kept"}));
  EXPECT_EQ(Names(main, "Pantz_Maskoula", 3), QStringList({"μεντεσές"}));
  EXPECT_EQ(main.Count(Query("My_Mixanismoi").Where("Etairia = 2")), 3);

  const Record header = StoredRow(kTable, 3);
  EXPECT_EQ(header.Text("onoma"), "Άτλας (003)");
  EXPECT_TRUE(header.Flag("Enable"));
  EXPECT_EQ(header.RawText("Kolisi1"), "111");
  EXPECT_EQ(header.RawText("TropoiOnoma"),
            "Ανοιγόμενο" + QString(20, '@') + "Ανακλινόμενο" + QString(168, '@'));
  EXPECT_EQ(header.RawText("Xromata"), StoredRow(kTable, 2).RawText("Xromata"));
  // The screw and the marks are the target's own. Its short mark text 5 reads as the defaults and
  // is stored again as 000.
  EXPECT_EQ(header.Text("VidaKodikos"), "own screw");
  EXPECT_EQ(header.RawText("AddText3"), "000");
  EXPECT_EQ(TextOf("List1"), "Άτλας (003)");
  EXPECT_EQ(TextOf("Text1"), "Άτλας (003)");

  Click("ReturnB");
  CopyTo("003");  // again: still one copy of each row
  EXPECT_EQ(main.Count(Query("My_Mixanismoi").Where("Etairia = 3")), 3);
  EXPECT_EQ(main.Count(Query("My_MixOmades").Where("Etairia = 3")), 1);
}

TEST_F(MechanismCompanyCopy, GoesIntoAnotherDatabaseWhoseTablesMatchOrChangesNothing) {
  const QString other = DataFolder() + kSampleDatabase;
  CopyTo("004", other);
  const Connection sample = suite.Connect(kSampleDatabase);
  EXPECT_EQ(Names(sample, "My_Mixanismoi", 4), QStringList({"μέλος", "χωρίς ομάδα", "ξένη ομάδα"}));
  // Both IDs are taken from the sample database: the member must point to the group as numbered
  // there.
  EXPECT_EQ(sample.First(Query("My_Mixanismoi").Where("onoma = 'μέλος' and Etairia = 4"))
                ->Integer("Omada"),
            sample.First(Query("My_MixOmades").Where("Etairia = 4"))->Id());
  EXPECT_EQ(sample.Get(kTable, 4).Text("onoma"), "Άτλας (004)");
  // The screen shows the slot of the database that is open, which the copy left alone.
  EXPECT_EQ(StoredRow(kTable, 4).Text("onoma"), "");
  EXPECT_EQ(TextOf("Text1"), "");
  EXPECT_EQ(MainConnection().Count(Query("My_Mixanismoi").Where("Etairia = 4")), 0);
}

// Nothing is written then, and the next press must find the same source, target and file.
TEST_F(MechanismCompanyCopy, ARefusedCopyOrClearingLeavesTheListTheTargetAndTheFileAsTheyWere) {
  WriteFile(DataFolder() + "/notes.mdb", "not a database");
  OpenScreen();
  RevealTools();
  // Among the enabled companies Άτλας is entry 0, so a list reset to every slot would be noticed
  // below.
  Click("Option1(1)");
  Choose("List1", "Άτλας");
  Choose("Combo3", "003");
  // Takes the file typed last and a text that names the failing case. The single row of company 3,
  // counted at the end, shows that a refusal does not leave the target's rows deleted.
  const auto expect_as_before = [&](const QString& file, const char* failure) {
    EXPECT_TRUE(Find<OptionButton>("Option1(1)").Value()) << failure;
    EXPECT_EQ(Entries("List1"), QStringList({"Άτλας"})) << failure;
    EXPECT_EQ(Find<ListBox>("List1").ListIndex(), 0) << failure;
    EXPECT_EQ(TextOf("Label2"), "Άτλας") << failure;
    EXPECT_EQ(TextOf("Text1"), "Άτλας") << failure;
    EXPECT_EQ(TextOf("Combo3"), "003") << failure;
    EXPECT_EQ(TextOf("Text10"), file) << failure;
    EXPECT_EQ(StoredRow(kTable, 3).Text("onoma"), "") << failure;
    EXPECT_EQ(MainConnection().Count(Query("My_Mixanismoi").Where("Etairia = 3")), 1) << failure;
  };
  const std::pair<QString, const char*> files[] = {
      {"/nowhere/x.mdb", "The database /nowhere/x.mdb was not found."},
      {DataFolder() + "/notes.mdb", "is not a database"}};
  for (const auto& [file, failure] : files) {
    Type("Text10", file);
    ExpectMessage("Να γίνει αντιγραφή της εταιρίας [Άτλας] στην θέση Νο.003;", Answer::kYes);
    ExpectMessage(failure);
    Click("Command2");
    expect_as_before(file, failure);
  }

  Type("Text10", "");
  MainConnection().RunScript("pragma query_only = 1");
  ExpectMessage("Να γίνει αντιγραφή της εταιρίας [Άτλας] στην θέση Νο.003;", Answer::kYes);
  ExpectMessage("read-only");
  Click("Command2");
  expect_as_before("", "a copy into a read-only database");
  ExpectMessage("Να γίνει διαγραφή της εταιρίας [Άτλας];", Answer::kYes);
  ExpectMessage("read-only");
  Click("Command3");
  expect_as_before("", "a clearing of a read-only database");
  MainConnection().RunScript("pragma query_only = 0");
  EXPECT_EQ(StoredRow(kTable, 2).Text("onoma"), "Άτλας");
}

TEST_F(MechanismCompanyCopy, OntoItsOwnSlotKeepsEveryRowUnderNewIdsAndLeavesWhatItDoesNotCopy) {
  Connection& main = MainConnection();
  // The IDs have to be gathered before the copy, since the rows keep their names and a new ID is
  // what tells a copy from the original.
  const QList<int> before = [&] {
    QList<int> ids;
    for (const Record& row : main.Open(Query("My_Mixanismoi").Where("Etairia = 2"))) {
      ids << row.Id();
    }
    return ids;
  }();
  AddRow("M_Mixanismoi", {{"Etairia", 2}});
  AddRow("My_SyMixSpecial", {{"EtairiaMix", 2}});
  CopyTo("002");

  EXPECT_EQ(Names(main, "My_Mixanismoi", 2), QStringList({"μέλος", "χωρίς ομάδα", "ξένη ομάδα"}));
  for (const Record& row : main.Open(Query("My_Mixanismoi").Where("Etairia = 2"))) {
    EXPECT_FALSE(before.contains(row.Id())) << row.Id();
  }
  const Record new_group = *main.First(Query("My_MixOmades").Where("Etairia = 2"));
  EXPECT_NE(new_group.Id(), group);
  EXPECT_EQ(main.First(Query("My_Mixanismoi").Where("onoma = 'μέλος'"))->Integer("Omada"),
            new_group.Id());
  EXPECT_EQ(main.Count(Query("My_MixOmades")), 1);
  EXPECT_EQ(main.Count(Query("My_MixSpecial").Where("EtairiaMix = 2")), 1);
  EXPECT_EQ(Names(main, "My_SyMixanismoi", 102), QStringList({"φυσούνα"}));
  EXPECT_EQ(main.Count(Query("M_Mixanismoi").Where("Etairia = 2")), 1);
  EXPECT_EQ(main.Count(Query("My_SyMixSpecial").Where("EtairiaMix = 2")), 1);
  EXPECT_EQ(StoredRow(kTable, 2).Text("onoma"), "Άτλας (002)");
  EXPECT_EQ(TextOf("List1"), "Άτλας (002)");
}

TEST_F(MechanismCompanyCopy, FromTheEnabledOnesIntoAnotherDatabaseShowsTheSlotAmongAllOfThem) {
  OpenScreen();
  RevealTools();
  Type("Text10", DataFolder() + kSampleDatabase);
  Click("Option1(1)");
  EXPECT_EQ(Entries("List1"), QStringList({"Άτλας"}));
  // No slot is chosen here; the question names 001, the first free slot, which the list offers by
  // itself.
  ExpectMessage("Να γίνει αντιγραφή της εταιρίας [Άτλας] στην θέση Νο.001;", Answer::kYes);
  Click("Command2");
  EXPECT_EQ(suite.Connect(kSampleDatabase).Get(kTable, 1).Text("onoma"), "Άτλας (001)");
  // Slot 1 of the open database is still free, so only the list of every slot holds it.
  EXPECT_TRUE(Find<OptionButton>("Option1(0)").Value());
  EXPECT_EQ(Find<ListBox>("List1").ListIndex(), 0);
  EXPECT_EQ(TextOf("List1"), "---  01  ---");
  EXPECT_EQ(StoredRow(kTable, 1).Text("onoma"), "");
}

TEST_F(MechanismCompanyCopy, NeedsAFreeSlotOrEverySlotOnOffer) {
  for (int slot = 1; slot <= 99; ++slot) {
    if (slot != 2) SetRow(kTable, slot, {{"onoma", "used"}});
  }
  OpenScreen();
  RevealTools();
  // A row of asterisks stands in when no slot is free; copying then asks for a slot and does not
  // reach the question.
  EXPECT_EQ(Entries("Combo3"), QStringList({"*************"}));
  ExpectMessage("Choose the slot to copy into");
  Click("Command2");
  DoubleClickAt(FindWidget("Label1(31)"), {5, 5});
  EXPECT_EQ(Entries("Combo3").size(), 99);
}

}  // namespace
}  // namespace lumivar::test
