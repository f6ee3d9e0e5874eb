/*
 * Pins down the fixed-width texts that hold the settings of special constructions, by packing
 * values, unpacking texts and comparing the results with literals. No screen or database takes
 * part. Values that do not fit their width must throw an Error, whereas short or unreadable texts
 * are read without one.
 */
#include "special/constructions/special_settings.h"

#include <gtest/gtest.h>

#include "platform/values/error.h"
#include "support/printers.h"

namespace lumivar::test {
namespace {

// Fills a block up to its 30 characters with @; a longer start would come back uncut.
QString Block(const char* start) { return QString(start) + QString(30 - int(strlen(start)), '@'); }

TEST(DesignBlocks, AreFoundByPlaceAndReplacedWhereTheyStand) {
  // Place 12, sash entry 2, a net and no shutter give 012, 02, 1 and 0.
  const DesignBlock twelfth = {.position = 12, .sash_entry = 2, .net = true};
  EXPECT_EQ(PutDesignBlock("", twelfth), Block("0120210"));

  const QString two = Block("0000001") + Block("0120210");
  const QString changed = PutDesignBlock(two, {.position = 12, .sash_entry = 4, .net = true});
  EXPECT_EQ(changed, Block("0000001") + Block("0120410"));
  EXPECT_EQ(FindDesignBlock(changed, 12),
            (DesignBlock{.position = 12, .sash_entry = 4, .net = true}));
  EXPECT_EQ(FindDesignBlock(two, 0)->louvred_shutter, true);
  EXPECT_FALSE(FindDesignBlock(two, 3));

  // The count of blocks is the length over 30, rounded halves to even: 45 characters hold two.
  const QString short_second = Block("0000001") + "012051@@@@@@@@@";
  EXPECT_EQ(FindDesignBlock(short_second, 12)->sash_entry, 5);
  EXPECT_EQ(PutDesignBlock(short_second, twelfth), Block("0000001") + Block("0120210"));
  // 15 characters are half a block, which rounds to none: nothing is found, and the new block goes
  // behind the fragment.
  const QString fifteen = "000051@@@@@@@@@";
  EXPECT_FALSE(FindDesignBlock(fifteen, 0));
  EXPECT_EQ(PutDesignBlock(fifteen, {}), fifteen + Block("0000000"));

  // What cannot be read shows as one sash without net or shutter.
  EXPECT_EQ(FindDesignBlock(Block("007x99"), 7), (DesignBlock{.position = 7}));
  EXPECT_THROW(PutDesignBlock("", {.position = 1000}), Error);
}

TEST(DesignRows, KeepEverySlotAtItsWidth) {
  const QStringList names(kDesignRows, "box");
  // Each of the eight slots takes five characters, and a minus sign uses one of them: -5 becomes
  // -05,0.
  EXPECT_EQ(PackDesignRows({12.5, 5, -5, 0, 0, 0, 0, 999.9}, true, names),
            "012,5005,0-05,0000,0000,0000,0000,0999,9");
  EXPECT_THROW(PackDesignRows({-5}, false, names), Error);
  // Rounded to one decimal this is 1000,0, one character too many; -100,0 below is too long in the
  // same way.
  EXPECT_THROW(PackDesignRows({999.96}, false, names), Error);
  EXPECT_THROW(PackDesignRows({-100}, true, names), Error);
  EXPECT_EQ(UnpackDesignRows("012,5")[0], 0);  // too short: all zeros
  EXPECT_EQ(UnpackDesignRows("-05,0" + QString("000,0").repeated(7))[0], -5);

  // Ten single digits follow the eight slots of five characters.
  const auto [values, digits] =
      UnpackDesignRowsAndDigits(QString("000,0").repeated(8) + "30x00000" + "00");
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(digits[0], 3);
  EXPECT_EQ(digits[1], 1);  // 0 shows as 1
  EXPECT_EQ(digits[2], 1);
  EXPECT_EQ(PackDesignCharges({1}, names), "001,0" + QString("000,0").repeated(7) + "0000000000");
}

TEST(GlassRanges, ReadAShortTextAsZerosAndRefuseAnEndBeyond99) {
  EXPECT_EQ(UnpackGlassRangeEnds("0510").back(), 0);
  // Ten ends of two digits each: the seven given here, then 00 for the other three.
  EXPECT_EQ(PackGlassRangeEnds({5, 10, 20, 30, 40, 50, 99}, "end"), "05102030405099000000");
  EXPECT_THROW(PackGlassRangeEnds({100}, "end"), Error);
  EXPECT_EQ(UnpackGlassRangeBeads(QString(49, '0'))[0], 0);
  EXPECT_EQ(PackGlassRangeBeads({7}, "bead"), "00007" + QString(45, '0'));
}

}  // namespace
}  // namespace lumivar::test
