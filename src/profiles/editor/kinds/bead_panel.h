#pragma once

#include "profiles/editor/kinds/kind_formats.h"
#include "profiles/editor/kinds/kind_panel.h"
#include "profiles/editor/kinds/profile_picker.h"

namespace lumivar {

/// A glazing bead: its shape, and the bead that replaces it at the bottom.
class BeadPanel : public KindPanel {
 public:
  explicit BeadPanel(const ProfileEditorContext& context);

  void SetUp() override;
  void Load(const Record& profile) override;
  void Save(Record& profile) const override;

 private:
  void ShowOtherBead();

  Options Option9 = AddNumberedOptions("Option9", BeadData::kShapes - 1);  // and "X" after them
  CheckBox& Check8 = Add<CheckBox>("Check8", "~Diaforetikos kodikos kato");
  Panel& Frame12 = Add<Panel>("Frame12");  // shown by Check8
  ProfilePicker& Combo4 = Add<ProfilePicker>("Combo4");
  CheckBox& Check9 = Add<CheckBox>("Check9", "~Kai pano");
};

}  // namespace lumivar
