#pragma once

#include "core/screen.h"
#include "mechanisms/mechanism_formats.h"

namespace lumivar {

/// The groups of hinged mechanisms of one company: up to 13 members in consecutive ranges of
/// sash widths or heights, which the save writes as the hinged mechanisms of the group, with the
/// pieces and settings that they share.
class Form21 : public Form {
 public:
  /// `reload_list` has the hinged list read its rows again.
  Form21(int company, const QString& company_name, std::function<void()> reload_list);

 private:
  void OnLoad() override;
  void LayOut();
  Item MemberTable();
  void LoadOpeningModeNames();
  void FillGroupList();
  void LoadMechanismGroup();
  void ShowDesignState();
  /// The sash, type, depth and position settings as a group without members has them.
  void ShowSharedSettingsUnset();
  void FollowRange(int row);
  // group_operations.cpp
  void SaveMechanismGroup();
  void NewMechanismGroup();
  void DeleteMechanismGroup();

  const int company_;
  const QString company_name_;
  const std::function<void()> reload_list_;

  static constexpr int kRows = kGroupMembers;
  ListBox& List1 = Add<ListBox>("List1");  // the groups; item data = `ID`
  TextBox& Text7 = Add<TextBox>("Text7");  // the group's name
  ControlArray<OptionButton> Option1 =
      AddArray<OptionButton>("Option1", {{0, "~Platos"}, {1, "~Ypsos"}});  // what the ranges are
  Panel& Frame1 = Add<Panel>("Frame1");                                    // holds them

  // The members, row r at place r: from (row 1 typed, the others one after the to before), to,
  // code, left-hand code, price, simple and security strike plates, screws and extra pieces.
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", kRows + 1, "0");  // from 1; to 1..13
  ControlArray<Label> Label2 = AddArray<Label>("Label2", kRows, "0");        // from 2..13, 14
  ControlArray<TextBox> Text2 = AddArray<TextBox>("Text2", kRows);
  ControlArray<TextBox> Text3 = AddArray<TextBox>("Text3", kRows);
  ControlArray<TextBox> Text4 = AddArray<TextBox>("Text4", kRows, "0");
  ControlArray<TextBox> Text5 = AddArray<TextBox>("Text5", 2 * kRows, "0");
  ControlArray<TextBox> Text6 = AddArray<TextBox>("Text6", 2 * kRows, "0");

  Frame& Frame2 = Add<Frame>("Frame2", "~Fyllo");
  ControlArray<CheckBox> Check3 = AddArray<CheckBox>("Check3", {{0, "1"}, {1, "2"}});
  Panel& Frame6 = Add<Panel>("Frame6");  // the pieces of sash 2's opening modes
  ControlArray<Label> Label3 = AddArray<Label>("Label3", 6);
  ControlArray<TextBox> Text9 = AddArray<TextBox>("Text9", 6, "0");

  Frame& Frame3 = Add<Frame>("Frame3", "~Temaxia");  // the pieces that the members share
  ControlArray<ImageBox> Image1{"Image1"};
  ControlArray<TextBox> Text8 = AddArray<TextBox>("Text8", 14, "0");

  Frame& Frame4 = Add<Frame>("Frame4", "~Prostheta");
  ControlArray<CheckBox> Check5{"Check5"};
  ControlArray<CheckBox> Check7 = AddArray<CheckBox>("Check7", {{0, "Const."}, {1, "Variable"}});
  Panel& Compass = Add<Panel>("Frame5");
  ControlArray<OptionButton> Option2 = AddArray<OptionButton>("Option2", 4);
  ControlArray<CheckBox> Check1 = AddArray<CheckBox>("Check1", {{0, "15mm"}, {1, "7,5mm"}});

  CommandButton& Command2 = Add<CommandButton>("Command2", "~Neo", icons::kNew);
  CommandButton& Command1 = Add<CommandButton>("Command1", "~Apothikeysi", icons::kSave);
  CommandButton& Command3 = Add<CommandButton>("Command3", "~Diagrafi", icons::kDelete);
  CommandButton& ReturnB = Add<CommandButton>("ReturnB", "~Epistrofi", icons::kReturn);
};

}  // namespace lumivar
