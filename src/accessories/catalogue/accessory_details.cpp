#include "accessories/catalogue/accessory_details.h"

namespace lumivar {

AccessoryDetails::Lines AccessoryDetails::LinesOf(const Record& accessory) {
  Lines lines;
  for (int i = 0; i < kContainedItems; ++i) {
    lines[i] = ItemLineOf(accessory, i);
    lines[i].currency = lines[i].discount = 0;
  }
  return lines;
}

void AccessoryDetails::StoreLines(const Lines& lines, Record& accessory) {
  for (int i = 0; i < kContainedItems; ++i) {
    accessory[ItemLineColumn(i)] = PackMaterialLine(lines[i]);
  }
}

int AccessoryDetails::RequireCount(int count, const TextBox& box) {
  if (count < 0 || count > 99) throw OutOfRange(box.FieldName(), "0", "99");
  return count;
}

ContainedItemsFrame::ContainedItemsFrame() : AccessoryDetails("~Exartimata poy periexontai") {
  Lay(Column({items_, Stretch()}));
}

void ContainedItemsFrame::StartNew() {
  items_.Clear();
  for (const int line : {0, 1}) items_.LockDescription(line, false);
}

void ContainedItemsFrame::Show(const Record& accessory) {
  items_.Show(accessory);
  // A structural set listed among all categories keeps its quantities in the descriptions of its
  // first two lines, which are no text to type over: the set would lose them.
  const auto category = static_cast<AccessoryCategory>(accessory.Integer("Eidos"));
  for (const int line : {0, 1}) {
    items_.LockDescription(line,
                           FamilyOf(category) == AccessoryFamily::kStructural &&
                               HoldsStructureQuantities(ItemLineOf(accessory, line).description));
  }
}

void ContainedItemsFrame::StoreIn(Record& accessory) const {
  items_.StoreIn(accessory);
  const auto category = static_cast<AccessoryCategory>(accessory.Integer("Eidos"));
  if (FamilyOf(category) != AccessoryFamily::kStructural) return;

  // Opened from the list of all categories. Reading dropped the "@" of the quantities' marker.
  Lines lines = LinesOf(accessory);
  for (MaterialLine& line : std::span(lines).first(2)) {
    if (!HoldsStructureQuantities(line.description)) continue;
    line.description = PackStructureQuantities(UnpackStructureQuantities(line.description));
  }
  StoreLines(lines, accessory);
}

}  // namespace lumivar
