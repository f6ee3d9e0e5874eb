/*
 * Checks the part of the profile editor that changes with the kind of profile, mainly through the
 * four columns it writes. A test stores profiles with chosen column texts, opens the editor on a
 * kind code, works the controls and saves; KindData() then joins the columns of the saved record
 * with "|" for one comparison. A kind code is the series' list type times 100 plus the kind, so
 * 202 is kind 2 of list type 2. Pickers are filled from the stored profiles, so the rows added
 * before opening decide what they offer.
 */
#include <QTabBar>

#include "profiles/editor_fixture.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

class KindPanels : public EditorTest {
 protected:
  /// The four columns that depend on the kind.
  static QString KindData(const Record& profile) {
    // The order matches KindFields(), so a joined text can be written back and compared unchanged.
    QStringList texts;
    for (const char* column : {"TyposPRO1", "TyposPRO2", "AdData50", "Sxima"}) {
      texts << profile.RawText(column);
    }
    return texts.join('|');
  }
  static Fields KindFields(const QString& data) {
    const QStringList texts = data.split('|');
    return {{"TyposPRO1", texts[0]},
            {"TyposPRO2", texts[1]},
            {"AdData50", texts[2]},
            {"Sxima", texts[3]}};
  }
  static QString Zeros(int count) { return {count, '0'}; }
};

TEST_F(KindPanels, EachKindWritesItsOwnColumnsAndKeepsThemOnAPlainOk) {
  // Codes in one case share a layout. "kept" stands in columns that the kind does not write: they
  // are empty on a new profile and must survive a save on an old one.
  struct Case {
    std::vector<KindCode> codes;
    QString when_new;
    QString stored;  // names profiles that no picker offers
  };
  const Case cases[] = {
      {{101, 701}, "0|0|00000,00000000000|", "777|3|10112,50000000000|kept"},
      {{102, 109, 702}, "0|0|0000000000000|", "777|3|0110000000000|kept"},
      {{105, 203, 705}, "0|0|0000000000000|", "4|3|4100077700000|kept"},
      {{107, 208, 707}, "2|0||", "5|3|kept|kept"},
      {{807}, "2|0|00|", "1|3|01|kept"},
      {{111}, "0|0||", "1|5|kept|kept"},
      {{201}, "0|0|000000000000000000,0|", "12|3|007010070200703299,9|kept"},
      {{202},
       "0|0|" + Zeros(45) + "11100|000000000000000XXXXX",
       "-2,5|2|00701007020070300704007050070600707007080070901013|007100071111000XXXXX"},
      {{204},
       "0|0|" + QString("00000,0").repeated(7) + "0|",
       "4|3|02-0012" + QString("00000,0").repeated(6) + "0|kept"},
      {{205, 206}, "0|0|11111" + Zeros(23) + "|", "4|3|01001" + Zeros(23) + "|kept"},
      {{103, 110, 209, 304, 709, 802, 811, 901, 907}, "0|0||", "4|3|kept|kept"},
  };
  for (const Case& kind : cases) {
    for (const KindCode code : kind.codes) {
      SCOPED_TRACE(code);
      OpenEditor(code);
      const Record added = SaveAndClose();
      EXPECT_EQ(KindData(added), kind.when_new);

      // 777 and the like are IDs without a profile. The pickers cannot show them, and saving
      // without a choice must still return them.
      SetRow("PROFIL", added.Id(), KindFields(kind.stored));
      OpenEditor(code, {added.Id()});
      EXPECT_EQ(KindData(SaveAndClose()), kind.stored);
      // Leaves the pickers of the next code empty again, as its expected texts for a new profile
      // require.
      MainConnection().Delete(Query("PROFIL"));
    }
  }
}

// Opens a readable profile first and steps to a damaged one, so leftovers would show. Readable
// parts stay: for 102, "1x7" keeps its 1 and turns the rest into 0; for 205, a lone "0" keeps that
// flag while the other four open as 1; for 202, "00702007" keeps 00702 and drops the incomplete
// number.
TEST_F(KindPanels, WhatCannotBeReadShowsItsOpeningValueAndNotThePreviousProfiles) {
  const std::tuple<KindCode, QString, QString, QString> cases[] = {
      {101, "7|0|11112,5|", "0|0|11|", "0|0|00000,00000000000|"},
      {102, "7|0|111|", "0|0|1x7|", "0|0|1000000000000|"},
      {807, "1|0|11|", "9|0||", "2|0|00|"},
      {205, "0|0|00000|", "0|0|0|", "0|0|01111" + Zeros(23) + "|"},
      {202, "3|1|" + QString("00701").repeated(9) + "00013|007100071111000XXXXX",
       "0|7|00702007|0071", "0|0|00702" + Zeros(40) + "11100|000000000000000XXXXX"},
  };
  for (const auto& [code, previous, damaged, saved] : cases) {
    OpenEditor(code,
               {AddProfile(code, KindFields(previous)), AddProfile(code, KindFields(damaged))});
    Click("ve(1)");
    EXPECT_EQ(KindData(SaveAndClose()), saved) << code;
  }
}

