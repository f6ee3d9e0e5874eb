/*
 * Drives the companies screen through its controls and compares what it shows with the rows it
 * stores. A typical test opens the screen, types, chooses or clicks by control name, then reads
 * the table through StoredRow or StoredSeries. Two rules run through the cases: going to another
 * series stores the pending input, while going to another company drops it. List entries count
 * from 0 but series numbers from 1, so entry 1 of List2 is StoredSeries(2). ExpectMessage has to
 * come before the action that brings the message.
 */
#include "companies/companies_screen_fixture.h"
#include "companies/series_mask.h"

namespace lumivar::test {
namespace {

using enum CatalogueKind;

/// The flag and the name of a stored record.
QString Head(const QString& flag_and_name) { return flag_and_name.leftJustified(30, '@'); }

TEST_F(CompaniesScreen, OpensOnTheLastCompanyAndStoresItsFields) {
  OpenScreen();
  EXPECT_EQ(Entries("List1"), QStringList({"Αιγαίο", "Boreal"}));
  EXPECT_EQ(Entries("List2").size(), 40);
  EXPECT_EQ(TextOf("Label1(17)"), "#3");
  EXPECT_EQ(TextOf("Text4"), "B 45");

  // The blanks around both texts are there to be trimmed by the save; the row must hold "Boreas"
  // and "Notes".
  Type("Text1", " Boreas ");
  Type("Text2", " Notes ");
  Type("Text3", "12");
  Click("Check1(0)");
  Click("Check1(3)");
  Click("Command1");
  const Record row = StoredRow(kTable, 3);
  EXPECT_EQ(row.RawText("onoma"), "Boreas");
  EXPECT_EQ(row.RawText("stoixeia"), "Notes");
  EXPECT_EQ(row.Integer("Arithmisi"), 12);
  // ALU was never clicked, so a tick that landed one column too far would show here.
  EXPECT_TRUE(row.Flag("PVC") && !row.Flag("ALU") && row.Flag("ALLO") && row.Flag("Enable"));
  EXPECT_EQ(TextOf("List1"), "Boreas");

  // No Command1 follows, so neither this name nor the next one may reach the table; the last two
  // checks read both companies to prove it.
  Type("Text1", "dropped by another company");
  Choose("List1", 0);
  EXPECT_EQ(TextOf("Text3"), "0");
  EXPECT_FALSE(Find<CheckBox>("Check1(0)").Ticked());
  Type("Text1", "dropped by the return");
  Click("Command8");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
  EXPECT_EQ(StoredRow(kTable, 3).Text("onoma"), "Boreas");
  EXPECT_EQ(StoredRow(kTable, 1).Text("onoma"), "Αιγαίο");
}

// Copied from another program, a text brings tabs, NULs and line breaks; only the notes keep lines.
TEST_F(CompaniesScreen, APastedTextLosesItsControlCharactersAndOnlyTheNotesKeepItsLines) {
  // Without its tab, NUL and delete character the first line is "B45". One-line boxes stop at the
  // line break, while Text2 keeps the break and the second line without its trailing escape
  // character.
  const QString pasted = QString("B\t4") + QChar(0) + "5\x7F\r\nsecond line\x1B";
  OpenScreen();
  Paste("Text1", pasted);
  Paste("Text2", pasted);
  Paste("Text4", pasted);
  Click("Command1");
  EXPECT_EQ(StoredRow(kTable, 3).RawText("onoma"), "B45");
  EXPECT_EQ(StoredRow(kTable, 3).RawText("stoixeia"), "B45\r\nsecond line");
  EXPECT_EQ(DecodeSeriesRecord(StoredSeries(1)).name, "B45");
}

using EmptyCompaniesScreen = ScreenTest;

TEST_F(EmptyCompaniesScreen, TheSpreadButtonNamesNoTypeButInTheScreensLanguage) {
  OpenFromMenu(MenuButton::kProfileCompanies);
  // The alias has no companies and no OpenScreen, so the wait for the editor is repeated here,
  // again with at most 100 waits of 20.
  for (int waited = 0; waited < 100 && !IsShown("Frame3"); ++waited) Wait(20);
  EXPECT_EQ(TextOf("Command4"), "To all --------------");
}

TEST_F(CompaniesScreen, EveryControlOfTheEditorFillsItsSlotAndShowsItAgain) {
  const int glass = AddRow("TZAMIA", {{"Kodikos", "4-16-4"}});
  // The numbers all differ, so two boxes stored in each other's slot would be noticed. They are
  // written just as the screen shows them again: "9" is stored as "09" but must come back as "9".
  const std::pair<const char*, const char*> boxes[] = {
      {"Text4", "Θερμό"}, {"Text8", "9"},   {"Text13", "1,85"}, {"Text5", "2,2"},
      {"Text6", "3,3"},   {"Text7", "4,4"}, {"Text9", "1,5"},   {"Text10", "16,6"},
      {"Text12", "5,5"},  {"Text11", "12"}};
  const std::pair<const char*, const char*> lists[] = {
      {"Combo1", "22-9"}, {"Combo2", "4-16-4"}, {"Combo3", "C07"}, {"Combo9", "Other2"}};
  const char* options[] = {"Option1(3)", "Option3(1)", "Option4(1)"};
  OpenScreen();
  for (const auto& [box, text] : boxes) Type(box, text);
  for (const auto& [list, entry] : lists) Choose(list, entry);
  for (const char* option : options) Click(option);
  EXPECT_EQ(TextOf("List2"), "Θερμό");
  EXPECT_EQ(TextOf("Command4"), "To all Heavy-duty");

  // Leaving the series is what stores it; Command1 is not clicked in this test.
  Choose("List2", 1);
  // After the 30 characters of flag and name come type 3, surcharge 012, gap class 4, mechanism 1
  // and the glass ID in three digits. Six gaps of four characters follow, then order 09, Uf 1,85,
  // groove depth 1, corner joint 6 and lock 07.
  EXPECT_EQ(StoredSeries(1), Head("1Θερμό") + "301241" + Format(glass, "000") +
                                 "01,502,203,304,405,516,6091,851607");
  EXPECT_EQ(DecodeSeriesRecord(StoredSeries(2)), ActiveSeries("B 70", SeriesType::kSliding));

  Choose("List2", 0);
  for (const auto& [box, text] : boxes) EXPECT_EQ(TextOf(box), text);
  for (const auto& [list, entry] : lists) EXPECT_EQ(TextOf(list), entry);
  for (const char* option : options) EXPECT_TRUE(Find<OptionButton>(option).Value()) << option;
}

// Lists and option buttons must mark the series as changed by themselves. Each case makes a single
// choice, so no typed text can cause the save in its place.
TEST_F(CompaniesScreen, AChoiceAloneIsKeptWhenTheSeriesIsLeft) {
  const int glass = AddRow("TZAMIA", {{"Kodikos", "4-16-4"}});
  struct Case {
    std::function<void()> choose;
    std::function<int(const SeriesRecord&)> stored;
    int expected;
  };
  const Case cases[] = {
      {[] { Choose("Combo1", "20-13"); }, &SeriesRecord::gap_axis_class, 3},
      {[] { Choose("Combo2", "4-16-4"); }, &SeriesRecord::initial_glass, glass},
      {[] { Choose("Combo3", "C12"); }, &SeriesRecord::lock, 12},
      {[] { Choose("Combo9", "Other2"); }, &SeriesRecord::corner_joint, 6},
      {[] { Click("Option4(1)"); }, &SeriesRecord::groove_depth, 1},
  };
  OpenScreen();
  // The cases alternate between the first two series: the one left for storing is the one the
  // previous case moved to.
  for (int series = 0; const auto& [choose, stored, expected] : cases) {
    SCOPED_TRACE(expected);
    choose();
    Choose("List2", 1 - series);  // leaves the series without a key typed or a type clicked
    EXPECT_EQ(stored(DecodeSeriesRecord(StoredSeries(1 + series))), expected);
    series = 1 - series;
  }
}

TEST_F(CompaniesScreen, OldValuesAreRebuiltAndOnlyTheShownOneIsPackedAnew) {
  // The glass ID 777 has no row in TZAMIA. The value is 65 characters long, ending after the
  // order, so it counts as a record and not as an old bare name.
  const QString unknown_glass = Head("1Glass") + "100000777" + QString("00,0").repeated(6) + "00";
  SetRow(kTable, 3, {{"Seira1", "First"}, {"Seira2", "Second"}, {"Seira3", unknown_glass}});
  OpenScreen();
  EXPECT_TRUE(Ticked("List2", 1));
  Click("Command1");
  // The shown series goes through the editor and is encoded in full, 73 characters; the rebuilt
  // ones below stay at 65, without the fields after the order.
  EXPECT_EQ(StoredSeries(1), EncodeSeriesRecord(ActiveSeries("First", SeriesType::kNone)));
  EXPECT_EQ(StoredSeries(2), RebuildSeriesRecord("Second"));
  EXPECT_EQ(StoredSeries(3), unknown_glass);
  EXPECT_EQ(StoredSeries(40), RebuildSeriesRecord({}));
  Choose("List2", 2);
  // A glass that is not found shows as "-", although the stored 777 was left as it was by the
  // save.
  EXPECT_EQ(TextOf("Combo2"), "-");
}

TEST_F(CompaniesScreen, AFreeSlotIsEnabledOnlyOnceItHasAName) {
  OpenScreen();
  Click("Check2");
  // Check2 lists the free slots as well, so from here entry 1 is company 2 and no longer Boreal.
  EXPECT_EQ(Entries("List1").mid(0, 4), QStringList({"Αιγαίο", "#02-", "Boreal", "#04-"}));
  ToggleTick("List1", 1);
  EXPECT_FALSE(Ticked("List1", 1));
  EXPECT_FALSE(StoredRow(kTable, 2).Flag("Enable"));

  Type("Text1", "New");
  Click("Command1");
  // This number is not saved by Command1: the tick that follows stores the pending fields together
  // with the flag.
  Type("Text3", "7");
  ToggleTick("List1", 1);
  EXPECT_TRUE(StoredRow(kTable, 2).Flag("Enable"));
  EXPECT_EQ(StoredRow(kTable, 2).Integer("Arithmisi"), 7);

  EXPECT_EQ(TextOf("List1"), "New");

  // Clearing the name of an enabled company must also clear its flag, or a nameless company would
  // remain enabled.
  Type("Text1", "");
  Click("Command1");
  EXPECT_EQ(TextOf("List1"), "#02-");
  EXPECT_FALSE(Ticked("List1", 1));
  EXPECT_FALSE(StoredRow(kTable, 2).Flag("Enable"));
}

TEST_F(CompaniesScreen, ASeriesIsInUseOnlyWithAName) {
  OpenScreen();
  EXPECT_EQ(Entries("List2").mid(1, 3), QStringList({"B 70", "#03-", "#04-"}));
  // Entry 4 is the fifth series, still unnamed, so the tick is taken back. Once Text4 has a name
  // the same toggle holds.
  ToggleTick("List2", 4);
  EXPECT_FALSE(Ticked("List2", 4));
  Type("Text4", "Fifth");
  EXPECT_EQ(TextOf("List2"), "Fifth");
  ToggleTick("List2", 4);
  ToggleTick("List2", 1);
  EXPECT_THAT(StoredSeries(5).toStdString(), testing::StartsWith("1Fifth@"));
  EXPECT_THAT(StoredSeries(2).toStdString(), testing::StartsWith("0B 70@"));

  Choose("List2", 0);
  // The list follows the typing at once, but the tick and the stored flag change with the save.
  Type("Text4", "");
  EXPECT_EQ(TextOf("List2"), "#01-");
  Click("Command1");
  EXPECT_FALSE(Ticked("List2", 0));
  EXPECT_THAT(StoredSeries(1).toStdString(), testing::StartsWith("0@"));
}

TEST_F(CompaniesScreen, TicksSetByKeyboardShowWhatTheNextSaveStores) {
  OpenScreen();
  Choose("List2", 0);
  // Space changes the tick in the list and Down then leaves the series; the save must store the
  // tick as it was shown.
  Press(Qt::Key_Space);
  Press(Qt::Key_Down);
  Click("Command1");
  EXPECT_FALSE(DecodeSeriesRecord(StoredSeries(1)).active);

  Choose("List1", 1);
  // Here the pending tick belongs to a company, and Up moves to another one before a save. The
  // change is dropped, so Boreal appears ticked again.
  Press(Qt::Key_Space);
  Press(Qt::Key_Up);
  EXPECT_EQ(TextOf("Text1"), "Αιγαίο");
  EXPECT_TRUE(Ticked("List1", 1));
}

TEST_F(CompaniesScreen, AValueThatDoesNotFitIsRefusedByNameAndItsSeriesStays) {
  const QString before = StoredSeries(1);
  OpenScreen();
  // These values exceed their slot or are not numbers. For example, surcharge 1000 needs four
  // digits where three are kept, and 9,999 with two decimals would become 10,00, five characters
  // instead of four.
  for (const auto& [box, text, message] : {std::tuple{"Text11", "1000", "«Surcharge %» takes"},
                                           {"Text9", "-1", "«Weld allowance» takes"},
                                           {"Text13", "9,999", "«Uf» takes"},
                                           {"Text6", "x", "«External doors» needs a number"},
                                           {"Text3", "40000", "«Series» takes"}}) {
    Type(box, text);
    ExpectMessage(message);
    Click("Command1");
    EXPECT_EQ(TextOf(box), text);
    // A valid value goes back in, otherwise the next round would be refused for this box and not
    // for its own.
    Type(box, "0");
  }
  // Every reader drops the "@" that fill the name up, and so the name's own.
  Type("Text4", "B@70");
  ExpectMessage("«Name» cannot hold «@»");
  Click("Command1");
  EXPECT_EQ(StoredSeries(1), before);
  Type("Text4", "B 45");

  // Ticking another series, moving by keyboard and spreading the values all have to store the
  // shown series first. Each brings the refusal once and must leave selection, typed text, ticks
  // and table unchanged.
  Type("Text11", "1000");
  ExpectMessage("«Surcharge %»");
  ToggleTick("List2", 1);
  ExpectMessage("«Surcharge %»");
  Press(Qt::Key_Down);
  ExpectMessage("«Surcharge %»");
  Click("Command4");
  EXPECT_EQ(TextOf("List2"), "B 45");
  EXPECT_EQ(TextOf("Text11"), "1000");
  EXPECT_TRUE(Ticked("List2", 1));
  EXPECT_EQ(StoredSeries(1), before);
}

TEST_F(CompaniesScreen, DoesNotOverwriteAnotherUsersChange) {
  OpenScreen();
  // Series 9 is not the one being edited. A change anywhere in the loaded row is enough to refuse
  // the save, since writing the row would put the old value back.
  SetRow(kTable, 3, {{"Seira9", "Theirs"}});
  ExpectMessage("Another user has changed");
  Click("Command1");
  EXPECT_EQ(StoredSeries(9), "Theirs");
}

TEST_F(CompaniesScreen, ACompanyThatCannotBeLoadedShowsNothingOfTheOneBefore) {
  OpenScreen();
  // The row disappears after the list was filled, so its entry can still be chosen but no longer
  // loaded.
  MainConnection().Delete(Query(kTable).Where("ID = 1"));
  ExpectMessage("no longer");
  Choose("List1", 0);
  EXPECT_EQ(TextOf("Text1") + TextOf("Text4"), "");
  EXPECT_TRUE(Entries("List4").isEmpty());
  // With no company loaded the save must do nothing; writing the emptied boxes to the company
  // shown before would erase Boreal.
  Click("Command1");
  EXPECT_EQ(StoredRow(kTable, 3).Text("onoma"), "Boreal");
}

TEST_F(CompaniesScreen, SpreadsTheTechnicalValuesToEverySeriesOfTheType) {
  const QString zeros = QString("00,0").repeated(6);
  // 30 + 9 + 21 makes 60 characters, just long enough to count as a record, but the last gap is
  // missing three of its four.
  const QString cut_short = Head("0") + "100500000" + zeros.left(21);
  SetRow(kTable, 3,
         {{"Seira3", Head("1Own") + "102500000" + zeros + "421,501399"}, {"Seira4", cut_short}});
  const QString other_type = StoredSeries(2);
  OpenScreen();
  Type("Text10", "7.5");
  Type("Text11", "3");
  Choose("Combo1", "20-13");
  ExpectMessage("Continue?", Answer::kNo);
  Click("Command4");
  EXPECT_EQ(StoredSeries(4), cut_short);

  ExpectMessage("Continue?", Answer::kYes);
  Click("Command4");
  // The shared part is gap class 3, mechanism 0, glass 000, five gaps of zero and the sixth as
  // 07,5. The typed surcharge 3 is not in it.
  const QString shared = "30000" + zeros.left(20) + "07,5";
  EXPECT_EQ(StoredSeries(2), other_type);
  // Each target keeps its name, flag and surcharge, 025 and 005 here, and whatever follows the
  // gaps. Series 4 had nothing there, so its order is filled up with 00.
  EXPECT_EQ(StoredSeries(3), Head("1Own") + "1025" + shared + "421,501399");
  EXPECT_EQ(StoredSeries(4), Head("0") + "1005" + shared + "00");

  Click("Option1(0)");
  Click("Command4");  // no question for a series without a type
}

class SeriesDeletion : public CompaniesScreen {
 protected:
  static int AddProfile(const QString& mask, int company = 3, CatalogueKind kind = kProfiles) {
    return AddRow("PROFIL", {{"seires", mask}, {"Etairia", company}, {"Katigoria", kind}});
  }

