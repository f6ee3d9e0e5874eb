/*
 * Drives the sliding settings form through its menu, boxes and buttons, then compares the raw text
 * of the Syromena row with what was typed. PaniString holds the mesh line and Temp01 the strike
 * plate line, both packed at fixed widths; MaxParathyro holds the height. Combo3 picks the company
 * whose row is shown, so tests switch away and back to see what a reload gives. Expected messages
 * are registered before the click that raises them.
 */
#include "core/material_line.h"
#include "core/rates.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;

constexpr int kCompany = 3;
const QString kNoDescription(MaterialLine::kDescriptionWidth, QChar(0));

class SlidingSettingsScreen : public ScreenTest {
 protected:
  SlidingSettingsScreen() {
    // The unnamed company 1 is not offered in Combo3. The gaps between 1, 3 and 5 keep list
    // positions apart from company numbers: Aegean is first in the list but is company 3.
    AddCompany(CatalogueKind::kProfiles, 1, "");
    AddCompany(CatalogueKind::kProfiles, kCompany, "Aegean");
    AddCompany(CatalogueKind::kProfiles, 5, "Ionian");
    SetRow("NOMISMATA", 2, {{"Symbolo", "$"}});
    SetRow("NOMISMATA", 3, {{"Symbolo", "£"}});
    SetRow("EKPTOSEIS", 2, {{"Symbolo", "5%"}});
    SetRow("EKPTOSEIS", 3, {{"Symbolo", "10%"}});
    LoadRateTables();  // currency 99 has no symbol, so it is not offered
  }
  static QString Stored(const char* column, int company = kCompany) {
    return StoredRow("Syromena", company).RawText(column);
  }
};

TEST_F(SlidingSettingsScreen, AnEmptyPriceOrHeightStopsTheSaveBeforeAnythingIsWritten) {
  OpenFromMenu(MenuButton::kSlidingSettings);
  // Both prices and the height are saved as valid numbers first, so each case below spoils a
  // single box.
  Type("Text1(2)", "5");
  Type("Text1(6)", "6");
  Type("Text1(3)", "2000");
  Click("Command3");
  ExpectNumberBoxCases(
      dialogs, "Syromena", kCompany,
      {{"Text1(3)", "MaxParathyro", 2000, "", {}},
       {"Text1(2)", "MaxParathyro", 2000, "", {}},
       {"Text1(6)", "MaxParathyro", 2000, " ", {}},
       {"Text1(2)", "MaxParathyro", 2000, "x", {}},
       {"Text1(3)", "MaxParathyro", 2000, "2100", 2100}},
      [] {
        // Leaving Aegean and coming back fills the boxes from its row again; the new store code
        // then gives the save a second change to carry.
        Choose("Combo3", "Ionian");
        Choose("Combo3", "Aegean");
        Type("Text1(1)", "ST-2");
      },
      [] { Click("Command3"); });
}

TEST_F(SlidingSettingsScreen, StoresBothLinesWithTheirOwnRatesAndTheHeight) {
  OpenFromMenu(MenuButton::kSlidingSettings);
  EXPECT_THAT(Entries("Combo3"), ElementsAre("Aegean", "Ionian"));
  Type("Text1(0)", "MESH-0123456789-0123456789");
  Type("Text1(1)", "ST-1");
  Type("Text1(2)", "12.5");
  Choose("Combo1", 1);
  Choose("Combo2", 2);
  Type("Text1(4)", "PLATE");
  Type("Text1(6)", "3,25");
  Choose("Combo5", 1);
  Type("Text1(3)", "2400,5");
  Click("Command3");

  const QString codes_end = "ST-1" + QString("@").repeated(16);
  // The mesh code is cut to its 20 places. Index 1 in Combo1 is stored as 02 and index 2 in Combo2
  // as 03, one above the list position each, which gives 0203.
  EXPECT_EQ(Stored("PaniString"),
            kNoDescription + "MESH-0123456789-0123" + codes_end + "0012,50" + "0203" + "00000");
  EXPECT_EQ(Stored("Temp01"),
            kNoDescription + "PLATE" + QString("@").repeated(35) + "0003,25" + "0102" + "00000");
  EXPECT_EQ(Stored("MaxParathyro"), "2400");

  Choose("Combo3", "Ionian");
  EXPECT_EQ(TextOf("Text1(0)"), "");
  EXPECT_EQ(TextOf("Text1(3)"), "0");
  Choose("Combo3", "Aegean");
  EXPECT_EQ(TextOf("Text1(0)"), "MESH-0123456789-0123");
  EXPECT_EQ(TextOf("Text1(2)"), "12,5");
  EXPECT_EQ(Find<ComboBox>("Combo2").ListIndex(), 2);
  EXPECT_EQ(Find<ComboBox>("Combo5").ListIndex(), 1);
  EXPECT_EQ(TextOf("Text1(6)"), "3,25");
}

