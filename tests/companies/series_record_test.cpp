/*
 * Checks the packed texts the catalogue tables use: series records, series masks and colour group
 * names. Encoding and decoding are compared against one full record, then against values that are
 * short, unreadable or too large. The last two tests read the lists and names built on these
 * formats, most of them without a screen. A record is positional, so a field of the wrong width
 * would move the fields behind it.
 */
#include "companies/colour_group_names.h"
#include "companies/series_mask.h"
#include "companies/series_operations.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

// 9 + 24 + 2 characters: the codes up to the glass, six gaps and the order. With the 30 of flag
// and name a default record has 65 and ends before Uf.
const QString kZeroCodes = "000000000" + QString("00,0").repeated(6) + "00";

const SeriesRecord kFull = {.active = true,
                            .name = "Θερμό 70",
                            .type = SeriesType::kFoldingDoor,
                            .surcharge = 15,
                            .gap_axis_class = 5,
                            .mechanism_system = 1,
                            .initial_glass = 123,
                            .joint = 1.5,
                            .window_overlap = 2.5,
                            .door_overlap = 3.5,
                            .glass_gap = 4.5,
                            .hardware_gap = 11.5,
                            .gap_without_sill = 99.9,
                            .order = 4,
                            .uf = 1.4,
                            .groove_depth = 1,
                            .corner_joint = 6,
                            .lock = 7};
// Reads as type 8, surcharge 015, gap class 5, mechanism 1, glass 123, then the six gaps, order
// 04, Uf 1,40, groove depth 1, corner joint 6 and lock 07: 73 characters in all.
const QString kFullPacked =
    "1Θερμό 70" + QString(21, '@') + "801551123" + "01,502,503,504,511,599,9" + "041,401607";

TEST(SeriesRecords, EveryFieldHasItsPlace) {
  EXPECT_EQ(EncodeSeriesRecord(kFull), kFullPacked);
  EXPECT_EQ(DecodeSeriesRecord(kFullPacked), kFull);
}

TEST(SeriesRecords, WhatIsMissingOrUnreadableIsZero) {
  SeriesRecord expected = kFull;
  expected.corner_joint = expected.lock = 0;
  // Uf fills positions 65 to 68 and the groove depth 69, so 70 characters still hold both, and 65
  // hold neither.
  EXPECT_EQ(DecodeSeriesRecord(kFullPacked.left(70)), expected);
  expected.uf = expected.groove_depth = 0;
  EXPECT_EQ(DecodeSeriesRecord(kFullPacked.left(65)), expected);
  // The tail has its full length but no usable value; even the readable 2 is no groove depth and
  // becomes 0.
  EXPECT_EQ(DecodeSeriesRecord(kFullPacked.left(65) + "abcd2xyz"), expected);
}

TEST(SeriesRecords, AValueThatWouldShiftTheRestIsRefused) {
  // The name may have 29 characters beside the flag. 99.95 would be rounded to 100,0 and Uf 10
  // written as 10,00, each five characters for a slot of four.
  for (const SeriesRecord& series : std::initializer_list<SeriesRecord>{{.name = QString(30, 'n')},
                                                                        {.surcharge = -1},
                                                                        {.initial_glass = 1000},
                                                                        {.joint = 99.95},
                                                                        {.uf = 10}}) {
    EXPECT_THROW(EncodeSeriesRecord(series), Error);
  }
}

TEST(SeriesRecords, AShortValueIsTheNameOfADefaultRecord) {
  EXPECT_EQ(RebuildSeriesRecord(""), "0" + QString(29, '@') + kZeroCodes);
  EXPECT_EQ(RebuildSeriesRecord("Παλιά"), "1Παλιά" + QString(24, '@') + kZeroCodes);
  // 59 characters are still taken as a name and cut to 29; from 60 on the value is a record and
  // stays as it is.
  EXPECT_EQ(RebuildSeriesRecord(QString(59, 'n')), "1" + QString(29, 'n') + kZeroCodes);
  EXPECT_EQ(RebuildSeriesRecord(kFullPacked.left(60)), kFullPacked.left(60));
}

TEST(SeriesRecords, ARecordThatIsCutShortIsCompletedBeforeItIsSpread) {
  // The cut falls inside the sixth gap, after "99". Completing it gives 99,0, and that value is
  // spread, while the second record keeps its own characters from position 63.
  const QString completed = kFullPacked.left(61) + ",0";
  EXPECT_EQ(CopySeriesToSameType({kFullPacked.left(61), kFullPacked}, 0),
            QStringList({completed + "00", completed + kFullPacked.mid(63)}));
}

TEST(SeriesMasks, OnlyAOneCountsAndAShortMaskIsFilledUpWhenChanged) {
  // Positions 0 and 41 lie outside the mask and 4 beyond its text; the x at 2 does not count but
  // is kept when the mask is changed.
  SeriesMask mask("1x1");
  for (const int series : {0, 2, 4, 41}) EXPECT_FALSE(mask.Has(series)) << series;
  EXPECT_TRUE(mask.Has(3));
  EXPECT_EQ(mask.Set(1, false).Set(40, true).Packed(), "0x1" + QString(36, '0') + "1");
}

using CompanyTables = ScreenTest;

TEST_F(CompanyTables, ListTheCompaniesAndSeriesOfOneCatalogue) {
  constexpr CatalogueKind kNets = CatalogueKind::kNets;
  AddCompany(CatalogueKind::kProfiles, 1, "Profiles");
  AddCompany(kNets, 7, " Nets ");
  SetRow("ETAIRIES_SITES", 2, {{"onoma", "Disabled"}});
  // Too short for a record, so the rebuilt list turns it into an active series of that name, while
  // the list as stored reports it inactive.
  SetRow("ETAIRIES_SITES", 7, {{"Seira20", "Old name"}});

  const std::vector<CompanyEntry> enabled = LoadCompanyList(kNets, Companies::kEnabled);
  ASSERT_EQ(enabled.size(), 1u);
  EXPECT_EQ(enabled[0].id, 7);
  EXPECT_EQ(enabled[0].name, "Nets");
  EXPECT_EQ(LoadCompanyList(kNets, Companies::kAll).at(1).name, "Disabled");

  const NumberedSeries last = LoadSeries(kNets, 7, ShortRecords::kRebuilt).back();
  EXPECT_EQ(last.number, 20);
  EXPECT_EQ(last.name, "Old name");
  EXPECT_TRUE(last.active);
  EXPECT_FALSE(LoadSeries(kNets, 7, ShortRecords::kAsStored).back().active);
  EXPECT_TRUE(LoadSeries(kNets, 0, ShortRecords::kRebuilt).empty());
}

TEST_F(CompanyTables, ColourGroupNamesAreReadAsFarAsTheyGoFrom150Characters) {
  const QString packed =
      PackColourGroupNames({" Ξύλο ", "a@b", "", "", "", "", "", "0123456789xyz"});
  EXPECT_EQ(packed.size(), 200);
  // 150 of the 200 characters already hold all eight names, trimmed, without "@" and cut to ten.
  // One character fewer and the default names are returned.
  EXPECT_EQ(UnpackColourGroupNames(packed.left(150)),
            (ColourGroupNames{"Ξύλο", "ab", "", "", "", "", "", "0123456789"}));
  EXPECT_EQ(UnpackColourGroupNames(packed.left(149)), (ColourGroupNames{"White", "Coloured"}));
}

}  // namespace
}  // namespace lumivar::test