TEST_F(KindPanels, AnOlderDatabaseShowsWhatItHas) {
  const int id = AddProfile(202, {{"TyposPRO1", 3}});
  // Rebuilds the table with TyposPRO1 but without the other three columns of the kind. Opening
  // copes with that; saving is refused with a message.
  MainConnection().RunScript(
      "alter table PROFIL rename to Newer; create table PROFIL as select ID, Kodikos, Perigrafi, "
      "Store, KopiEidos, Katigoria, EidosKoufomatos, EidosProfil, Etairia, MaziTou, seires, "
      "KATASKEVES, Dia1, Dia2, Dia3, Dia4, Dia5, Dia6, Proepilogi, Mikos, GrM, Xromata, "
      "SeiraAxias, TyposPRO1 from Newer");
  OpenEditor(202, {id});
  EXPECT_EQ(TextOf("Text8"), "3");
  ExpectRefusal("has no column");
}

TEST_F(KindPanels, PickersOfferTheCompanysProfilesOfTheCurrentSeries) {
  OpenEditor(101);
  EXPECT_THAT(Entries("Combo7"), ElementsAre("***ERROR***"));
  Click("ReturnB");

  // The one profile that fits. The rows after it are each unfit for another reason, such as
  // series, mask length, empty code, company, category or list type.
  const int gasket = AddProfile(107, {{"Perigrafi", "gasket"}});
  AddProfile(107, {{"Kodikos", "Other series"}, {"seires", Mask({kLouvred})}});
  AddProfile(107, {{"Kodikos", "Short mask"}, {"seires", "1111"}});
  AddProfile(107, {{"Kodikos", ""}});
  AddProfile(107, {{"Etairia", 1}});
  AddProfile(107, {{"Katigoria", 1}});
  AddProfile(207, {{"seires", Mask({kHinged})}});
  const int frame = AddProfile(101);
  OpenEditor(101, {frame});
  EXPECT_THAT(Entries("Combo7"), ElementsAre("P107 gasket"));
  EXPECT_FALSE(IsShown("Combo7"));
  Click("Check6");
  EXPECT_EQ(SaveAndClose().Integer("TyposPRO1"), gasket);

  // Sets the current series to 0, which lifts the series test alone: the other series and the
  // short mask now appear, while the remaining rows stay out.
  all_series = true;
  SetRow("PROFIL", frame, {{"TyposPRO1", 777}});
  OpenEditor(701, {frame});
  EXPECT_THAT(Entries("Combo7"), ElementsAre("P107 gasket", "Other series ", "Short mask "));
  EXPECT_EQ(TextOf("Combo7"), "");  // 777 is kept, and no entry stands for it
  Choose("Combo7", 0);
  EXPECT_EQ(SaveAndClose().Integer("TyposPRO1"), gasket);
}

TEST_F(KindPanels, APickerInViewWithNothingStoredSavesTheProfileThatItShows) {
  const int addition = AddProfile(107);
  const int bead = AddProfile(105);
  const int stile = AddProfile(205);  // a sliding bead's picker lists kind 5 too
  // The picker's ID follows three flags in five digits: ID 12 gives "0100001200000".
  const auto with_bead = [](int id) { return "0|0|010" + Format(id, "00000") + "00000|"; };
  const std::tuple<KindCode, QString, QString> cases[] = {
      {101, "010", NumberText(addition) + "|0|01000,00000000000|"},
      {101, "000", "0|0|00000,00000000000|"},
      {109, "001", NumberText(addition) + "|0|0010000000000|"},
      {105, "010", with_bead(bead)},
      {203, "010", with_bead(stile)},
  };
  // The stored text has flags but no ID. A flag that brings the picker into view makes its first
  // entry count as chosen; with "000" the picker stays hidden and 0 is saved.
  for (const auto& [code, flags, saved] : cases) {
    OpenEditor(code, {AddProfile(code, {{"AdData50", flags}})});
    EXPECT_EQ(KindData(SaveAndClose()), saved) << code;
  }
}

