#pragma once

#include "core/screen.h"

namespace lumivar {

/// The glazing-bead increments of one enabled profile company: eight ranges of whole numbers, each
/// with the increment that the costing programs add within it.
class Form38 : public Form {
 public:
  Form38();

 private:
  void OnLoad() override;
  void LoadBeadIncrementCompanies();
  void LoadBeadIncrements();
  void ShowNextStart(int range);
  void SaveBeadIncrements();
  void Leave();

  static constexpr int kRanges = 8;  // and a ninth row, where a value above the last would start

  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // enabled, named profile companies
  enum { kFromLabel, kToLabel, kIncrementLabel, kCompanyLabel = 6 };
  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{kCompanyLabel, "~Etairia"},
                                                          {kFromLabel, "~Apo"},
                                                          {kToLabel, "~Eos"},
                                                          {kIncrementLabel, "~Ayxisi"}});
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", kRanges + 1, "0");  // starts, computed
  ControlArray<TextBox> Text2 = AddArray<TextBox>("Text2", kRanges + 1, "0");  // ends
  ControlArray<TextBox> Text3 = AddArray<TextBox>("Text3", kRanges + 1, "0");  // increments
  XPButton& Command3 = Add<XPButton>("Command3", "OK", icons::kOk);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  std::optional<Record> shown_;  // the company's row; none when it has none
};

}  // namespace lumivar
