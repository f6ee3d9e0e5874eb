#pragma once

#include "accessories/item_line_table.h"
#include "accessories/material_editor.h"
#include "companies/company_tables.h"

namespace lumivar {

constexpr char kOfferMaterialTable[] = "YlikaProsf";
/// The only `Eidos` of an offer material that this program lists and writes.
constexpr int kOfferMaterialKind = 1;

/// Creates and changes one offer material.
class OfferEditor : public MaterialEditor {
 public:
  /// `list` is the screen's grid, whose selected row it opens.
  explicit OfferEditor(MaterialGrid& list);

  void FillLists(const std::vector<CompanyEntry>& suppliers, const QStringList& construction_types);

  /// A `supplier` other than 0 is preset, and the supplier stays locked from then on. Except for
  /// names, values and contained accessories, a new material inherits what the frame last showed.
  void StartNew(int supplier);

 private:
  Item LayBasicData();
  Item LayCooperation();

  void Introduce(const QString& action) override;
  void Show(const Record& material) override;
  void StoreIn(Record& material) const override;
  void TickSupplierCompanies();
  void TickConstructionTypes(int how);

  static constexpr int kDeduction = kValue2;
  QHash<QString, QString> carried_texts_;  // Text1(5) to Text1(7), by column; never shown

  ComboBox& Combo10 = Add<ComboBox>("Combo10");  // what the quantity is counted by
  ComboBox& Combo3 = Add<ComboBox>("Combo3");    // supplier
  StoredChoice supplier_{Combo3};
  CheckBox& Check3 = Add<CheckBox>("Check3", "~Emfanisi kopon");
  CheckBox& Check4 = Add<CheckBox>("Check4", "~Emfanisi prosforas");

  ItemLineTable& contained_ = Add<ItemLineTable>("ContainedItems", 8);

  ListBox& List1 = Add<ListBox>("List1", ListBox::kTicked);  // every profile company slot
  Label& Label6 = Add<Label>("Label6", "#");                 // ticks the supplier's companies
  ListBox& List4 = Add<ListBox>("List4", ListBox::kTicked);  // the construction types
  enum { kTickAll, kTickNone, kInvertTicks };
  ControlArray<Label> Label7 =
      AddArray<Label>("Label7", {{kTickAll, "A"}, {kTickNone, "X"}, {kInvertTicks, "R"}});

  CommandButton& Command3 = Add<CommandButton>("Command3", "OK", icons::kOk);
  CommandButton& Command7 = Add<CommandButton>("Command7", "Efarmogi", icons::kApply);
  ControlArray<CommandButton> ve{"ve"};  // the previous and the next material
  Panel& Frame2 = Add<Panel>("Frame2");  // empty; shown with a new material
  CommandButton& Command4 = Add<CommandButton>("Command4", "~Akyro", icons::kCancel);
};

}  // namespace lumivar
