/*
 * Checks the lock editor, which keeps a lock in Kleidaries with its material lines in the columns
 * Aplo1 to Aplo6, its special accessories as separate rows of Kleid_H1, and the series groups in
 * the profile company's row. Frame2 edits a lock: Command6 applies, Command2 saves and closes,
 * Command5 cancels. The two kinds of lines are stored at different moments: those of the lock wait
 * for a save, while the special accessories of a stored lock are written as they are typed.
 * Several tests therefore check what must survive a cancel, a refused save or a deletion.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kAlpha = 1;
constexpr int kGamma = 3;
constexpr int kProfileCompany = 4;

QString At(int count) { return QString(count, '@'); }
// Ninety fillers cover the description and both codes, followed by a price of 0, the four rate
// digits and a quantity of 0.
QString EmptyLine(const QString& rates) { return At(90) + "0000,00" + rates + "00000"; }

class LockScreen : public ScreenTest {
 protected:
  // Sets up locks that hold values the lists do not offer, such as 12 strike plates and company
  // 77, because saving must not replace them. The series stand in slots 1 and 3, which leaves an
  // unnamed one between them.
  LockScreen() {
    SetRow("M_Etairies", kAlpha, {{"onoma", "Alpha"}, {"Enable", true}});
    SetRow("M_Etairies", kGamma, {{"onoma", "Gamma"}});
    AddDollarAndFivePercent();
    std::vector<SeriesRecord> series(3);
    series[0] = ActiveSeries("First");
    series[2] = ActiveSeries("Third");
    AddCompany(CatalogueKind::kProfiles, kProfileCompany, "Aegean", series);
    AddCompany(CatalogueKind::kProfiles, 5, "Ionian");
    first_ = AddLock("Lock A", kAlpha,
                     {{"Aplo1", "Lock A" + At(44) + "LA-1" + At(36) + "0012,50" + "0202" + "00000"},
                      {"Aplo6", "Hidden" + At(44) + At(40) + "0001,00" + "0101" + "00000"},
                      {"AntikrNum", 12},
                      {"TyposKleidi", 2},
                      {"Energo", true}});
    AddLock("Lock G", kGamma, {{"Etairia", 77}});
    AddLock("Lock B", kAlpha, {});
  }
  // The other fields are written in a second step and so may replace the company, as "Lock G" does
  // with 77.
  static int AddLock(const QString& name, int company, const Fields& other) {
    const int id = AddRow("Kleidaries", {{"onoma", name}, {"Etairia", company}});
    if (!other.empty()) SetRow("Kleidaries", id, other);
    return id;
  }
  static void Open() { OpenFromMenu(MenuButton::kLocks); }
  static QString Stored(int id, const char* column) {
    return StoredRow("Kleidaries", id).RawText(column);
  }
  // The default condition is true for each row and counts the whole table.
  static int SpecialRows(const char* condition = "1") {
    return MainConnection().Count(Query("Kleid_H1").Where(condition));
  }
  int first_ = 0;
};

TEST_F(LockScreen, ListsTheLocksAndSavesAnEditedOneWithWhatItsListsDoNotOffer) {
  Open();
  EXPECT_THAT(Entries("Combo10"), ElementsAre("All", "Alpha", "Gamma"));
  EXPECT_THAT(Entries("List1"), ElementsAre("Lock A", "Lock G", "Lock B"));
  Choose("Combo10", "Alpha");
  EXPECT_THAT(Entries("List1"), ElementsAre("Lock A", "Lock B"));
  Choose("Combo10", "All");
  Click("Command1");
  EXPECT_EQ(TextOf("Text3(0)"), "LA-1");
  EXPECT_EQ(TextOf("Text5(0)"), "12,5");
  EXPECT_EQ(TextOf("Combo1"), "$");
  // The empty text only says that the list has no matching entry; if it were saved as a choice,
  // the 12 would be lost.
  EXPECT_EQ(TextOf("Combo5"), "");  // 12 strike plates: not in the list, and kept
  EXPECT_EQ(TextOf("Combo11"), "45");
  EXPECT_TRUE(Find<CheckBox>("Check2").Ticked());
  // Makes 64 characters with a space at the end, so the stored name is trimmed and the description
  // in the first line is cut to fifty.
  Type("Text1", QString("Renamed ").repeated(8));
  Click("Option2(1)");
  Type("Text3(3)", "EL-1");
  Click("Command2");
  EXPECT_EQ(Stored(first_, "onoma"), QString("Renamed ").repeated(8).trimmed());
  EXPECT_EQ(Stored(first_, "Aplo1"), QString("Renamed ").repeated(7).left(50) + "LA-1" + At(36) +
                                         "0012,50" + "0202" + "00000");
  // A line typed on another page takes the currency and discount of the lock, here 0202.
  EXPECT_EQ(Stored(first_, "Aplo4"), At(50) + "EL-1" + At(36) + "0000,00" + "0202" + "00000");
  // The sixth line had 0101. Currency and discount belong to the lock as a whole, so they are
  // rewritten here too, while the text and the price stay.
  EXPECT_EQ(Stored(first_, "Aplo6"), "Hidden" + At(44) + At(40) + "0001,00" + "0202" + "00000");
  EXPECT_EQ(Stored(first_, "AntikrNum"), "12");
  EXPECT_EQ(TextOf("List1"), QString("Renamed ").repeated(8).trimmed());

  Choose("List1", "Lock G");  // its company is not offered: kept, and shown as none
  Click("Command1");
  EXPECT_EQ(TextOf("Combo6"), "");
  EXPECT_EQ(TextOf("Combo5"), "0");
  EXPECT_EQ(TextOf("Combo1"), "€");
  Click("Command2");
  EXPECT_EQ(Stored(first_ + 1, "Etairia"), "77");
  EXPECT_EQ(Stored(first_ + 1, "Aplo2"), EmptyLine("0101"));
  // The lock's own line had nothing stored and gets the lock's name as its description and the
  // first rates.
  EXPECT_EQ(Stored(first_ + 1, "Aplo1"), "Lock G" + At(84) + "0000,00" + "0101" + "00000");
}

// Every reader drops the "@" that fill a line's texts up, and so the texts' own.
TEST_F(LockScreen, RefusesAnAtInTheTextsOfALineAndWritesNothing) {
  Open();
  Click("Command1");
  Click("Option2(1)");
  const QString line = Stored(first_, "Aplo4");
  const std::pair<const char*, const char*> boxes[] = {
      {"Text3(3)", "«Code, row 1 (Accessories of the electric lock)»"},
      {"Text4(3)", "«Store code, row 1 (Accessories of the electric lock)»"}};
  for (const auto& [box, name] : boxes) {
    const QString kept = TextOf(box);
    Type(box, "E@1");
    ExpectMessage(name + QString(" cannot hold «@»"));
    Click("Command2");
    // Comparing after each refusal shows that neither text got through.
    EXPECT_EQ(Stored(first_, "Aplo4"), line) << box;
    Type(box, kept);
  }
}

TEST_F(LockScreen, ANewLockIsEditedOnceAppliedAndKeepsItsSpecialAccessories) {
  Open();
  Click("Command1");
  Click("Command5");
  Click("Command3");
  EXPECT_FALSE(IsShown("ve(0)"));
  EXPECT_EQ(TextOf("Text1"), "");
  EXPECT_EQ(TextOf("Combo6"), "Alpha");
  EXPECT_EQ(TextOf("Combo1"), "$");
  Find<QWidget>("Text2(13)");
  // The line waits in its box until the lock has an ID; applying the lock below then stores it.
  Type("Text2(13)", "Before it is stored");  // a new lock has no row to key them by
  EXPECT_EQ(SpecialRows(), 0);
  Type("Text1", "New lock");
  Click("Command6");
  const int added = MainConnection().First(Query("Kleidaries").Where("onoma = 'New lock'"))->Id();
  EXPECT_EQ(SpecialRows(), 1);
  Click("Command6");  // edits the lock that it added
  // Three locks come from the fixture, so a second new row would make five.
  EXPECT_EQ(MainConnection().Count(Query("Kleidaries")), 4);

  Click("Option3(0)");
  Type("Text5(12)", "abc");
  Type("Text2(12)", "Bolt");  // the half-typed price does not keep the others from being stored
  // The line whose price cannot be read is not stored, even though its description is complete.
  EXPECT_EQ(SpecialRows("KleidiAA = 12"), 0);
  ExpectMessage("«Price, row 1 (Special accessories, right)» needs a number");
  Click("Command2");
  Type("Text5(12)", "2,5");
  Type("Text3(12)", "B-1");
  Click("Command2");
  // A special accessory has the layout of the other lines, but its currency and discount stay 0000
  // whatever the lock uses.
  EXPECT_EQ(
      StoredRow("Kleid_H1", MainConnection().First(Query("Kleid_H1").Where("KleidiAA = 12"))->Id())
          .RawText("KoinoTEXT"),
      "Bolt" + At(46) + "B-1" + At(37) + "0002,50" + "0000" + "00000");
  // The rows are keyed by lock, profile company and series group, with 0 standing for all series.
  // They are the line typed before the lock was stored and "Bolt".
  EXPECT_EQ(
      SpecialRows(("KleidiID = " + QString::number(added) + " and EtairiaPRO = 4 and SeiraPRO = 0")
                      .toUtf8()
                      .constData()),
      2);

  Choose("List1", "New lock");
  Click("Command1");
  EXPECT_EQ(TextOf("Text2(12)"), "Bolt");
  Choose("Combo4", 2);  // another group: its own lines, none yet
  EXPECT_EQ(TextOf("Text2(12)"), "");
  EXPECT_EQ(TextOf("Text5(12)"), "0");
  Choose("Combo4", 0);
  Type("Text2(13)", "");  // an emptied description takes its line away
  // Only the description decides here: emptying it removes the row and not just the text.
  EXPECT_EQ(SpecialRows("KleidiAA = 13"), 0);
  Type("Text2(14)", "Kept");  // stored as typed, so Cancel keeps it
  Choose("Combo4", 3);
  Click("Command5");
  Click("Command1");  // the lines of all series again, though the company stays the first
  EXPECT_EQ(TextOf("Combo4"), Entries("Combo4").at(0));
  EXPECT_EQ(TextOf("Text2(14)"), "Kept");
  Click("Command5");

  ExpectMessage("Delete", Answer::kYes);
  Click("Command4");  // the lock only
  // "Bolt" and "Kept" remain after the lock they belong to is gone.
  EXPECT_EQ(SpecialRows(), 2);
}

TEST_F(LockScreen, KeepsTheLockLineDescriptionUntilTheNameIsEdited) {
  // The description differs from the lock's name on purpose, so that saving without touching the
  // name shows whether it is overwritten.
  const QString line = "Lock A, as delivered" + At(30) + "LA-1" + At(36) + "0012,50" + "0202";
  SetRow("Kleidaries", first_, {{"Aplo1", line + "00000"}});
  Open();
  Click("Command1");
  Click("Command2");
  EXPECT_EQ(Stored(first_, "Aplo1"), line + "00000");
  Click("Command1");
  Type("Text1", "Lock A2");
  Click("Command2");
  EXPECT_EQ(Stored(first_, "Aplo1"),
            "Lock A2" + At(43) + "LA-1" + At(36) + "0012,50" + "0202" + "00000");
}

// The sixth line has no boxes: its description, codes and price go back byte for byte, whatever
// another program stored there; only currency, discount and quantity are the lock's.
TEST_F(LockScreen, WritesTheUnshownLineBackAsItWasRead) {
  const QString codes = At(40);
  // Each case would change if the line were taken apart and put together again: by trimming, by
  // dropping the inner @, or by reading the price as a number.
  const std::vector<QString> cases = {
      " Hid@den" + At(42) + codes + "0001,00",          // a leading space, an inner @
      "Hidden" + At(44) + " C-1" + At(36) + "-001,50",  // a negative price
      "Hidden" + At(44) + codes + "00x1,0 ",            // a price that reads as no number
      "Hi" + QString(QChar(1)) + "dden" + At(43) + codes + "0001,00",
  };
  Open();
  for (const QString& unshown : cases) {
    // Stored as another program would: no box could write a control character.
    const QString literal =
        "'" + QString(unshown + "030400007").replace(QChar(1), "' || char(1) || '") + "'";
    MainConnection().RunScript(
        QString("update Kleidaries set Aplo6 = %1 where ID = %2").arg(literal).arg(first_));
    Click("Command1");
    // Changes a different line, so that the save has real work while the sixth line goes through
    // it.
    Type("Text3(1)", "S-2");
    Click("Command2");
    EXPECT_EQ(Stored(first_, "Aplo6"), unshown + "0202" + "00000") << unshown.toStdString();
  }
}

TEST_F(LockScreen, DoesNothingWithoutALock) {
  // Removes the fixture's locks before the screen opens, so that it starts with an empty list.
  MainConnection().Delete(Query("Kleidaries"));
  Open();
  Click("Command1");
  Click("Command4");
  EXPECT_FALSE(IsShown("Frame2"));

  // The first lock is selected once added, ready to be edited.
  Click("Command3");
  Type("Text1", "First");
  Click("Command2");
  EXPECT_EQ(TextOf("List1"), "First");
  Click("Command1");
  EXPECT_TRUE(IsShown("Frame2"));
  EXPECT_EQ(TextOf("Text1"), "First");
  Click("Command5");

  Click("Command3");  // an empty name is a name too
  Click("Command2");
  EXPECT_THAT(Entries("List1"), ElementsAre("First", ""));
  Click("ReturnB");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
}

TEST_F(LockScreen, KeepsTheSeriesGroupsOfEachProfileCompany) {
  Open();
  EXPECT_THAT(Entries("Combo7"), ElementsAre("Aegean", "Ionian"));
  // A series slot without a name is listed by its number, so that list entries and positions in
  // the stored text stay in step.
  EXPECT_EQ(Entries("List2").mid(0, 4), QStringList({"First", "-C-02", "Third", "-C-04"}));
  auto& series = Find<ListBox>("List2");
  // The company has no groups stored yet, which reads as all forty series ticked.
  EXPECT_EQ(series.TickedData().size(), 40U);
  Choose("Combo13", 1);
  // Clears the ticks of the second group, so that the two toggles below leave just series 1 and 3.
  Click("Command13(1)");
  ToggleTick("List2", 0);
  ToggleTick("List2", 2);
  Click("Command14");
  const QString all(40, '1');
  // Each group takes forty digits. The second holds the new choice, and the untouched first and
  // third are written out as all ones, because reading goes by position.
  EXPECT_EQ(StoredRow("ETAIRIES_PROFIL", kProfileCompany).RawText("Sxolia"),
            all + "1010" + QString(36, '0') + all + QString(30, '0'));
  // Changing groups and coming back shows that each keeps its own ticks.
  Choose("Combo13", 0);
  EXPECT_EQ(series.TickedData().size(), 40U);
  Choose("Combo13", 1);
  EXPECT_THAT(series.TickedData(), ElementsAre(1, 3));
}

}  // namespace
}  // namespace lumivar::test
