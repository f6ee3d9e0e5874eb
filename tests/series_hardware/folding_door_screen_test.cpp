/*
 * Checks the folding door options of a company, which live in two places. PROM_ROL holds one text
 * with an option digit per series and one with two numbers per series, while the 58 sash values of
 * a series go to an ini file of its own. The tests pick a series in Combo1(1), type values, save
 * with Command3 and compare the texts character by character, because a shift by one place would
 * give values to another series.
 */
#include <QDir>

#include "platform/system/files.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 3;
// One digit for each of forty series, followed by a tail of ten characters that saving must
// preserve.
const QString kDefaultOptions = QString(40, '0') + "XXXXXYYYYY";
// Forty three-digit numbers for box a come first, then forty for box b, both in tenths, and again
// a tail of ten characters. Series n has its a at position 3(n-1)+1 and its b 120 places later.
const QString kDefaultValues = QString(240, '0') + "ZZZZZYYYYY";

class FoldingDoorScreen : public ScreenTest {
 protected:
  // The named series stand in slots 2, 7 and 12, so the list index differs from the series number
  // that positions and file names use. Company 1 has a blank name and is not offered.
  FoldingDoorScreen() {
    std::vector<SeriesRecord> series(12);
    series[1] = {.name = "Inactive"};
    series[6] = ActiveSeries("Folder", SeriesType::kFoldingDoor);
    series[11] = ActiveSeries("Twelve");
    AddCompany(CatalogueKind::kProfiles, 1, " ");
    AddCompany(CatalogueKind::kProfiles, kCompany, "Aegean", series);
  }
  static void Open() { OpenFromMenu(MenuButton::kFoldingDoorOptions); }
  /// The sash values cover the options while they are shown.
  static void TypeSashValue(int box, const QString& text) {
    // The first click shows the sash values and the second hides them, so the options must be
    // showing when this is called.
    Click("Command1");
    Type(QString("Text2(%1)").arg(box), text);
    Click("Command1");
  }
  static QString Stored(const char* column) {
    return StoredRow("PROM_ROL", kCompany).RawText(column);
  }
  QString File(int series) const {
    return suite.Root() + kDataFolder + QString("/ini/fs03%1.ini").arg(series, 2, 10, QChar('0'));
  }
  static QStringList SashTexts() {
    QStringList texts;
    for (int box = 0; box < 58; ++box) texts << TextOf(QString("Text2(%1)").arg(box));
    return texts;
  }
};

TEST_F(FoldingDoorScreen, StoresTheOptionAndValuesInTheSeriesPlacesAndTheSashValuesInItsFile) {
  // Without the folder, saving has to create it before it can write the file.
  QDir(suite.Root() + kDataFolder + "/ini").removeRecursively();
  Open();
  EXPECT_THAT(Entries("Combo1(0)"), ElementsAre("Aegean"));
  EXPECT_THAT(Entries("Combo1(1)"), ElementsAre("Inactive", "Folder", "Twelve"));
  EXPECT_TRUE(Find<OptionButton>("Option1(0)").Value());
  Click("Option1(2)");
  Type("Text1(0)", "12.5");
  Type("Text1(1)", "0");
  TypeSashValue(0, "7");
  TypeSashValue(57, "99");
  Click("Command3");
  EXPECT_EQ(Stored("Etairia"), "0200000000000000000000000000000000000000XXXXXYYYYY");
  // Series 2 has its a at characters 4 to 6, where 12.5 is stored as 125.
  EXPECT_EQ(Stored("DataEt"), "000125" + QString(234, '0') + "ZZZZZYYYYY");
  // Two digits for each of the 58 values make 116 characters.
  EXPECT_EQ(ReadTextLines(File(2)), QStringList({"07" + QString(112, '0') + "99"}));

  Choose("Combo1(1)", "Twelve");  // no file yet: every box shows 0
  EXPECT_EQ(SashTexts(), QStringList(58, "0"));
  EXPECT_TRUE(Find<OptionButton>("Option1(0)").Value());
  Type("Text1(1)", "99,94");
  Click("Command3");
  // All sash values are 0 and there was no file, so none is created.
  EXPECT_FALSE(FileExists(File(12)));
  // Box b of series 12 begins at 120 + 3 * 11 + 1 = 154. The typed 99,94 is rounded to tenths and
  // becomes 999.
  EXPECT_EQ(Mid(Stored("DataEt"), 154, 3), "999");

  Choose("Combo1(1)", "Inactive");
  EXPECT_TRUE(Find<OptionButton>("Option1(2)").Value());
  EXPECT_EQ(TextOf("Text1(0)"), "12,5");
  EXPECT_EQ(TextOf("Text2(0)"), "7");
  for (int box : {0, 57}) TypeSashValue(box, "0");
  Click("Command3");  // all 0: the file is there, so it takes them
  EXPECT_EQ(ReadTextLines(File(2)), QStringList({QString(116, '0')}));
}