TEST_F(KindPanels, ChoicesRevealTheirFieldsAndAreStored) {
  const std::tuple<KindCode, QStringList, const char*, QString> cases[] = {
      {101, {"Check7", "Check5"}, "Text6", "0|0|10100,00000000000|"},
      {102, {"Option7(1)"}, "Combo3", "0|0|0100000000000|"},
      {105, {"Option9(4)", "Check8", "Check9"}, "Combo4", "0|0|4110000000000|"},
      {807, {"Option1(1)", "Check13(1)"}, "Frame20", "1|0|01|"},
  };
  for (const auto& [code, clicks, revealed, saved] : cases) {
    SCOPED_TRACE(code);
    OpenEditor(code);
    EXPECT_EQ(IsShown("Frame15"), code == 101 || code == 102);
    EXPECT_FALSE(IsShown(revealed));
    for (const QString& control : clicks) Click(control);
    EXPECT_TRUE(IsShown(revealed));
    EXPECT_EQ(KindData(SaveAndClose()), saved);
  }
  OpenEditor(107);
  // For 807 this option together with Check13(1) brings Frame20 into view; for 107 it does not.
  Click("Option1(1)");
  EXPECT_FALSE(IsShown("Frame20"));
}

TEST_F(KindPanels, TheGuideTypeChoosesTheSampleAndWhatThePickersOffer) {
  // The two names differ in case, and both must be found. Their widths of 10 and 20 tell which
  // picture is shown.
  WritePicture(DataFolder() + "/ppic/Deigmata/ODIGSYR1a.jpg", 10);
  WritePicture(DataFolder() + "/ppic/Deigmata/odigsyr2a.JPG", 20);
  AddProfile(203);
  AddProfile(208);
  OpenEditor(201, {AddProfile(201, {{"AdData50", "007010070200703000,0"}})});
  EXPECT_EQ(PictureWidth("Image6"), 10);
  EXPECT_THAT(Entries("Combo5(2)"), ElementsAre("-", "P201 "));
  Click("Option2(9)");
  EXPECT_EQ(PictureWidth("Image6"), 20);

  Click("Option2(7)");
  EXPECT_EQ(PictureWidth("Image6"), 0);
  EXPECT_EQ(TextOf("Label2(10)"), "Glazing bead 2");
  Choose("Combo5(1)", "P203 ");
  Choose("Combo5(2)", "P208 ");
  Click("Option10(3)");
  Type("Text7", "7.25");
  // AdData50 holds three IDs of five digits, one option digit and a number with one decimal:
  // 00000, 00001 for P203, 00002 for P208, then 3, and 7.25 rounded to 07,3.
  EXPECT_EQ(KindData(SaveAndClose()), "7|0|000000000100002307,3|");
}

TEST_F(KindPanels, AGuideTypeWhoseProfilesCannotBeReadOffersNone) {
  AddProfile(201);
  OpenEditor(201);
  Choose("Combo5(0)", "P201 ");
  // The table goes away while the editor is open, so the change of guide type has to read the
  // profiles again and fails. Only "-" remains, and P201 is no longer offered.
  MainConnection().RunScript("alter table PROFIL rename to Unreachable");
  Click("Option2(6)");
  EXPECT_THAT(Entries("Combo5(0)"), ElementsAre("-"));
}

TEST_F(KindPanels, AKindWithoutAPanelShowsItsSampleAndInformation) {
  WritePicture(DataFolder() + "/ppic/Deigmata/Mpini.jpg", 30);
  OpenEditor(104);
  EXPECT_EQ(PictureWidth("Image6"), 30);
  EXPECT_EQ(TextOf("Label3"), "Information");
  EXPECT_TRUE(IsShown("Label1(12)"));
  EXPECT_TRUE(TextOf("Label1(12)").startsWith("a: Μισό κενό"));
  Click("ReturnB");

  OpenEditor(802);
  EXPECT_EQ(TextOf("Label3"), "Special settings");
  EXPECT_TRUE(IsShown("Frame15"));
}

TEST_F(KindPanels, ASlidingSashStoresBothHooksOfAPairAndItsSides) {
  AddProfile(204);
  AddProfile(202);
  OpenEditor(202);
  Choose("Combo6(2)", "P204 ");
  Click("Option15(1)");
  EXPECT_FALSE(IsShown("Combo6(3)"));
  Choose("Combo6(10)", "P204 ");
  for (const char* control : {"Check10(3)", "Option11(3)", "Option13(1)"}) Click(control);

  const TabControl& tabs = Find<TabControl>("SSTab1");
  EXPECT_EQ(tabs.TabCaption(1), "Assembly");
  ClickAt(*tabs.tabBar(), tabs.TabPlace(1).center());
  EXPECT_FALSE(IsShown("Frame14"));
  Click("Option12(1)");
  Choose("Combo6(8)", "P202 ");
  Type("Text8", "-1.5");
  // Pickers 0 to 8 fill nine numbers of five digits in AdData50, followed by five option digits:
  // P204 has ID 1 and stands third, P202 has ID 2 and stands ninth. Pickers 9 and 10 open Sxima,
  // so "00000" and "00001" come before its own five digits.
  EXPECT_EQ(KindData(SaveAndClose()),
            "-1,5|1|" + Zeros(10) + "00001" + Zeros(25) + "0000211113|000000000110000XXXXX");
}

