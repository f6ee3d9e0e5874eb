/*
 * Converts the quantities between a grid of two rows by 17 columns and three packed texts. Packing
 * and unpacking walk the same order, windows before doors and columns ascending, because a slot is
 * known only by its position. Changing one loop alone would assign stored quantities to other
 * columns.
 */
#include "accessories/structure_set.h"

#include "platform/values/slots.h"

namespace lumivar {
namespace {

using enum StructureSetQuantities::Row;

constexpr std::string_view kQuantityMask = "000.0";
constexpr int kLastColumn = StructureSetQuantities::kColumns;

}  // namespace

PackedStructureSet PackStructureSet(
    const StructureSetQuantities& quantities,
    const std::function<QString(StructureSetQuantities::Row row, int column)>& name_of) {
  SlotWriter rows[2];
  SlotWriter last_column;
  for (const auto row : {kWindows, kDoors}) {
    for (int column = 1; column <= kLastColumn; ++column) {
      SlotWriter& slots = column == kLastColumn ? last_column : rows[row];
      slots.Number(quantities.At(row, column), kQuantityMask, name_of(row, column));
    }
  }
  return {rows[kWindows].Packed(), rows[kDoors].Packed(), last_column.Packed()};
}

StructureSetQuantities UnpackStructureSet(const PackedStructureSet& packed) {
  // The order must follow Row: the loop uses kWindows (0) and kDoors (1) as indexes here.
  SlotReader rows[] = {SlotReader(packed.windows), SlotReader(packed.doors)};
  SlotReader last_column(packed.last_column);
  StructureSetQuantities quantities;
  for (const auto row : {kWindows, kDoors}) {
    for (int column = 1; column <= kLastColumn; ++column) {
      SlotReader& slots = column == kLastColumn ? last_column : rows[row];
      quantities.At(row, column) = slots.Number(kQuantityMask);
    }
  }
  return quantities;
}

}  // namespace lumivar