TEST_F(FoldingDoorScreen, KeepsTheTailsAndShowsWhatAShortFileLacksAsEmpty) {
  // Both texts are longer than the fifty and 250 characters that are stored, which shows how each
  // tail is cut.
  SetRow("PROM_ROL", kCompany,
         {{"Etairia", "2" + QString(48, '1') + "TAIL-LONGER"},
          {"DataEt", QString(245, '5') + "0123456789"}});
  // Holds two values only, so the other 56 boxes show nothing, and saving writes them as 00.
  WriteTextLines(File(2), {"0102"});
  Open();
  EXPECT_TRUE(Find<OptionButton>("Option1(1)").Value());
  EXPECT_EQ(TextOf("Text1(0)"), "55,5");
  EXPECT_EQ(SashTexts().mid(0, 3), QStringList({"1", "2", ""}));
  Type("Text1(0)", "0,04");
  Click("Command3");
  // The options are cut after fifty characters, so a single letter of the longer tail remains.
  EXPECT_EQ(Stored("Etairia"), "2" + QString(48, '1') + "T");
  EXPECT_EQ(ReadTextLines(File(2)), QStringList({"0102" + QString(112, '0')}));
  // The numbers keep their first 240 characters and the last ten of the old text; the five between
  // them are dropped. The typed 0,04 rounds to 000.
  EXPECT_EQ(Stored("DataEt"), "555000" + QString(234, '5') + "0123456789");
}

TEST_F(FoldingDoorScreen, RefusesAValueThatDoesNotFitAndWritesNothing) {
  Open();
  // In tenths, 100 would need four digits, and a sign has no place at all.
  const std::pair<const char*, const char*> refused[] = {
      {"Text1(0)", "100"}, {"Text1(1)", "-1"}, {"Text1(0)", "abc"}};
  for (const auto& [box, text] : refused) {
    Type(box, text);
    ExpectMessage(QString("«%1»").arg(box == QString("Text1(0)") ? "a" : "b"));
    Click("Command3");
    // Puts a valid value back, so that the next case has one bad box and its message names that
    // one.
    Type(box, "0");
  }
  for (const auto& [box, text] : {std::pair{3, "-1"}, {4, "x"}}) {
    TypeSashValue(box, text);
    ExpectMessage(QString("«3 : 2 - 1, %1»").arg(box - 2));
    Click("Command3");
    TypeSashValue(box, "0");
  }
  EXPECT_EQ(Stored("Etairia"), "");
  EXPECT_FALSE(FileExists(File(2)));
  Click("ReturnB");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
}

TEST_F(FoldingDoorScreen, DoesNothingWithoutACompanyOrASeries) {
  // Clears the series names first and, further down, disables the companies, so that saving is
  // tried with no series and then with no company.
  MainConnection().RunScript("update ETAIRIES_PROFIL set Seira2 = '', Seira7 = '', Seira12 = ''");
  Open();
  EXPECT_THAT(Entries("Combo1(1)"), ElementsAre());
  Click("Command3");
  MainConnection().RunScript("update ETAIRIES_PROFIL set Enable = 0");
  Click("ReturnB");
  Open();
  Click("Command3");
  EXPECT_EQ(MainConnection().Count(Query("PROM_ROL").Where("Etairia is not null")), 0);
  EXPECT_TRUE(ListFiles(suite.Root() + kDataFolder + "/ini", "fs*.ini").isEmpty());
}

}  // namespace
}  // namespace lumivar::test
