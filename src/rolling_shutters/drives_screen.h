#pragma once

#include "core/screen.h"
#include "rolling_shutters/extra_accessory_frame.h"

namespace lumivar {

/// The drives, or the axles, of each rolling-shutter company: name, codes, price, four numbers, the
/// series they serve, their extra accessories and, for a drive, its axle.
class Form9 : public Form {
 public:
  Form9();

  /// From drives to axles, once: what the menu's axle button does after opening the screen.
  void ShowAxles();

 private:
  void OnLoad() override;
  void LoadShutterMaterialCompanies();
  void CompanyChanged();
  void LoadShutterMaterialSeries();
  void ListShutterMaterials();
  void LoadAxleChoices();
  void ShowShutterMaterial();
  void SaveShutterMaterial();
  void NewShutterMaterial();
  void DeleteShutterMaterial();
  int Company() const { return Combo2.SelectedData(); }
  int Kind() const;
  int Category() const;

  // Of Text1: name, code, the first number, store code, price, the other three numbers.
  enum { kName, kCode, kNumber1, kStoreCode, kPrice, kNumber2, kNumber3, kNumber4, kBoxes };

  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // company
  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{8, "~Etairia"}});
  ListBox& List1 = Add<ListBox>("List1");  // the drives or axles of the company
  Frame& Frame4 = Add<Frame>("Frame4", "~Vasika");
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", kBoxes);
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // currency
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // discount
  Frame& Frame3 = Add<Frame>("Frame3");        // the axle of a drive
  ComboBox& Combo4 = Add<ComboBox>("Combo4");
  Frame& Frame6 = Add<Frame>("Frame6", "~Seires");
  ListBox& List2 = Add<ListBox>("List2", ListBox::kTicked);  // the series served
  ExtraAccessoryFrame& Frame1 = Add<ExtraAccessoryFrame>("Frame1");
  CommandButton& Command1 = Add<CommandButton>("Command1", "~Neo", icons::kNew);
  CommandButton& Command3 = Add<CommandButton>("Command3", "~Apothikeysi", icons::kSave);
  CommandButton& Command2 = Add<CommandButton>("Command2", "~Diagrafi", icons::kDelete);
  CommandButton& ReturnB = Add<CommandButton>("ReturnB", "~Epistrofi", icons::kReturn);
  Panel& Frame2 = Add<Panel>("Frame2");  // covers the editor while there is nothing to edit

  bool axles_ = false;  // Option3(1); Option3(0), drives, until then
  StoredChoice currency_{Combo1};
  StoredChoice discount_{Combo3};
  std::optional<Record> edited_;  // the drive or axle shown
};

}  // namespace lumivar