TEST_F(KindPanels, HookValuesStayWithTheirSeries) {
  const QString unused = "00000,0";
  OpenEditor(204);
  ToggleTick("List1", 2);
  Type("Text11(0)", "12.5");
  Type("Text11(1)", "1o");
  ExpectRefusal("«a (2)» needs a number");
  // A hook value has five characters, which allows 999,9 and -9999 but no more.
  Type("Text11(1)", "1000");
  ExpectRefusal("«a (2)» takes values from -9999 to 999,9");
  Type("Text11(1)", "-12,4");
  Type("Text11(2)", "-0,3");
  const int id = SaveAndClose().Id();
  // Seven hooks of seven characters, each two digits for the series and five for the value, then
  // one more digit. The first save writes 00 as the series; -12,4 loses its decimal to fit, and
  // -0,3 becomes a plain zero.
  EXPECT_EQ(StoredRow("PROFIL", id).Text("AdData50"), "00012,500-0012" + unused.repeated(5) + "0");

  OpenEditor(204, {id});
  EXPECT_EQ(TextOf("Label7(1)"), "05. Ionian 120");
  EXPECT_FALSE(IsShown("Text11(2)"));
  ToggleTick("List1", 1);
  // Saving again puts the real series, 02 and 05, before the values.
  EXPECT_EQ(SaveAndClose().Text("AdData50"), "02012,505-0012" + unused.repeated(5) + "0");

  // A series has come in between the two, and the first is switched off for a while.
  std::erase_if(context.series,
                [](const ListedSeries& series) { return series.number == kSliding; });
  OpenEditor(204, {id, AddProfile(204, {{"seires", Mask({})}})});
  Click("Command3");
  // Series 4 and 5 come first because they are on offer. The value of series 2 moves behind them
  // and is not lost while that series is switched off.
  EXPECT_EQ(StoredRow("PROFIL", id).Text("AdData50"),
            "04000,005-001202012,5" + unused.repeated(4) + "0");
  Click("ve(1)");
  // The second profile has no series, so none of the first one's hooks may appear in it.
  EXPECT_EQ(SaveAndClose().Text("AdData50"), unused.repeated(7) + "0");
}

// A mask of 20 flags is read, one of 15 is ignored. In the third case the flag 2 ticks series 2,
// but only the flag 1 of series 5 earns a hook row.
TEST_F(KindPanels, TicksTheSeriesOfAShortMaskAndGivesHookRowsToThoseFlaggedOne) {
  // The sliding series offered are 2, 4 and 5.
  const std::tuple<QString, std::vector<bool>, QStringList> cases[] = {
      {"01010" + Zeros(15), {true, true, false}, {"02. Ionian 80", "04. Olympus 160"}},
      {"01010" + Zeros(10), {false, false, false}, {}},
      {"02001" + Zeros(35), {true, false, true}, {"05. Ionian 120"}},
  };
  for (const auto& [mask, ticks, rows] : cases) {
    SCOPED_TRACE(mask.toStdString());
    OpenEditor(204, {AddProfile(204, {{"seires", mask}})});
    for (int entry = 0; entry < std::ssize(ticks); ++entry) {
      EXPECT_EQ(Find<ListBox>("List1").Ticked(entry), ticks[entry]) << entry;
    }
    QStringList shown;
    for (int row = 0; row < 12; ++row) {
      const QString label = QString("Label7(%1)").arg(row);
      if (IsShown(label)) shown << TextOf(label);
    }
    EXPECT_EQ(shown, rows);
    Click("ReturnB");
  }
}

TEST_F(KindPanels, OnlyTheHookRowsThatAreStoredTakeInput) {
  context.series.clear();
  // 14 series are more than the 12 rows on the form and the seven hooks that the column stores, so
  // row 7 is the first that takes no input.
  for (int number = 1; number <= 14; ++number) {
    context.series.push_back({number, "Series", SeriesListType::kSliding});
  }
  OpenEditor(204, {AddProfile(204, {{"seires", QString(40, '1')}})});
  LookAt("profile-editor-many-hooks");
  EXPECT_TRUE(Find<TextBox>("Text11(6)").Enabled());
  EXPECT_FALSE(Find<TextBox>("Text11(7)").Enabled());
  EXPECT_TRUE(IsShown("Text11(11)"));
}

}  // namespace
}  // namespace lumivar::test
