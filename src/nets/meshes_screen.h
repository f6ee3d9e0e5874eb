#pragma once

#include "louvred_shutters/stepping_editor.h"

namespace lumivar {

/// What a row of `SitesX` is: its `Eidos`.
enum class NetMaterialKind { kMesh = 1, kAxle = 2 };

/// The entries of the mesh-and-axle list, as its editor steps through them. The selected entry is
/// the one edited and deleted.
class MeshList : public ListBox, public SteppedList {
 public:
  int SelectedId() const override { return HasSelection() ? SelectedData() : 0; }
  int SelectedPlace() const override { return ListIndex(); }
  void SelectPlace(int place) override;
  void SelectId(int id) override;
  bool Step(int direction) override;
};

/// The editor of a mesh or an axle. OK and Apply need a code.
class MeshEditor : public SteppingEditor {
 public:
  explicit MeshEditor(MeshList& list);

  /// After the rate caches are read, at the screen's load.
  void LoadRates();

 private:
  void Show(const Record& record) override;
  void StoreIn(Record& record) const override;
  void ShowNew() override;
  bool ReadyForOk() override;
  /// Escape cancels, as in a dialog.
  void keyPressEvent(QKeyEvent* event) override;

  enum { kCode, kStoreCode, kPrice, kDescription };  // of Text1
  ControlArray<Label> Label2 = AddArray<Label>("Label2", {{0, "~Kodikos"},
                                                          {1, "~Apothiki"},
                                                          {2, "~Axia"},
                                                          {3, "~Perigrafi"},
                                                          {4, "~Nomisma"},
                                                          {5, "~Ekptosi"}});
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", 4);
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // currency
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // discount

  StoredChoice currency_{Combo2};
  StoredChoice discount_{Combo3};
};

/// The meshes or the axles of each net company, which its constructions choose from.
class Form29 : public Form {
 public:
  explicit Form29(NetMaterialKind kind);

 private:
  void OnLoad() override;
  void LoadMeshList();
  void NewMeshRow();
  void DeleteMeshRow();

  const NetMaterialKind kind_;
  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{0, "~Etairia"}});
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", 1);  // net company
  MeshList& List1 = Add<MeshList>("List1");                         // description [code]
  XPButton& Command3 = Add<XPButton>("Command3", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command4 = Add<XPButton>("Command4", "~Diagrafi", icons::kDelete);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);
  MeshEditor& Frame1 = Add<MeshEditor>("Frame1", List1);
};

}  // namespace lumivar
