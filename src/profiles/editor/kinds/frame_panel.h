#pragma once

#include "profiles/editor/kinds/kind_panel.h"
#include "profiles/editor/kinds/profile_picker.h"

namespace lumivar {

/// A hinged frame: its built-in joint cover and its middle gasket.
class FramePanel : public KindPanel {
 public:
  explicit FramePanel(const ProfileEditorContext& context);

  void SetUp() override;
  void Load(const Record& profile) override;
  void Save(Record& profile) const override;

 private:
  void ShowGasket();

  CheckBox& Check5 = Add<CheckBox>("Check5", "~Ensomatomeno armokalyptro");
  CheckBox& Check6 = Add<CheckBox>("Check6", "~Mesaio lastixo");
  CheckBox& Check7 = Add<CheckBox>("Check7", "~Einai patzourokasa");
  enum { kCover, kGasket };
  ControlArray<Panel> Frame9 = AddArray<Panel>("Frame9", 2);  // shown by Check5 and Check6
  TextBox& Text6 = Add<TextBox>("Text6", "0");                // how far the cover extends
  ProfilePicker& Combo7 = Add<ProfilePicker>("Combo7");       // the addition that is the gasket
};

}  // namespace lumivar
