/*
 * Checks the packed text of accessory links, in which each entry takes exactly 50 characters and
 * nothing separates one from the next. Packing must therefore refuse whatever would change that
 * length, while splitting and remapping must cope with odd or cut-off text.
 */
#include "profiles/accessory_link.h"

#include <gtest/gtest.h>

#include "platform/values/error.h"
#include "support/printers.h"

namespace lumivar::test {
namespace {

// In order: category, item id, pieces, deduction, four flags, two quantities filled up with "@" to
// ten characters each, and five "~".
const QString kGasket = "01|000345|<002>005,01011*A@@@@@@@@@0123456789~~~~~";
const QString kAddition = "56|000345|<001>-02,50000*@@@@@@@@@@Ω@@@@@@@@@~~~~~";

TEST(AccessoryLinkFormat, PacksAndUnpacksEveryField) {
  const std::pair<AccessoryLink, QString> cases[] = {
      {{1, 345, 2, 5, {true, false, true, true}, "A", "0123456789"}, kGasket},
      {{56, 345, 1, -2.5, {}, "", "Ω"}, kAddition},
  };
  for (const auto& [link, entry] : cases) {
    EXPECT_EQ(PackAccessoryLink(link), entry);
    EXPECT_EQ(UnpackAccessoryLink(entry), link);
  }
}

TEST(AccessoryLinkFormat, RefusesWhatWouldShiftTheLaterEntries) {
  // Each value needs one character too many; 999.95 does so only after rounding, as 1000,0.
  for (const AccessoryLink& link : {AccessoryLink{.item_id = 1000000},
                                    {.deduction = 999.95},
                                    {.deduction = -100},
                                    {.q2 = "eleven long"}}) {
    EXPECT_THROW(PackAccessoryLink(link), Error);
  }
}

TEST(AccessoryLinkFormat, SplitsIntoWholeEntriesOnly) {
  const QString completed = "01|000345|<002>005,01011*@@@@@@@@@@@@@@@@@@@@~~~~~";
  const QString odd = "01|000345|<150>005.01011*a@b@@@@@@@@@@@@@@@@@~~~~~";
  // The expected counts match length / 50 with halves rounded to even: 75 characters make 1.5 and
  // so two entries, 125 make 2.5 and also two. Fewer than 50 give none.
  const std::pair<QString, QStringList> cases[] = {
      {kGasket.left(49), {}},
      {odd + kAddition, {odd, kAddition}},
      {kAddition + kGasket.left(24), {kAddition}},
      {kAddition + kGasket.left(25), {kAddition, completed}},
      {kAddition + odd + kGasket.left(25), {kAddition, odd}},
      {kAddition + kGasket.left(47), {kAddition, kGasket}},
  };
  for (const auto& [packed, entries] : cases) EXPECT_EQ(SplitAccessoryLinks(packed), entries);
}

TEST(AccessoryLinkFormat, RemapsEachAccessoryOnceAndNothingElse) {
  const QString unknown = "03|000009|<0x1>005.02222*@@@@@@@@@@@@@@@@@@@@-----";
  // The ids form a chain: 345 must become 34 and stop there, not go on to 7. The addition keeps
  // 345, because in category 56 the id is a profile's.
  const std::map<int, int> new_ids = {{345, 34}, {34, 7}};
  const QString remapped = QString(kGasket).replace("000345", "000034");
  EXPECT_EQ(RemapLinkedAccessories(kGasket + kAddition + unknown + "01|00034", new_ids),
            remapped + kAddition + unknown + "01|00034");
  EXPECT_EQ(RemapLinkedAccessories(kGasket.left(49), new_ids), kGasket.left(49));
}

}  // namespace
}  // namespace lumivar::test
