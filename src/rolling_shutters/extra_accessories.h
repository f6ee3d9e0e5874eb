#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The extra accessories of a rolling-shutter box, drive or axle (`R_Koutia`.`ExKoutiKinisis`,
// `R_Ylika`.`ΕΧΑΡΤΙΜΑΤΑ`): entries of ten characters, "03-001234A" for 3 pieces of accessory 1234.

namespace lumivar {

struct ExtraAccessoryEntry {
  int pieces = 1;     ///< 1 to 9 as the screens write it; a stored 10 to 99 is kept
  int accessory = 0;  ///< `DIAFORA`.`ID`, of six digits at most
};

constexpr int kExtraAccessoryWidth = 10;

/// The stored entries as they stand, the last of them perhaps cut short; none for a text that holds
/// "@@".
QStringList SplitExtraAccessories(const QString& stored);
/// Nothing for an entry whose pieces or accessory are not all digits.
std::optional<ExtraAccessoryEntry> ReadExtraAccessory(const QString& entry);
/// Refuses an accessory of more than six digits, naming `name`.
QString PackExtraAccessory(const ExtraAccessoryEntry& entry, const QString& name);

}  // namespace lumivar
