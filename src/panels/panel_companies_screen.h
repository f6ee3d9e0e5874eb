#pragma once

#include <array>
#include <optional>

#include "core/screen.h"
#include "panels/panel_record.h"

namespace lumivar {

/// Edits the panel companies: their names, details, active flag and the seven price columns with
/// their charges. The rows are delivered with the database; one is taken into use by naming it.
class Form13 : public Form {
 public:
  Form13();

 private:
  void OnLoad() override;
  void ListCompanies();
  void LoadCompany();
  void ClearCompany();
  void SaveCompany();

  enum { kAll, kActive };
  ControlArray<OptionButton> Option2 =
      AddArray<OptionButton>("Option2", {{kAll, "C"}, {kActive, "A"}});
  ListBox& List1 = Add<ListBox>("List1");  // the named companies, each with its `ID`

  TextBox& Text7 = Add<TextBox>("Text7", QString(), 50);  // name
  CheckBox& Check1 = Add<CheckBox>("Check1", "~Energo");  // a click saves at once
  /// By price column from 0: its label, name, ChargeKind and charge.
  ControlArray<Label> Label2{"Label2"};
  ControlArray<TextBox> Text1{"Text1"};
  ControlArray<ComboBox> Combo1{"Combo1"};
  ControlArray<TextBox> Text2{"Text2"};  // the charges of columns 1 to 6
  ControlArray<TextBox> Text3{"Text3"};  // that of column 7
  TextBox& ChargeBox(int column) const { return column < 6 ? Text2[column] : Text3[0]; }

  MemoBox& Text6 = Add<MemoBox>("Text6");  // details
  XPButton& Command3 = Add<XPButton>("Command3", "~Apothikeysi", icons::kSave);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  // Loaded and saved, but covered by the details on every screen of the suite: the six colours,
  // and the material, which no screen offers to change.
  struct Colour {
    QString name;            // `Xroma`r
    float first_value = 0;   // `XromaEpiva`r`b`; colour 1 has none
    float second_value = 0;  // `XromaEpiva`r`c`
  };
  std::array<Colour, 6> colours_;
  bool is_pvc_ = false;  // `Option1(0)` of the frame "palia"

  std::optional<Record> shown_;  // the company on screen; none while the list is empty
};

}  // namespace lumivar
