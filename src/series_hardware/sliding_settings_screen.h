#pragma once

#include "core/screen.h"
#include "series_hardware/item_line_boxes.h"

namespace lumivar {

/// The sliding settings of a profile company: the mesh item, the strike-plate item and the highest
/// window. Every company has its row from the start; this screen only changes it.
class Form44 : public Form {
 public:
  Form44();

 private:
  void OnLoad() override;
  void LoadSlidingCompanies();
  void LoadSlidingSettings();
  void SaveSlidingSettings();
  /// The strike plate is kept only where the table's fifth column is Temp01.
  bool HasStrikePlate() const;

  enum { kMeshCode, kMeshStore, kMeshPrice, kHeight, kPlateCode, kPlateStore, kPlatePrice };
  Label& Label1 = Add<Label>("Label1", "~Etairia");
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // profile company
  ControlArray<Frame> Frame1 =
      AddArray<Frame>("Frame1", {{0, "~Sita"}, {1, "~Antikrisma"}});  // mesh, strike plate
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", 7);
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // mesh: currency, discount
  ComboBox& Combo2 = Add<ComboBox>("Combo2");
  ComboBox& Combo4 = Add<ComboBox>("Combo4");  // strike plate: currency, discount
  ComboBox& Combo5 = Add<ComboBox>("Combo5");
  Frame& Frame2 = Add<Frame>("Frame2");
  Label& Label3 = Add<Label>("Label3", "~Megisto ypsos parathyrou");
  XPButton& Command3 = Add<XPButton>("Command3", "OK", icons::kOk);  // saves and stays open
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  StoredChoice mesh_currency_{Combo1};
  StoredChoice mesh_discount_{Combo2};
  StoredChoice plate_currency_{Combo4};
  StoredChoice plate_discount_{Combo5};
  const ItemLineBoxes mesh_{nullptr, &Text1[kMeshCode], &Text1[kMeshStore], &Text1[kMeshPrice]};
  const ItemLineBoxes plate_{nullptr, &Text1[kPlateCode], &Text1[kPlateStore], &Text1[kPlatePrice]};
  /// Label2, never shown: which company IDs may have sliding settings.
  const QString company_mask_ = QString(174, '1');
  std::optional<Record> edited_;  // the company's row, if it has one
};

}  // namespace lumivar
