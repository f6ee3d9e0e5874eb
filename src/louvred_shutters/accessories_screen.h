#pragma once

#include "louvred_shutters/shutter_item_editor.h"

namespace lumivar {

/// The editor of a louvred-shutter accessory.
class ShutterAccessoryEditor : public ShutterItemEditor {
 public:
  explicit ShutterAccessoryEditor(TypeQuantityGrid& grid);

 private:
  ControlArray<Label> Label3 = AddArray<Label>("Label3", {{0, "~Perigrafi"},
                                                          {1, "~Kodikos"},
                                                          {2, "~Apothiki"},
                                                          {3, "~Axia"},
                                                          {4, "~Nomisma"},
                                                          {5, "~Ekptosi"}});
};

/// The louvred-shutter accessories of each profile company, with the pieces that each louvred-
/// shutter type takes.
class Form33 : public Form {
 public:
  Form33();

 private:
  void OnLoad() override;
  void InitShutterAccessoryScreen();
  void LoadShutterAccessoryGrid();
  void NewShutterAccessory();
  void DeleteShutterAccessory();

  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{0, "~Etairia"}});
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", 1);  // profile company
  TypeQuantityGrid& MSFlexGrid1 = Add<TypeQuantityGrid>("MSFlexGrid1", kLouvredShutterTypes);
  XPButton& Command3 = Add<XPButton>("Command3", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command4 = Add<XPButton>("Command4", "~Diagrafi", icons::kDelete);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);
  ShutterAccessoryEditor& Frame1 = Add<ShutterAccessoryEditor>("Frame1", MSFlexGrid1);
};

}  // namespace lumivar