  // Must stay above the next member, whose initialiser reads it. The base constructor has already
  // run by then, so the rows join the companies it added.
  const QString only_second = SeriesMask::Only(2).Packed();
  const int alone = AddProfile(only_second);
  const int shared = AddProfile(SeriesMask::Only(2).Set(5, true).Packed());
};

TEST_F(SeriesDeletion, DeletesTheProfilesOfThisSeriesAloneAndTakesTheOthersOutOfIt) {
  // Three rows the deletion has to pass over: one with a short mask of two characters, one of
  // another company and one of another catalogue.
  const std::pair<int, QString> untouched[] = {{AddProfile("01"), "01"},
                                               {AddProfile(only_second, 1), only_second},
                                               {AddProfile(only_second, 3, kNets), only_second}};
  OpenScreen();
  Choose("List2", 1);
  // The button appears at the third character. Removing that character leaves it visible, so the
  // click itself has to check the text again.
  Type("Text15", "ab");
  EXPECT_FALSE(IsShown("Command9"));
  TypeText("c");
  Press(Qt::Key_Backspace);
  Click("Command9");  // still shown, but it does nothing
  Type("Text15", "abc");
  ExpectMessage("Delete <B 70>", Answer::kNo);
  Click("Command9");

  ExpectMessage("Delete <B 70>", Answer::kYes);
  // One profile deleted, one changed: the shared one loses series 2 and keeps series 5.
  ExpectMessage("Delete/Change profils: 1 / 1");
  Click("Command9");
  EXPECT_FALSE(MainConnection().Find("PROFIL", alone));
  EXPECT_EQ(StoredRow("PROFIL", shared).Text("seires"), SeriesMask::Only(5).Packed());
  for (const auto& [id, mask] : untouched) EXPECT_EQ(StoredRow("PROFIL", id).Text("seires"), mask);
  EXPECT_EQ(TextOf("Text15"), "");
  EXPECT_FALSE(IsShown("Command9"));
}

TEST_F(SeriesDeletion, DeletesNothingWhenTheCompanyCannotBeSaved) {
  OpenScreen();
  Choose("List2", 1);
  // The company is saved before its profiles are touched. This change makes that save fail after
  // the question was answered, and both profiles must survive.
  SetRow(kTable, 3, {{"onoma", "Theirs"}});
  Type("Text15", "abc");
  ExpectMessage("Delete <B 70>", Answer::kYes);
  ExpectMessage("Another user has changed");
  Click("Command9");
  EXPECT_EQ(MainConnection().Count(Query("PROFIL")), 2);
}

TEST_F(CompaniesScreen, RollingShuttersHaveTwentySeriesAndAShortEditor) {
  AddCompany(kRollingShutters, 2, "Rollo", {ActiveSeries("R 1")});
  OpenScreen(MenuButton::kShutterCompanies);
  EXPECT_EQ(Entries("List2").size(), 20);
  for (const char* hidden : {"Command5", "Option1(0)", "Text5", "Text11"}) {
    EXPECT_FALSE(IsShown(hidden)) << hidden;
  }
  Type("Text13", "2");
  Click("Option5(1)");
  // In this editor Option5 sets the groove depth. The second series has to show its own value, not
  // the choice just made for the first.
  Choose("List2", 1);
  EXPECT_TRUE(Find<OptionButton>("Option5(0)").Value());
  const SeriesRecord stored = LoadSeries(kRollingShutters, 2, ShortRecords::kAsStored).front();
  EXPECT_EQ(stored.groove_depth, 1);
  EXPECT_EQ(stored.uf, 2);
}

TEST_F(CompaniesScreen, WithoutACompanyNothingIsStored) {
  OpenScreen(MenuButton::kNetCompanies);
  // The fixture adds profile companies alone, so the net catalogue has none enabled; showing the
  // free slots gives Text1 a company, and hiding them takes it away again.
  Click("Check2");
  Type("Text1", "left over");
  Click("Check2");
  EXPECT_EQ(TextOf("Text1"), "");
  EXPECT_TRUE(Entries("List2").isEmpty());

  MainConnection().RunScript("pragma query_only = 1");  // any write would bring a message
  Type("Text4", "Nothing");
  Type("Text15", "abc");
  // Command9 can be clicked because "abc" was typed. The controls may neither write nor leave
  // Form2.
  for (const char* control :
       {"Command1", "List1", "List2", "Command9", "Command6", "Command2", "Image2"}) {
    Click(control);
  }
  EXPECT_EQ(FrontScreen().objectName(), "Form2");
}

TEST_F(CompaniesScreen, AsksForTheTransferScreensAndReloadsAfterAnImport) {
  // Opened directly and not from the menu, because the handlers need the screen object itself.
  Form2& screen = FrontScreen().Open<Form2>(kProfiles);
  QStringList requests;
  screen.ExportRequested += [&] { requests << "export"; };
  screen.ImportRequested += [&] { requests << "import"; };
  Click("Command6");
  // Without the template the second export ends in a message and raises no request, while the
  // import does not need the file. Hence exactly one of each.
  ASSERT_TRUE(QFile::remove(DataFolder() + kTransferTemplate));
  ExpectMessage("missing file #144");
  Click("Command6");
  Click("Command7");
  EXPECT_EQ(requests, QStringList({"export", "import"}));

  AddCompany(kProfiles, 4, "Imported");
  screen.ReloadAfterImport();
  EXPECT_EQ(screen.SelectedCompanyId(), 4);
  // With the free slots listed too, the reload must still end on the imported company.
  Click("Check2");
  screen.ReloadAfterImport();
  EXPECT_EQ(screen.CompanyName(), "Imported");
}

}  // namespace
}  // namespace lumivar::test
