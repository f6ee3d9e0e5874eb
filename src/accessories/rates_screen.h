#pragma once

#include "core/rates.h"
#include "core/screen.h"

namespace lumivar {

/// Edits the currencies or the discounts, as CurrencyMode says. Their rows are delivered with the
/// database; one is taken into use by giving it a symbol.
class Form11 : public Form {
 public:
  Form11();

 private:
  void OnLoad() override;
  void SetupRateGridHeaders();
  void FillRateGrid();
  void OpenEditor();
  void SaveRateRow();
  void ApplyRateEdit();
  void Leave();
  /// 0 on a grid row beyond the table's rows.
  int SelectedId() const;

  Grid& MSFlexGrid1 = Add<Grid>("MSFlexGrid1", kColumns);  // one row for each rate
  enum { kIdColumn, kSymbolColumn, kDescriptionColumn, kValueColumn, kColumns };
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  Frame& Frame1 = Add<Frame>("Frame1", "Metavoli");  // the editor; covers all of the above
  enum { kSymbol, kDescription, kValue };
  ControlArray<Label> Label1 = AddArray<Label>(
      "Label1",
      {{kSymbol, "~Symbolo"}, {kDescription, "~Perigrafi"}, {kValue, "~Pososto ekptosis %"}});
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", 3);
  XPButton& Command6 = Add<XPButton>("Command6", "OK", icons::kOk);
  XPButton& Command3 = Add<XPButton>("Command3", "~Efarmogi", icons::kApply);
  XPButton& Command2 = Add<XPButton>("Command2", "~Akyro", icons::kCancel);

  const RateKind kind_ = CurrencyMode ? RateKind::kCurrencies : RateKind::kDiscounts;
  std::optional<Record> edited_;  // the row that the editor loaded
};

}  // namespace lumivar
