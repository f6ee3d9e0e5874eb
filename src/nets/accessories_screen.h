#pragma once

#include "louvred_shutters/stepping_editor.h"
#include "louvred_shutters/type_grid.h"
#include "louvred_shutters/type_pieces_frame.h"
#include "nets/net_accessory_formats.h"

namespace lumivar {

/// The editor of a net accessory: its details, its pieces for each construction type and the box
/// profiles that it goes with.
class NetAccessoryEditor : public SteppingEditor {
 public:
  explicit NetAccessoryEditor(TypeQuantityGrid& grid);

  void SetPictograms(const std::vector<QPixmap>& pictograms) { Frame2.SetPictograms(pictograms); }
  /// After the rate caches are read, at the screen's load.
  void LoadRates();
  /// The company's box profiles, none marked.
  void LoadBoxes(int company);

 private:
  void Show(const Record& record) override;
  void StoreIn(Record& record) const override;
  void ShowNew() override;

  Frame& Frame4_0 = Add<Frame>("Frame4(0)", "~Stoixeia");
  ControlArray<Label> Label3 = AddArray<Label>("Label3", {{0, "~Perigrafi"},
                                                          {1, "~Kodikos"},
                                                          {2, "~Apothiki"},
                                                          {3, "~Axia"},
                                                          {4, "~Nomisma"},
                                                          {5, "~Ekptosi"}});
  enum { kDescription, kCode, kStoreCode, kPrice };  // of Text1
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", 4);
  enum { kCurrency, kDiscount };
  ControlArray<ComboBox> Combo2 = AddArray<ComboBox>("Combo2", 2);
  TypePiecesFrame& Frame2 = Add<TypePiecesFrame>("Frame2", kNetAccessoryTypes);
  Frame& Frame3 = Add<Frame>("Frame3", "Koytia");
  ListBox& List2 = Add<ListBox>("List2", ListBox::kTicked);  // the company's net boxes

  StoredChoice currency_{Combo2[kCurrency]};
  StoredChoice discount_{Combo2[kDiscount]};
};

/// The accessories of each net company, with the pieces that each construction type takes.
class Form30 : public Form {
 public:
  Form30();

 private:
  void OnLoad() override;
  void InitNetAccessoryScreen();
  void LoadNetAccessoryGrid();
  void NewNetAccessory();
  void DeleteNetAccessory();

  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{0, "Etairia"}});
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", 1);  // net company
  TypeQuantityGrid& MSFlexGrid1 = Add<TypeQuantityGrid>("MSFlexGrid1", kNetAccessoryTypes);
  XPButton& Command3 = Add<XPButton>("Command3", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command4 = Add<XPButton>("Command4", "~Diagrafi", icons::kDelete);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);
  NetAccessoryEditor& Frame1 = Add<NetAccessoryEditor>("Frame1", MSFlexGrid1);
};

}  // namespace lumivar
