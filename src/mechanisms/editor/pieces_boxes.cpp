/*
 * Builds, lays out and colours the boxes for pieces that several editors have in common. The
 * functions keep no state of their own: an editor passes in its control arrays, has them filled
 * once, and later asks for the colour of a box or for the panel to show from the text that the
 * boxes hold at that moment.
 */
#include "mechanisms/editor/pieces_boxes.h"

#include "mechanisms/category_pictures.h"

namespace lumivar {
namespace {

// Blue is in the high byte and red in the low one, the reverse of the usual RRGGBB order.
constexpr Colour32 kZeroPieces = 0xFF0000;  // blue
constexpr Colour32 kSomePieces = 0x0000FF;  // red
constexpr int kColumnWidth = 46;
constexpr int kBoxWidth = 32;
constexpr int kModes = 6;
constexpr int kModeHeight = 24;

}  // namespace

void AddPiecesBoxes(Container& editor, ControlArray<ImageBox>& pictures,
                    ControlArray<TextBox>& boxes, int categories) {
  for (int category = 0; category < categories; ++category) {
    editor.Add(pictures, category).setFixedSize(CategoryPicture::kWidth, CategoryPicture::kWidth);
    TextBox& pieces = editor.Add(boxes, category, "0", 2);
    pieces.setAlignment(Qt::AlignCenter);
    pieces.SetFieldName(NameInPlace("~Temaxia", Translate("category %1").arg(category)));
  }
}

SlotNames PiecesBoxNames(const ControlArray<TextBox>& boxes) {
  // The returned function refers to the array and does not copy it, so it must not outlive the
  // editor's boxes.
  return [&boxes](int slot) { return boxes.Has(slot) ? boxes[slot].FieldName() : QString(); };
}

Item PiecesColumn(ImageBox& picture, TextBox& box) {
  return Width(Column({picture, Aligned(Width(box, kBoxWidth), Qt::AlignHCenter)}), kColumnWidth);
}

void LayOutModes(Frame& modes, Frame& weights, const ControlArray<Label>& labels,
                 const ControlArray<TextBox>& boxes) {
  Items names;
  Items weight_names;
  Items mode_boxes;
  for (int mode = 0; mode < kModes; ++mode) {
    names.emplace_back(Height(labels[mode], kModeHeight));
    weight_names.emplace_back(Height(labels[mode + kModes], kModeHeight));
    mode_boxes.emplace_back(Height(Width(boxes[mode], 50), kModeHeight));
  }
  weights.Lay(Tight(Column(weight_names)));
  // Names and weight classes have the same row height, so the boxes stay level with whichever of
  // the two is visible.
  modes.Lay(Row({Grow(Stack({Tight(Column(names)), weights})), Tight(Column(mode_boxes))}));
}

void ColourPiecesBox(TextBox& box) {
  // The test is on the text, not on the number: an empty box or "00" is shown in bold red.
  const bool zero = Trim(box.Text()) == "0";
  box.SetForeColor(zero ? kZeroPieces : kSomePieces);
  box.SetBold(!zero);
}

std::optional<bool> WeightsPanelShown(const ControlArray<TextBox>& pieces) {
  const auto count = [&](int category) {
    const std::optional<int> value = ParseInteger(pieces[category].Text());
    return value && *value >= -32768 && *value <= 32767 ? *value : 0;
  };
  // Pieces of 2 and -3 give yes, 0 and 0 give no, and 0 and -3 give no answer, so the panel stays
  // as it is.
  const int eleven = count(11);
  const int twelve = count(12);
  if (eleven > 0 || twelve > 0) return true;
  if (eleven == 0 && twelve == 0) return false;
  return std::nullopt;
}

}  // namespace lumivar
