/*
 * Keeps a profile's links as packed entries with looked-up names, sorted by the entry text.
 * Decoding splits the stored text, looks up each item and inserts it; Packed joins the entries
 * again for saving. WriteToProfiles puts that same text into several profiles within one
 * transaction.
 */
#include "profiles/editor/links/link_list.h"

#include <algorithm>

#include "core/packed_text.h"
#include "core/program_state.h"
#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kLongestName = 59;

/// Nothing when the item no longer exists.
std::optional<QString> LookUpName(const AccessoryLink& link) {
  try {
    const std::optional<Record> item =
        MainConnection().First(Query(link.NamesProfile() ? "PROFIL" : "DIAFORA")
                                   .Columns({"Kodikos", "Perigrafi"})
                                   .Where("ID = ?", link.item_id));
    // No record means that the link is dropped; a failed query instead gives a substitute name,
    // such as #123 for item 123, and the link is kept.
    if (!item) return std::nullopt;
    return item->Text("Kodikos") + ' ' + item->Text("Perigrafi");
  } catch (const Error&) {
    // The item may well be there, and without its link the next save would lose it for good.
    return "#" + NumberText(link.item_id);
  }
}

}  // namespace

void AccessoryLinkList::DecodeAccessoryLinks(const QString& packed) {
  Clear();
  for (const QString& entry : SplitAccessoryLinks(packed)) {
    if (const auto name = LookUpName(UnpackAccessoryLink(entry))) Insert(entry, *name);
  }
}

QString AccessoryLinkList::Packed() const {
  QString packed;
  for (const AccessoryLinkLine& line : lines_) packed += line.entry;
  return packed;
}

void AccessoryLinkList::Add(const AccessoryLinkLine& line) {
  // Compares category and item only, so an entry with other pieces or another deduction still
  // counts as a duplicate and the first one stays. Decoding does not make this test.
  const auto item_of = [](const AccessoryLinkLine& other) {
    const AccessoryLink link = other.Link();
    return std::pair(link.category, link.item_id);
  };
  if (std::ranges::count(lines_, item_of(line), item_of) == 0) Insert(line.entry, line.name);
}

void AccessoryLinkList::WriteToProfiles(const std::vector<int>& profile_ids) const {
  const QString packed = Packed();
  Transaction transaction(MainConnection());
  for (const int id : profile_ids) {
    std::optional<Record> profile =
        MainConnection().First(Query("PROFIL").Columns({"MaziTou"}).Where("ID = ?", id));
    // Throwing here skips the commit, so the profiles updated earlier in the loop are not changed
    // either.
    if (!profile) throw Error("The record no longer exists.");
    (*profile)["MaziTou"] = packed;
    profile->Update();
  }
  transaction.Commit();
}

void AccessoryLinkList::Insert(const QString& entry, const QString& name) {
  // An entry begins with its category and its item, both with leading zeros.
  const auto place = std::ranges::upper_bound(lines_, entry, {}, &AccessoryLinkLine::entry);
  // An equal entry goes behind those already there, which keeps the order in which they were read.
  lines_.insert(place, {entry, StripAt(Left(name, kLongestName))});
}

}  // namespace lumivar
