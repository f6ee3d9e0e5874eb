/*
 * Turns packed item lines into rows of text boxes and back. Show unpacks one column for each row
 * through ItemLineOf; StoreIn reads each row through Line and packs it into the same column. Both
 * run over the rows that the constructor made, so further item lines of a record are neither shown
 * nor changed. StoreIn only assigns to the record, and the caller has to save it.
 */
#include "accessories/item_line_table.h"

#include "accessories/accessory_formats.h"
#include "core/packed_text.h"

namespace lumivar {

MaterialLine ItemLineOf(const Record& record, int line) {
  return UnpackMaterialLine(record.ValueIfAny(ItemLineColumn(line)).ToText());
}

QString LineText(const TextBox& box) { return RequireNoFillAt(box.Text(), box.FieldName()); }

ItemLineTable::ItemLineTable(int lines)
    : Text2(AddArray<TextBox>("Text2", lines, "", MaterialLine::kDescriptionWidth)),
      Text3(AddArray<TextBox>("Text3", lines, "", MaterialLine::kCodeWidth)),
      Text4(AddArray<TextBox>("Text4", lines, "", MaterialLine::kCodeWidth)),
      Text5(AddArray<TextBox>("Text5", lines, "0")),
      Text6(AddArray<TextBox>("Text6", lines, "0")) {
  std::vector<Items> rows = {{{}, "~Perigrafi", "~Kodikos", "~Apothiki", "~Temaxia", "~Axia"}};
  for (int i = 0; i < lines; ++i) {
    rows.push_back({NumberText(i + 1), Grow(Text2[i], 5), Grow(Text3[i], 2), Grow(Text4[i], 2),
                    Width(Text5[i], 70), Width(Text6[i], 90)});
  }
  Lay(Tight(Table(rows), 4));
}

void ItemLineTable::Clear() {
  for (int i = 0; i < Text2.Count(); ++i) ShowLine(i, {});
}

void ItemLineTable::Show(const Record& record) {
  for (int i = 0; i < Text2.Count(); ++i) ShowLine(i, ItemLineOf(record, i));
}

void ItemLineTable::StoreIn(Record& record) const {
  // A refusal in a later line leaves the earlier ones already assigned, so the record should be a
  // copy that can be dropped, as in MaterialEditor::Save.
  for (int i = 0; i < Text2.Count(); ++i) {
    record[ItemLineColumn(i)] = PackMaterialLine(
        Line(i), {.price = Text6[i].FieldName(), .quantity = Text5[i].FieldName()});
  }
}

MaterialLine ItemLineTable::Line(int index) const {
  const TextBox& pieces = Text5[index];  // half a piece rounds up, as in every packed number
  // An empty number box counts as 0. The pieces are rounded to a text without decimals before the
  // integer check, so 2,5 is stored as 3 and not refused.
  return {.description = LineText(Text2[index]),
          .code = LineText(Text3[index]),
          .store_code = LineText(Text4[index]),
          .price = static_cast<float>(Text6[index].NumberUnlessEmpty().value_or(0)),
          .quantity = RequireInteger(Format(pieces.NumberUnlessEmpty().value_or(0), "0"),
                                     pieces.FieldName())};
}

void ItemLineTable::ShowLine(int index, const MaterialLine& line) {
  Text2[index].SetText(line.description);
  Text3[index].SetText(line.code);
  Text4[index].SetText(line.store_code);
  Text5[index].SetText(NumberText(line.quantity));
  Text6[index].SetText(NumberText(line.price));
}

}  // namespace lumivar
