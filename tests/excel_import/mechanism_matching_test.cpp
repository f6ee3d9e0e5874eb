/*
 * Checks `MatchMechanisms` on its own, without screens or a database. The function returns the
 * matches to be written and also changes the cells of the list it is given, so the tests look at
 * both and each starts from a fresh `Listed()`.
 */
#include "excel_import/mechanism_matching.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace lumivar::test {
namespace {

// Mechanisms 1 and 3 both come down to AB125, while 2 differs from them only in case.
std::vector<ListedMechanism> Listed() {
  return {
      {1, "AB 12/5", {{kListedName, "Μεντεσές"}, {kListedCode, "AB 12/5"}, {kListedPrice, "1"}}},
      {2, "ab125", {{kListedName, "Μικρός"}, {kListedCode, "ab125"}, {kListedPrice, "1"}}},
      {3, "AB-125", {{kListedName, "Δεύτερος"}, {kListedCode, "AB-125"}, {kListedPrice, "1"}}}};
}

std::vector<int> Rows(const std::vector<MechanismMatch>& matches) {
  std::vector<int> rows;
  for (const MechanismMatch& match : matches) rows.push_back(match.row);
  return rows;
}

// The outer two lines have the same code once separators are dropped, and the middle one has no
// code left at all.
const std::vector<PriceLine> kTwice = {
    {"AB-12.5", "Πρώτη", 10, "S1"}, {"--", "Κενή", 11, ""}, {"AB125", "Δεύτερη", 20, "S2"}};

TEST(MechanismMatching, GivesAPriceOnceToEachMechanismOfTheSameCodeCaseCounting) {
  std::vector<ListedMechanism> listed = Listed();
  const auto matches = MatchMechanisms(kTwice, listed, MechanismChange::kPrices);
  // The first line takes both mechanisms, so the third finds none still without a new price.
  EXPECT_EQ(Rows(matches), std::vector<int>({1, 3}));
  EXPECT_EQ(*matches[0].price, 10.0f);
  EXPECT_EQ(*matches[0].store, "S1");
  EXPECT_EQ(listed[0].cells[kListedCode], "AB 12/5<->AB125");
  EXPECT_EQ(listed[0].cells[kListedPrice], "10");
  EXPECT_EQ(listed[1].cells[kListedCode], "ab125");  // untouched
}

TEST(MechanismMatching, GivesEveryDescriptionButAnEmptyOneSoTheLastWins) {
  std::vector<ListedMechanism> listed = Listed();
  std::vector<PriceLine> lines = kTwice;
  lines.push_back({"AB125", "", 30, ""});
  const auto matches = MatchMechanisms(lines, listed, MechanismChange::kDescriptions);
  // Three lines with two mechanisms each make six matches, and "--" adds none. Index 4 is the
  // first match of the appended line, whose empty description counts as a match but carries no
  // name.
  EXPECT_EQ(Rows(matches), std::vector<int>({1, 3, 1, 3, 1, 3}));
  EXPECT_FALSE(matches[4].name.has_value());
  EXPECT_EQ(listed[0].cells[kListedName], "Δεύτερη");
  EXPECT_EQ(listed[0].cells[kListedCode], "AB 12/5");
}

TEST(MechanismMatching, GivesAStoreCodeOnceButLetsAnEmptyOneMatchAgain) {
  std::vector<ListedMechanism> listed = Listed();
  const std::vector<PriceLine> lines = {
      {"AB125", "", 1, ""}, {"AB125", "", 1, "S1"}, {"AB125", "", 1, "S2"}};
  const auto matches = MatchMechanisms(lines, listed, MechanismChange::kStoreCodes);
  // The empty code matches 1 and 3 without using them up, "S1" then takes both, and "S2" finds
  // nothing left.
  EXPECT_EQ(Rows(matches), std::vector<int>({1, 3, 1, 3}));
  EXPECT_FALSE(matches[0].store.has_value());
  EXPECT_EQ(*matches[2].store, "S1");
  // Each match puts its store code and "//" in front: the empty one makes "//AB 12/5", then "S1"
  // makes "S1////AB 12/5".
  EXPECT_EQ(listed[0].cells[kListedCode], "S1////AB 12/5");
}

}  // namespace
}  // namespace lumivar::test
