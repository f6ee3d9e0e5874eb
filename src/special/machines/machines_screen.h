#pragma once

#include "core/screen.h"

namespace lumivar {

/// The settings of the cutting machines for which the suite writes cutting files, one delivered row
/// of `Machines` each. The screen shows the chosen machine and writes it back on "Apply".
class Form26 : public Form {
 public:
  Form26();

 private:
  void LayOut();
  Item BasicSettings();
  Item OutputFile();
  Item ProfileKinds();
  Item Additions();
  void OnLoad() override;
  void InitMachineLists();
  void LoadMachineList();
  void LoadMachineRecord();
  void ShowMachine(const Record& machine);
  void SaveMachineRecord();
  void ApplyMachine();
  void TakeWholeList(int list);

  ListBox& List1 = Add<ListBox>("List1");  // the machines, "07. name", data their `ID`

  Panel& Frame1_3 = Add<Panel>("Frame1(3)");             // the settings, beside the list
  Frame& Frame1_1 = Add<Frame>("Frame1(1)", "~Vasika");  // basic settings
  CheckBox& Check1_2 = Add<CheckBox>("Check1(2)", "~Energo");
  TextBox& Text1 = Add<TextBox>("Text1");      // name
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // MachineKind
  TextBox& Text2 = Add<TextBox>("Text2");      // the machine's data, kept as typed
  Frame& Frame2 = Add<Frame>("Frame2", "~Kopi");
  enum { kSingleCut, kDoubleCut };
  ControlArray<OptionButton> Option1 =
      AddArray<OptionButton>("Option1", {{kSingleCut, "~Moni"}, {kDoubleCut, "~Dipli"}});
  // Cuts and kerf; the file's name, extension and folder; then the four values of MachineOptions.
  enum { kShortestCut, kLongestCut, kKerf, kExtension, kFolder, kFileName, kFirstOption };
  static constexpr int kOptions = 4;
  ControlArray<TextBox> Text3 = AddArray<TextBox>("Text3", kFirstOption + kOptions);
  CheckBox& Check1_0 = Add<CheckBox>("Check1(0)", "~Veltistopoiisi");
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // precision of the optimisation, "1" or "2"

  Frame& Frame3_0 = Add<Frame>("Frame3(0)", "~Arxeio exodou");
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // CuttingFileType
  CheckBox& Check7 = Add<CheckBox>("Check7", "~Antistrofi veltistopoiisi");

  Frame& Frame3_1 = Add<Frame>("Frame3(1)", "~Profil");
  static constexpr int kKindLists = 4;  // hinged, sliding, rolling shutters, nets
  ControlArray<CheckBox> Check2 = AddArray<CheckBox>(
      "Check2", {{0, "~Anoigomena"}, {1, "~Syromena"}, {2, "~Rolla"}, {3, "~Kounoupieres"}});
  ControlArray<ListBox> List2 = AddArray<ListBox>("List2", kKindLists, ListBox::kTicked);

  Frame& Frame4 = Add<Frame>("Frame4", "~Prostheta");  // covers the three groups while shown
  enum { kLeft, kRight };
  ControlArray<OptionButton> Option2 =
      AddArray<OptionButton>("Option2", {{kLeft, "Aristera"}, {kRight, "Dexia"}});
  CheckBox& Check3 = Add<CheckBox>("Check3", "{ $SX }");
  CheckBox& Check4 = Add<CheckBox>("Check4", "{ +S1 }");
  CheckBox& Check5 = Add<CheckBox>("Check5", "45-90 ==> 90-45");
  CheckBox& Check6 = Add<CheckBox>("Check6", "All corners > 90o");
  CheckBox& Check1_1 = Add<CheckBox>("Check1(1)", "Ypologismos ypsometrikis diaforas stis 45o");
  ListBox& List3 = Add<ListBox>("List3", ListBox::kTicked);  // the machines it works with

  XPButton& Command5 = Add<XPButton>("Command5", "~Efarmogi", icons::kApply);
  XPButton& Command7 = Add<XPButton>("Command7", "~Prostheta", "configure");
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  std::optional<Record> edited_;  // the machine shown; none after a load that failed
};

}  // namespace lumivar
