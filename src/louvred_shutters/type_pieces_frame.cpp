#include "louvred_shutters/type_pieces_frame.h"

namespace lumivar {
namespace {

constexpr int kPictogramSize = 48;

/// What a pieces box has always stored for a text that is no number: nothing. A number that does
/// not fit the three digits of its slot is refused, however large: stored as nothing it would
/// silently lose the pieces.
int PiecesIn(const TextBox& box) {
  const std::optional<double> number = ParseNumber(box.Text());
  if (!number) return 0;
  const std::optional<int> whole = RoundToEven(*number);
  if (!whole || *whole < 0 || *whole > 999) throw OutOfRange(box.FieldName(), "0", "999");
  return *whole;
}

}  // namespace

TypePiecesFrame::TypePiecesFrame(int types) : Frame("~Temaxia") {
  Items columns;
  for (int index = 0; index < types; ++index) {
    ImageBox& pictogram = Add(Image1, index);
    TextBox& pieces = Add(Text3, index, "0", 3);
    pieces.setAlignment(Qt::AlignCenter);
    pieces.SetFieldName(NameInPlace("~Temaxia", Translate("type %1").arg(index + 1)));
    columns.push_back(Column(
        {Height(Width(pictogram, kPictogramSize), kPictogramSize), Width(pieces, kPictogramSize)}));
  }
  columns.push_back(Stretch());
  Lay(Row(columns));
}

void TypePiecesFrame::SetPictograms(const std::vector<QPixmap>& pictograms) {
  for (auto& [index, pictogram] : Image1) {
    pictogram.SetPicture(index < std::ssize(pictograms) ? pictograms[index] : QPixmap());
  }
}

void TypePiecesFrame::Show(const TypeQuantities& quantities) {
  for (auto& [index, pieces] : Text3) {
    pieces.SetText(Format(index < std::ssize(quantities) ? quantities[index] : 0, "0"));
  }
}

void TypePiecesFrame::Reset() { Show({}); }

TypeQuantities TypePiecesFrame::Read() const {
  TypeQuantities quantities;
  for (const auto& [index, pieces] : Text3) quantities.push_back(PiecesIn(pieces));
  return quantities;
}

}  // namespace lumivar
