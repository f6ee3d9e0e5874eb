/*
 * Connects the boxes of one item line with a MaterialLine: Show fills them, Read takes them back
 * over a given line, and Pack turns the result into its stored text. The naming methods come first
 * in use, since Read and Pack pass a box's field name on for a refusal.
 */
#include "series_hardware/item_line_boxes.h"

#include "core/packed_text.h"
#include "core/translation.h"
#include "platform/forms/text_box.h"
#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {

void ItemLineBoxes::NameByPlace(const QString& place) const {
  Name([&place](const char* caption) { return NameInPlace(caption, place); });
}

void ItemLineBoxes::NameByRow(int row, const QString& frame) const {
  Name([row, &frame](const char* caption) { return NameInRow(caption, row, frame); });
}

void ItemLineBoxes::Name(const std::function<QString(const char* caption)>& name) const {
  const std::pair<TextBox*, const char*> boxes[] = {
      {description, "~Perigrafi"}, {code, "~Kodikos"}, {store_code, "~Apothiki"}, {price, "~Axia"}};
  for (const auto& [box, caption] : boxes) {
    // A line without a description box is allowed, so missing boxes are passed over.
    if (box) box->SetFieldName(name(caption));
  }
}

void ItemLineBoxes::Show(const MaterialLine& line) const {
  if (description) description->SetText(Trim(line.description));
  code->SetText(Trim(line.code));
  store_code->SetText(Trim(line.store_code));
  price->SetText(NumberText(line.price));
}

void ItemLineBoxes::Clear() const { Show({}); }

// Fields without a box, such as the rates, the quantity or a description kept by the screen, pass
// through from the given line unchanged.
MaterialLine ItemLineBoxes::Read(MaterialLine line, EmptyPrice empty) const {
  const auto typed = [](const TextBox& box) {
    return RequireNoFillAt(box.Text(), box.FieldName());
  };
  if (description) line.description = typed(*description);
  line.code = typed(*code);
  line.store_code = typed(*store_code);
  // An empty box gives 0 only with kZero; a text such as "abc" is refused either way.
  line.price = static_cast<float>(
      empty == EmptyPrice::kRefused ? price->Number() : price->NumberUnlessEmpty().value_or(0));
  return line;
}

QString ItemLineBoxes::Pack(const MaterialLine& line) const {
  return PackMaterialLine(line, {.price = price->FieldName()});
}

}  // namespace lumivar
