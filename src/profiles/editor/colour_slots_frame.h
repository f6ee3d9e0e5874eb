#pragma once

#include <array>
#include <vector>

#include "core/screen.h"
#include "profiles/colour_slots.h"
#include "profiles/editor_context.h"

namespace lumivar {

/// Covers the profile editor with a grid of the profile's code, price and bar length in each colour
/// of its company. What is typed reaches the packed slots on OK, and the database with the profile.
class ColourSlotsFrame : public Frame {
 public:
  /// Starts hidden.
  ColourSlotsFrame();

  /// Once, after the screen has been translated.
  void SetUp(const ProfileEditorContext& context);
  /// The series by whose prices the profile may be charged, after "-" for none.
  void OfferChargeSeries(const std::vector<ListedSeries>& series);

  void ResetColourSlots();
  /// `Xromata` and `SeiraAxias`.
  void Load(const Record& profile);
  void Save(Record& profile) const;

  /// Shows the frame, headed by the profile's code and description.
  void OpenColourSlots(const QString& code, const QString& description);

 private:
  void LoadSlotColourNames(CatalogueKind catalogue, int company);
  void ShowSlot(int row, const ColourSlot& slot);
  void StoreColourSlots();
  QString PackRow(int row) const;
  /// What a refusal calls a cell.
  QString CellName(int row, int column) const;

  void OpenCellEditor(int row, int column);
  void CloseCellEditors();
  void OnCellEditorKey(Key& key);
  /// Moves the open editor's value into its cell.
  void CommitCellEditor();
  void SetDiscount(int row, int id);
  void FillDown();

  enum { kProfileLabel = 18 };
  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{kProfileLabel, ""}});
  Grid& MSFlexGrid1 = Add<Grid>("MSFlexGrid1", kColumns, 1, 1);  // row i shows slot i
  enum { kColour, kCode, kStoreCode, kPrice, kDiscount, kBarLength, kColumns };
  TextBox& Text5 = Add<TextBox>("Text5");        // edits a cell
  ComboBox& Combo20 = Add<ComboBox>("Combo20");  // edits a discount cell
  ComboBox& Combo19 = Add<ComboBox>("Combo19");  // the currency of all slots
  ComboBox& Combo8 = Add<ComboBox>("Combo8");    // the series that is charged
  CommandButton& Command10 = Add<CommandButton>("Command10", "OK", icons::kOk);
  CommandButton& Command11 = Add<CommandButton>("Command11", "~Akyro", icons::kCancel);

  StoredChoice currency_{Combo19};
  StoredChoice edited_discount_{Combo20};
  StoredChoice charge_series_{Combo8};
  QString packed_;                                   // Text2(6)
  std::array<int, kColoursPerCompany> discounts_{};  // List5: the `ID` behind each discount cell
  int edited_row_ = 0;
  int edited_column_ = 0;
};

}  // namespace lumivar
