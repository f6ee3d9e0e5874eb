#include "series_hardware/item_line_boxes.h"

#include "core/packed_text.h"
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
  const auto typed = [](const TextBox& box) {
    return RequireNoFillAt(box.Text(), box.FieldName());
  };
  if (description) line.description = typed(*description);
  line.code = typed(*code);
  line.store_code = typed(*store_code);
  line.price = static_cast<float>(
      mistyped == Mistyped::kRefused ? price->Number() : ParseNumber(price->Text()).value_or(0));
  return line;
}

QString ItemLineBoxes::Pack(const MaterialLine& line) const {
  return PackMaterialLine(line, {.price = price->FieldName()});
}

}  // namespace lumivar
