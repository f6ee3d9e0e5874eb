#pragma once

#include "louvred_shutters/stepping_editor.h"
#include "louvred_shutters/type_grid.h"
#include "louvred_shutters/type_pieces_frame.h"

namespace lumivar {

/// The louvred-shutter types, which the screens show only by their pictograms.
constexpr int kLouvredShutterTypes = 5;

/// What the editors of louvred-shutter accessories and hinges share: description, code, store code
/// and price, one currency and one discount, and the pieces for each louvred-shutter type. OK needs
/// a description and a code.
class ShutterItemEditor : public SteppingEditor {
 public:
  /// The pictograms of the types, the same as over the grid's columns.
  void SetPictograms(const std::vector<QPixmap>& pictograms) { Frame2.SetPictograms(pictograms); }
  /// After the rate caches are read, at the screen's load.
  void LoadRates();

 protected:
  ShutterItemEditor(const char* table, TypeQuantityGrid& grid);

  void Show(const Record& record) override;
  void StoreIn(Record& record) const override;
  void ShowNew() override;
  bool ReadyForOk() override;

  enum { kDescription, kCode, kStoreCode, kPrice };  // of Text1
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", 4);
  enum { kCurrency, kDiscount };
  ControlArray<ComboBox> Combo2 = AddArray<ComboBox>("Combo2", 2);
  TypePiecesFrame& Frame2 = Add<TypePiecesFrame>("Frame2", kLouvredShutterTypes);

 private:
  StoredChoice currency_{Combo2[kCurrency]};
  StoredChoice discount_{Combo2[kDiscount]};
};

}  // namespace lumivar
