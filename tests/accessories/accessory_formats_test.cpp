/*
 * Checks the texts that accessories are packed into, without a screen or a database. Values are
 * packed and read back, and short, long or foreign texts must give a defined result.
 */
#include "accessories/accessory_formats.h"

#include <gmock/gmock.h>

#include "platform/values/error.h"
#include "support/printers.h"

namespace lumivar::test {
namespace {

TEST(AccessoryFormats, StructureQuantitiesSurviveTheirItemLine) {
  // Sixteen values of two digits, so 99 is the largest that fits and 100 must throw.
  const StructureQuantities quantities = {1, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99};
  const QString line = PackMaterialLine({.description = PackStructureQuantities(quantities)});
  EXPECT_EQ(line.left(40), "01001200000000000000000000000099@DOMI#@@");
  EXPECT_EQ(UnpackStructureQuantities(UnpackMaterialLine(line).description), quantities);

  EXPECT_EQ(UnpackStructureQuantities("0102 is no such text"), StructureQuantities{});
  EXPECT_THROW(PackStructureQuantities({100}), Error);
  EXPECT_THROW(PackStructureQuantities({-1}), Error);
}

TEST(AccessoryFormats, RollingDataKeepsTenLinksAndReadsShortCountsAsNone) {
  MaterialLine line;
  // Ten links of five digits fill the 50 characters of the description, so the eleventh is
  // dropped. 99999 is the largest ID that fits.
  PackRollingLinks({true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 99999, 11}}, line);
  EXPECT_EQ(line.description, "00001000020000300004000050000600007000080000999999");
  EXPECT_EQ(UnpackRollingLinks(line),
            (RollingAccessoryLinks{true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 99999}}));

  EXPECT_EQ(PackRollingPieceCounts({2, 10, 3, true}), "02100301");
  EXPECT_EQ(UnpackRollingPieceCounts("02100301"), (RollingPieceCounts{2, 10, 3, true}));
  EXPECT_EQ(UnpackRollingPieceCounts("021003"), RollingPieceCounts{});
}

// An empty text or a leading 1 stands for all 21 positions. Other texts are filled up with zeros
// or cut, so 24 characters lose their last three.
TEST(AccessoryFormats, SeriesValidityIsAlwaysWrittenWhole) {
  const std::pair<const char*, const char*> kCases[] = {
      {"", "111111111111111111111"},
      {"100", "111111111111111111111"},
      {"0", "000000000000000000000"},
      {"0101", "010100000000000000000"},
      {"000000000000000000001111", "000000000000000000001"},
  };
  for (const auto& [stored, written] : kCases) {
    EXPECT_EQ(PackSeriesValidity(UnpackSeriesValidity(stored)), written);
  }
}

// Fewer than five characters set every position. In "x2 -00" the 2 and the zeros clear theirs,
// while the letter, space and dash do not.
TEST(AccessoryFormats, OnlyADigitOfALongEnoughMaskClearsAPosition) {
  const std::pair<const char*, const char*> kCases[] = {
      {"", "111111"}, {"1011", "111111"}, {"10110", "101101"}, {"x2 -00", "101100"}};
  for (const auto& [mask, expected] : kCases) {
    QString read;
    for (int position = 1; position <= 6; ++position)
      read += IsSetInMask(mask, position) ? "1" : "0";
    EXPECT_EQ(read, expected);
  }
}

}  // namespace
}  // namespace lumivar::test
