#include "series_hardware/item_line_boxes.h"

#include "platform/forms/text_box.h"
#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {

void ItemLineBoxes::Show(const MaterialLine& line) const {
  if (description) description->SetText(Trim(line.description));
  code->SetText(Trim(line.code));
  store_code->SetText(Trim(line.store_code));
  price->SetText(NumberText(line.price));
}

void ItemLineBoxes::Clear() const { Show({}); }

MaterialLine ItemLineBoxes::Read(MaterialLine line, Mistyped mistyped) const {
  if (description) line.description = Trim(description->Text());
  line.code = Trim(code->Text());
  line.store_code = Trim(store_code->Text());
  line.price = static_cast<float>(
      mistyped == Mistyped::kRefused ? price->Number() : ParseNumber(price->Text()).value_or(0));
  return line;
}

QString ItemLineBoxes::Pack(const MaterialLine& line) const {
  return PackMaterialLine(line, {.price = price->FieldName()});
}

}  // namespace lumivar
