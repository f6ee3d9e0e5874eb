#pragma once

#include <QString>
#include <cstdint>

namespace lumivar {

/// One item line. Packed, it is the three texts filled up with "@", then the price as "0000.00",
/// currency and discount as "00" and the quantity as "00000". Several lines in one field follow one
/// another without a separator.
struct MaterialLine {
  static constexpr int kLength = 106;
  static constexpr int kDescriptionWidth = 50;
  static constexpr int kCodeWidth = 20;

  QString description;
  QString code;
  QString store_code;
  float price = 0;
  int currency = 0;  ///< `NOMISMATA`.`ID`; the writer refuses one of more than two digits
  int discount = 0;  ///< `EKPTOSEIS`.`ID`
  int quantity = 0;

  bool operator==(const MaterialLine&) const = default;
};

/// What a refusal calls the line's numbers, where a screen knows better than these keys.
struct MaterialLineNames {
  QString price = "~Axia";
  QString quantity = "~Temaxia";
};

/// Always 106 characters: a longer text is cut to its slot, a number that does not fit is refused.
QString PackMaterialLine(const MaterialLine& line, const MaterialLineNames& names = {});

/// The slots of a line that a screen does not show, and so writes back as they were read.
struct KeptSlots {
  bool description = false;
  bool codes_and_price = false;
  bool quantity = false;
};
/// As PackMaterialLine, except that the slots that `kept` names are those of `read`, a packed line
/// as it was read, byte for byte. A `read` shorter than a line keeps nothing.
QString PackMaterialLineOver(const MaterialLine& line, const QString& read, KeptSlots kept,
                             const MaterialLineNames& names = {});

/// A shorter text than that is an empty line, and a number that cannot be read is 0.
MaterialLine UnpackMaterialLine(const QString& packed);

// How a packed line looks, for the layouts of the columns that hold lines.
namespace patterns {
QString PackedMaterialLine();
/// The code and the store code.
QString MaterialCodes();
/// The price, the currency, the discount and the quantity.
QString MaterialLineEnd();
}  // namespace patterns

}  // namespace lumivar
