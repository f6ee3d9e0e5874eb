#pragma once

#include "accessories/item_line_table.h"
#include "companies/company_tables.h"
#include "core/screen.h"

namespace lumivar {

constexpr char kOfferMaterialTable[] = "YlikaProsf";
/// The only `Eidos` of an offer material that this program lists and writes.
constexpr int kOfferMaterialKind = 1;

/// The frame in which one offer material is entered or changed. While it is open it covers the
/// whole of the offer-materials screen, whose list it reaches only through its events.
class OfferEditor : public Frame {
 public:
  OfferEditor();

  /// With the material's `ID`.
  Event<int> Saved;
  /// The user asks for the previous (-1) or the next (1) listed material.
  Event<int> StepAsked;
  /// The user has left the code box of a new material.
  Event<TextBox&> NewCodeEntered;

  void FillLists(const std::vector<CompanyEntry>& suppliers, const QStringList& construction_types);

  void Edit(int id, const QString& caption);
  /// A `supplier` other than 0 is preset, and the supplier stays locked from then on. Except for
  /// names, values and contained accessories, a new material inherits what the frame last showed.
  void StartNew(int supplier, const QString& caption);

 private:
  Item LayBasicData();
  Item LayCooperation();
  void ConnectHandlers();

  void Open(const QString& caption);
  void ShowMaterial(const Record& material);
  void Save();
  void StoreIn(Record& material) const;
  void TickSupplierCompanies();
  void TickConstructionTypes(int how);

  enum { kCode, kDescription, kValue, kDeduction, kStoreCode = 8, kPrice };
  struct BoxColumn {
    int box;
    const char* column;
  };
  static constexpr BoxColumn kTexts[] = {
      {kCode, "Kodikos"}, {kDescription, "Perigrafi"}, {kStoreCode, "Store"}};
  static constexpr BoxColumn kNumbers[] = {
      {kValue, "Timi1"}, {kDeduction, "timi2"}, {kPrice, "Axia"}};
  ControlArray<TextBox> Text1{"Text1"};
  QHash<QString, QString> carried_texts_;  // Text1(5) to Text1(7), by column; never shown

  ComboBox& Combo10 = Add<ComboBox>("Combo10");  // what the quantity is counted by
  ComboBox& Combo3 = Add<ComboBox>("Combo3");    // supplier
  StoredChoice supplier_{Combo3};
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // currency
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // discount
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
  enum { kPrevious, kNext };
  ControlArray<CommandButton> ve{"ve"};
  Panel& Frame2 = Add<Panel>("Frame2");  // empty; shown with a new material
  CommandButton& Command4 = Add<CommandButton>("Command4", "~Akyro", icons::kCancel);

  std::optional<Record> edited_;     // the row that was loaded or added; new until it is saved
  bool KeepOfferEditorOpen = false;  // from Apply until OK is pressed with the mouse
};

}  // namespace lumivar