TEST_F(SlidingSettingsScreen, KeepsARateThatIsNotOfferedAndRefusesWhatDoesNotFit) {
  // Currency 99 and discount 01 make up 9901. Combo1 can only show the unknown currency as empty,
  // yet a save has to write 99 back.
  const QString line =
      kNoDescription + "CODE" + QString("@").repeated(36) + "0001,00" + "9901" + "00000";
  SetRow("Syromena", kCompany, {{"PaniString", line}, {"MaxParathyro", 7}});
  OpenFromMenu(MenuButton::kSlidingSettings);
  EXPECT_EQ(TextOf("Combo1"), "");
  EXPECT_EQ(TextOf("Text1(3)"), "7");

  // 10000 needs five digits where the packed price has four before its comma, and 40000 is above
  // 32767, the top of a 16-bit SMALLINT.
  const std::tuple<const char*, const char*, const char*> refused[] = {
      // Each caption stands in both lines, and a message names the line too.
      {"Text1(2)", "10000", "«Price, mesh»"},
      {"Text1(6)", "abc", "«Price, strike plate»"},
      {"Text1(3)", "40000", "«Highest window»"},
      // Every reader drops the "@" that fill the line's texts up, and so these too.
      {"Text1(0)", "C@DE", "«Code, mesh» cannot hold «@»"},
      {"Text1(5)", "S@", "«Store code, strike plate» cannot hold «@»"},
  };
  for (const auto& [box, text, message] : refused) {
    const QString kept = TextOf(box);
    Type(box, text);
    ExpectMessage(message);
    Click("Command3");
    EXPECT_EQ(Stored("PaniString"), line) << box;
    // With the kept text back in place, the next case again has one bad box only.
    Type(box, kept);
  }
  Click("Command3");
  EXPECT_EQ(Stored("PaniString"), line);
}

TEST_F(SlidingSettingsScreen, LeavesTheStrikePlateAloneWhereTheFifthColumnIsAnother) {
  // The rebuilt table keeps Temp01 but as its fourth column, with Spare1 fifth, so finding the
  // column by name alone would not pass here.
  MainConnection().RunScript(
      "create table S2 (ID INTEGER primary key autoincrement, PaniString VARCHAR(106) collate "
      "nocase, MaxParathyro SMALLINT default 0, Temp01 VARCHAR(106) collate nocase, Spare1 "
      "VARCHAR(50) collate nocase); insert into S2 select ID, PaniString, MaxParathyro, Temp01, "
      "Spare1 from Syromena; drop table Syromena; alter table S2 rename to Syromena");
  OpenFromMenu(MenuButton::kSlidingSettings);
  Type("Text1(4)", "PLATE");
  Click("Command3");
  EXPECT_EQ(Stored("Temp01"), "");
  Choose("Combo3", "Ionian");
  EXPECT_EQ(TextOf("Text1(4)"), "PLATE");
}

TEST_F(SlidingSettingsScreen, SavesNothingForACompanyWithoutItsRow) {
  MainConnection().Delete(Query("Syromena").Where("ID = ?", kCompany));
  MainConnection().RunScript("pragma query_only = 1");  // a write would now bring a message
  OpenFromMenu(MenuButton::kSlidingSettings);
  Type("Text1(0)", "MESH");
  Click("Command3");
  Click("ReturnB");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
}

}  // namespace
}  // namespace lumivar::test
