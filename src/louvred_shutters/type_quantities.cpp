/*
 * Packs the pieces of each type into one text of three-digit groups and reads them back in the
 * same order, so 5, 0 and 12 become 005000012.
 */
#include "louvred_shutters/type_quantities.h"

#include "platform/values/error.h"
#include "platform/values/slots.h"

namespace lumivar {

QString PackTypeQuantities(const TypeQuantities& quantities, const QString& field) {
  SlotWriter writer;
  for (const int quantity : quantities) {
    // A mask takes a minus sign in place of a digit.
    if (quantity < 0) throw OutOfRange(field, "0", "999");
    writer.Number(quantity, "000", field);
  }
  return writer.Packed();
}

TypeQuantities UnpackTypeQuantities(const QString& packed, int types) {
  SlotReader reader(packed);
  TypeQuantities quantities;
  quantities.reserve(types);
  // The caller's count decides the length, so even an empty text gives `types` entries.
  for (int type = 1; type <= types; ++type) quantities.push_back(reader.Integer("000"));
  return quantities;
}

}  // namespace lumivar
