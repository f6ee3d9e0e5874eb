#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "companies/catalogue.h"

namespace lumivar {

/// A profile's commercial data in one colour; as it is made, an empty slot. Packed, it is a
/// MaterialLine without description and quantity. A bar length shares the line's code: the code
/// filled up with "^" to 15 characters, "~", and the length as "0000".
struct ColourSlot {
  QString code = {};
  QString store_code = {};
  float price = 1;
  int currency = 1;  ///< `NOMISMATA`.`ID`
  int discount = 0;  ///< `EKPTOSEIS`.`ID`
  std::optional<double> bar_length = {};

  bool operator==(const ColourSlot&) const = default;
};

/// `PROFIL`.`Xromata`: one slot for each colour of the company, in the order of its ColourIdBlock.
using ColourSlots = std::array<ColourSlot, kColoursPerCompany>;

/// What a refusal calls the parts of a slot.
struct ColourSlotNames {
  QString code = "~Kodikos";
  QString price = "~Axia";
  QString bar_length = "~Mikos";
};

/// Always 106 characters. Longer codes are cut, except that a code which leaves no room for its
/// bar length is refused, as is a code without one that would read as one, and a number that does
/// not fit.
QString PackColourSlot(const ColourSlot& slot, const ColourSlotNames& names = {});
/// A bar length of 100 or less reads as none, and a short line as empty texts and zeros.
ColourSlot UnpackColourSlot(const QString& packed);

QString PackColourSlots(const ColourSlots& slots);
ColourSlots UnpackColourSlots(const QString& packed);

/// What a new profile stores.
QString EmptyColourSlots();
/// The stored text, or empty slots in place of one that is too short to be the colours' slots.
QString UsableColourSlots(const QString& stored);

}  // namespace lumivar
