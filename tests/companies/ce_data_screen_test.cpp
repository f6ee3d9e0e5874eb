/*
 * Drives the screen that edits a series' ini file and compares the file byte for byte after a
 * save. The tests cover naming, trimming, line ends, short files, failed writes and control
 * characters.
 */
#include "companies/companies_screen_fixture.h"
#include "platform/system/files.h"

namespace lumivar::test {
namespace {

using CeData = CompaniesScreen;

TEST_F(CeData, ANamelessSeriesGetsAFileOfSixTrimmedLines) {
  OpenScreen();
  Choose("List2", 11);
  Click("Command5");
  EXPECT_FALSE(Loaded<Form2>()->Enabled());
  EXPECT_EQ(TextOf("Label2"), "Boreal > #12-");
  Type("Text1(0)", " 9Α ");
  Type("Text1(3)", "38 dB");
  Click("Command1");
  // Row 11 counts from 0, hence S12. The Greek capital alpha is the single byte C1, and empty
  // fields keep their lines, so that "38 dB" from field 3 stands on the fourth.
  EXPECT_EQ(ReadFile(DataFolder() + "/ini/CE003S12.ini"), "9\xC1\r\n\r\n\r\n38 dB\r\n\r\n\r\n\r\n");
  Click("Command8");
  EXPECT_EQ(FrontScreen().objectName(), "Form2");
}

TEST_F(CeData, AHeadingThatLooksLikeAKeyIsShownAsItIs) {
  SetRow("ETAIRIES_PROFIL", 3, {{"onoma", "~Boreal"}});
  OpenScreen();
  Choose("List2", 11);
  Click("Command5");
  EXPECT_EQ(TextOf("Label2"), "~Boreal > #12-");
}

TEST_F(CeData, ReadsAShortFileAndReportsASaveThatFails) {
  WriteFile(DataFolder() + "/ini/ce003s01.INI", "E750\nC5\n4");
  OpenScreen();
  Click("Command5");
  EXPECT_EQ(TextOf("Text1(2)"), "4");
  EXPECT_EQ(TextOf("Text1(3)"), "");

  ASSERT_TRUE(QDir(DataFolder() + "/ini").removeRecursively());
  ExpectMessage("could not be written");
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(0)"), "E750");
}

// A pasted NUL once went into the file; one that another program left in it stays out of a save.
TEST_F(CeData, NoControlCharacterReachesTheFile) {
  const QString file = DataFolder() + "/ini/CE003S01.ini";
  WriteFile(file, "E750\x01\nC5\n");
  OpenScreen();
  Click("Command5");
  Paste("Text1(1)", QString("C") + QChar(0) + "4\t");
  ExpectMessage("cannot hold");
  Click("Command1");
  EXPECT_EQ(ReadFile(file), "E750\x01\nC5\n");

  // Retyping this field alone lets the save through, so the refusal was for the \x01 read from the
  // file. The pasted NUL and tab are gone from "C4".
  Type("Text1(0)", "E750");
  Click("Command1");
  EXPECT_EQ(ReadFile(file), "E750\r\nC4\r\n\r\n\r\n\r\n\r\n\r\n");
}

}  // namespace
}  // namespace lumivar::test
