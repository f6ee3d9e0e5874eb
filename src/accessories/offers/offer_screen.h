#pragma once

#include "accessories/material_grid.h"
#include "accessories/offers/offer_editor.h"
#include "accessories/search_panel.h"
#include "core/screen.h"

namespace lumivar {

class Form3;

/// Lists the offer materials by supplier and construction type, and opens them in its editor.
class Form16 : public Form {
 public:
  /// The menu knows the names of the construction types.
  explicit Form16(const Form3& menu);

 private:
  void OnLoad() override;
  void InitOfferMaterialForm();
  void LoadOfferSupplierLists();
  void LoadOfferMaterialGrid();
  void DeleteSelected();
  void SetSearching(bool searching);
  void FindNext();

  // The first entry of each filter, with data 0, lets everything through.
  ComboBox& Combo4 = Add<ComboBox>("Combo4");  // supplier
  ComboBox& Combo9 = Add<ComboBox>("Combo9");  // ConstructionType
  enum { kCompany, kConstructionType };
  ControlArray<Label> Label4 =
      AddArray<Label>("Label4", {{kCompany, "~Etairia"}, {kConstructionType, "~Kataskeves"}});
  MaterialGrid& MSFlexGrid1 = Add<MaterialGrid>("MSFlexGrid1");

  XPButton& Command2 = Add<XPButton>("Command2", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command6 = Add<XPButton>("Command6", "~Diagrafi", icons::kDelete);
  XPButton& Command8 = Add<XPButton>("Command8", "~Anazitisi", icons::kFind);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  SearchPanel& Frame3 = Add<SearchPanel>("Frame3", "Command9");   // covers the buttons
  OfferEditor& Frame1 = Add<OfferEditor>("Frame1", MSFlexGrid1);  // covers all of the above

  QStringList construction_types_;
  int search_position_ = 1;  // the grid row at which the next search starts
  bool OfferScreenLoading = true;
};

}  // namespace lumivar
