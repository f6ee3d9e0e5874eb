/*
 * Checks the conversions between a glass's typed values and the form in which its row stores them.
 * Three optical values share a text of 15 characters, five for each, and the glazing types share a
 * text of 50 flags. Position alone says which value is which, so blanks must be kept as padding.
 */
#include "glazing/glass_record.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace lumivar::test {
namespace {

TEST(GlassRecord, OpticalValuesKeepTheirSlotsWhateverIsBlank) {
  const std::array<QString, 3> names = {"energy", "light", "sound"};
  // Five blanks stand for the empty first value, then 0,80 and 35 are padded to five. Outer blanks
  // are trimmed, the inner one of "0 8" stays, and a sixth character throws instead of pushing the
  // next slot along.
  EXPECT_EQ(PackGlassOpticalValues({{"", "0,80", "35"}}, names), "     0,80 35   ");
  EXPECT_EQ(PackGlassOpticalValues({{" 0 8 ", "", ""}}, names), "0 8            ");
  EXPECT_THROW(PackGlassOpticalValues({{"", "123456", ""}}, names), Error);

  // A text may end inside the third slot: 11 characters still give all three values. With 8
  // characters even the first two are dropped.
  const std::pair<QString, std::array<QString, 3>> kReadings[] = {
      {"     0,80 35   ", {"", "0,80", "35"}},
      {"0 8            ", {"0 8", "", ""}},
      {"0,6  0,7", {}},  // shorter than 9: nothing
      {"0,6  0,7  3", {"0,6", "0,7", "3"}},
      {"", {}},
  };
  for (const auto& [stored, values] : kReadings) {
    EXPECT_EQ(UnpackGlassOpticalValues(stored).values, values) << stored.toStdString();
  }
}

TEST(GlassRecord, AMaskShorterThan49ServesNoType) {
  const QString fifty = "1" + QString(48, '0') + "1";
  EXPECT_EQ(PackGlazingTypeMask(UnpackGlazingTypeMask(fifty)), fifty);
  EXPECT_EQ(UnpackGlazingTypeMask(" " + fifty.left(49) + " ").count(), 1u);  // trimmed, 49 used
  // The first character is a 1 here too, yet at 48 characters the whole mask is dropped.
  EXPECT_TRUE(UnpackGlazingTypeMask(fifty.left(48)).none());
  EXPECT_TRUE(UnpackGlazingTypeMask("").none());
}

TEST(GlassRecord, TheEdgeCoefficientStaysWithinItsRange) {
  // Too large a value is not cut back to the limit: 0.12 stays, but 0.13 becomes 0.08. A negative,
  // empty or unreadable one gives 0. Comma and point both serve as the decimal sign.
  const std::pair<const char*, float> kCases[] = {{"-0.5", 0}, {"0,12", 0.12f}, {"0.13", 0.08f},
                                                  {"abc", 0},  {"", 0},         {"0,05", 0.05f}};
  for (const auto& [typed, stored] : kCases)
    EXPECT_EQ(ClampEdgeCoefficient(typed), stored) << typed;
}

}  // namespace
}  // namespace lumivar::test
