/*
 * Pins down the fixed-width text in which a profile's 100 colour slots are stored, by comparing
 * packed slots with literal text and by reading them back. A slot takes 106 characters, and its
 * code and bar length share one field of 20, so most cases probe where one could be mistaken for
 * the other.
 */
#include "profiles/colour_slots.h"

#include <gtest/gtest.h>

#include "platform/values/error.h"
#include "support/printers.h"

namespace lumivar::test {
namespace {

QString CodeField(const ColourSlot& slot) { return PackColourSlot(slot).mid(50, 20); }

TEST(ColourSlotFormat, EmptySlotsReplaceATextThatIsTooShort) {
  const QString empty = (QString(90, '@') + "0001,00" + "01" + "00" + "00000").repeated(100);
  EXPECT_EQ(EmptyColourSlots(), empty);
  EXPECT_EQ(UsableColourSlots(QString(9999, 'x')), empty);
  // The limit is 10000 characters, below the 10600 of a full text, so a somewhat shorter text is
  // still taken as it is.
  EXPECT_EQ(UsableColourSlots(QString(10000, 'x')), QString(10000, 'x'));
  // The last slot would begin at 99 * 106 = 10494, past the cut, so its price reads as 0 and not
  // as the usual 1.
  EXPECT_EQ(UnpackColourSlots(empty.left(10000)).back().price, 0);
}

TEST(ColourSlotFormat, TheBarLengthSharesTheCodeField) {
  const ColourSlot slot = {"ΑΒ", "S1", 12.5f, 2, 3, 1200};
  EXPECT_EQ(PackColourSlot(slot), QString(50, '@') + "ΑΒ^^^^^^^^^^^^^~1200" + "S1" +
                                      QString(18, '@') + "0012,50" + "02" + "03" + "00000");
  EXPECT_EQ(UnpackColourSlot(PackColourSlot(slot)), slot);

  // The "@" is dropped before filling up: two letters and 13 "^" make 15 places, then come "~" and
  // the length.
  EXPECT_EQ(CodeField({.code = "A@B", .bar_length = 1200}), "AB^^^^^^^^^^^^^~1200");
  EXPECT_EQ(CodeField({.code = "123456789012345678901"}), "12345678901234567890");
  // A length of 100 does not survive the round trip; the slot comes back without one.
  EXPECT_EQ(UnpackColourSlot(PackColourSlot({.code = "AB", .bar_length = 100})),
            ColourSlot{.code = "AB"});
}

TEST(ColourSlotFormat, RefusesWhatWouldShiftOrLoseAField) {
  EXPECT_THROW(PackColourSlot({.code = "1234567890123456", .bar_length = 1200}), Error);
  EXPECT_THROW(PackColourSlot({.bar_length = 10000}), Error);
  EXPECT_THROW(PackColourSlot({.price = 10000}), Error);
  // A rate row added beyond the delivered 99 must not reach the slot as another, wrapped, ID.
  EXPECT_THROW(PackColourSlot({.currency = 300}), Error);
  EXPECT_THROW(PackColourSlot({.discount = 256}), Error);
  // Without a bar length, a "~" in the mark's place would be read back as one.
  EXPECT_THROW(PackColourSlot({.code = "ABCDEFGHIJKLMNO~1200"}), Error);
  EXPECT_THROW(PackColourSlot({.code = "ABCDEFGHIJKLMNO~1200 and more"}), Error);
  // Here "~" is the 3rd, 15th and 17th character. Only in 16th place is it the mark of a length,
  // so these codes come back whole.
  for (const char* code : {"AB~1200", "ABCDEFGHIJKLMN~1200", "ABCDEFGHIJKLMNOP~120"}) {
    EXPECT_EQ(UnpackColourSlot(PackColourSlot({.code = code})), ColourSlot{.code = code});
  }
}

}  // namespace
}  // namespace lumivar::test
