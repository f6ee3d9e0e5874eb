#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <map>

namespace lumivar {

/// One material that goes with a profile. A profile's `MaziTou` holds its links one after another,
/// each like "01|000345|<002>005,0" + "1111*" + Q1 + Q2 + "~~~~~", with Q1 and Q2 filled up with
/// "@". This program only stores the numbers, for the costing program.
struct AccessoryLink {
  static constexpr int kLength = 50;
  static constexpr int kQuantityWidth = 10;
  /// No accessory has this category: the item is a profile that is used as an addition.
  static constexpr int kProfileAddition = 56;
  enum Side { kTop, kBottom, kLeft, kRight, kSides };

  int category = 0;  ///< `AccessoryCategory`, or kProfileAddition
  int item_id = 0;   ///< `DIAFORA`.`ID`, or `PROFIL`.`ID`
  int pieces = 1;
  double deduction = 0;  ///< -99,9 to 999,9; in most categories the spacing of the pieces
  std::array<bool, kSides> sides = {true, true, true, true};
  QString q1;  ///< free texts
  QString q2;

  bool NamesProfile() const { return category == kProfileAddition; }
  bool operator==(const AccessoryLink&) const = default;
};

/// Always 50 characters. What does not fit is refused, the deduction under `deduction_name`.
QString PackAccessoryLink(const AccessoryLink& link, const QString& deduction_name = "~Afairesi");

/// What is missing or unreadable is 0 or empty.
AccessoryLink UnpackAccessoryLink(const QString& entry);

/// The entries of a `MaziTou` text, each 50 characters long. A whole entry keeps its values
/// character for character. A text shorter than one entry has none, and a last piece is completed
/// when it is the greater part of an entry (a half counts when that makes the number even).
QStringList SplitAccessoryLinks(const QString& packed);

/// For accessories that were given other `ID`s: the text with each linked accessory's `ID` replaced
/// as `new_ids` says, and every other character as it was. Links to profiles never change, and
/// neither does a text shorter than one entry.
QString RemapLinkedAccessories(const QString& packed, const std::map<int, int>& new_ids);

}  // namespace lumivar
