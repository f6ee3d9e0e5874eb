#pragma once

#include <QString>
#include <vector>

#include "profiles/accessory_link.h"

namespace lumivar {

/// A link while its profile is being edited.
struct AccessoryLinkLine {
  AccessoryLink Link() const { return UnpackAccessoryLink(entry); }

  QString entry;  ///< packed, so that a link that nobody edits is saved exactly as it was read
  QString name;   ///< the item's code and description; looked up at each load and never stored
};

/// The links of one profile, ordered by category and then by item.
class AccessoryLinkList {
 public:
  /// Reads a `MaziTou` text. Links whose item has been deleted are left out.
  void DecodeAccessoryLinks(const QString& packed);
  QString Packed() const;

  const std::vector<AccessoryLinkLine>& Lines() const { return lines_; }
  /// Does nothing when the item is already linked in that category.
  void Add(const AccessoryLinkLine& line);
  /// For other values of the same item.
  void SetEntry(int index, const QString& entry) { lines_.at(index).entry = entry; }
  void Remove(int index) { lines_.erase(lines_.begin() + index); }
  void Clear() { lines_.clear(); }

  /// Replaces the links of these profiles in the database: of all of them or of none.
  void WriteToProfiles(const std::vector<int>& profile_ids) const;

 private:
  void Insert(const QString& entry, const QString& name);

  std::vector<AccessoryLinkLine> lines_;
};

}  // namespace lumivar
