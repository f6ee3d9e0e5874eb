#pragma once

#include "core/screen.h"

namespace lumivar {

/// The glazing bars. Their rows are delivered with the database; each is changed in the edit frame,
/// with the assembly data of a bar that is put together from pieces.
class Form39 : public Form {
 public:
  Form39();

 private:
  Item LayAssembly();

  void OnLoad() override;
  void PrepareGlazingBarScreen();
  void LoadGlazingBarList();
  void FillAccessoryList(ComboBox& combo, int category);
  int SelectedId() const;
  void LoadGlazingBar();
  void SaveGlazingBar();
  void ShowDiagram();
  void Step(int direction);

  enum { kIdColumn, kNameColumn, kCodeColumn, kPriceColumn, kColumns };
  Grid& MSFlexGrid1 = Add<Grid>("MSFlexGrid1", kColumns, 1, 1);  // one row for each bar
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  Frame& Frame1 = Add<Frame>("Frame1", "~Metavoli");  // the editor; covers all of the above
  Label& Label2 = Add<Label>("Label2");               // the bar's ID as listed
  enum { kName, kCode, kPrice, kStoreCode };
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", 4);
  CheckBox& Check1 = Add<CheckBox>("Check1", "~Kataskevi");  // assembled; offers Command4
  enum { kPrevious, kNext };
  ControlArray<CommandButton> ve{"ve"};
  CommandButton& Command6 = Add<CommandButton>("Command6", "OK", icons::kOk);
  CommandButton& Command3 = Add<CommandButton>("Command3", "~Efarmogi", icons::kApply);
  CommandButton& Command4 = Add<CommandButton>("Command4", "~Kataskevi", "configure");
  CommandButton& Command2 = Add<CommandButton>("Command2", "~Akyro", icons::kCancel);

  Frame& Frame2 = Add<Frame>("Frame2", "Kataskevi");  // the assembly; over the general data
  ComboBox& Combo1 = Add<ComboBox>("Combo1");         // assembly type, `Eidos` being its position
  ComboBox& Combo2 = Add<ComboBox>("Combo2");         // cross accessory; "Oxi" is none
  ComboBox& Combo3 = Add<ComboBox>("Combo3");         // joint accessory; the same
  enum {
    kThickness,
    kJointWithTube,
    kJointWithBar,
    kDistanceFromTube,
    kDistanceFromBar,
    kSide,
    kRhombus,
    kDimensions
  };
  ControlArray<TextBox> Text2 = AddArray<TextBox>("Text2", kDimensions, "0", 10);
  static constexpr int kAssemblyTypes = 4;
  ControlArray<ImageBox> Frame3{"Frame3"};  // the diagram of each assembly type

  std::optional<Record> edited_;  // the bar that the editor opened
};

}  // namespace lumivar
