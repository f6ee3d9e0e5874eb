#pragma once

#include "core/screen.h"
#include "louvred_shutters/type_quantities.h"

namespace lumivar {

/// The pieces of a record for each type, each box under its type's pictogram, as the edit frames
/// of the louvred-shutter and net screens show them.
class TypePiecesFrame : public Frame {
 public:
  explicit TypePiecesFrame(int types);

  void SetPictograms(const std::vector<QPixmap>& pictograms);
  void Show(const TypeQuantities& quantities);
  /// Every box "0".
  void Reset();
  /// A box that holds no whole number reads as 0, a fraction as the nearest one; a number that
  /// does not fit in three digits is refused, naming its box.
  TypeQuantities Read() const;

  ControlArray<ImageBox> Image1{"Image1"};  // the pictogram of type k + 1
  ControlArray<TextBox> Text3{"Text3"};     // its pieces
};

}  // namespace lumivar
