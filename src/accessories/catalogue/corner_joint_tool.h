#pragma once

#include "accessories/material_grid.h"

namespace lumivar {

/// Gives a range of the listed accessories one corner-joint type. The range is picked by clicks in
/// the catalogue screen's grid, beside which the tool stays until that screen is left.
class Form41 : public Form {
 public:
  explicit Form41(const MaterialGrid& list);

  /// Becomes the range's start and its end in turn.
  void PickRow(int row);
  /// For when the rows have become others.
  void ResetRange();

 private:
  void OnLoad() override;
  void WriteRange();

  ComboBox& Combo9 = Add<ComboBox>("Combo9");     // the type; its index is the code
  enum { kFromCaption, kToCaption, kFrom, kTo };  // grid rows
  ControlArray<Label> Label1 = AddArray<Label>(
      "Label1", {{kFromCaption, "From"}, {kToCaption, "To"}, {kFrom, "0"}, {kTo, "0"}});
  CommandButton& Command3 = Add<CommandButton>("Command3", "OK", icons::kOk);

  const MaterialGrid& list_;
  bool next_click_sets_to_ = false;
};

}  // namespace lumivar
