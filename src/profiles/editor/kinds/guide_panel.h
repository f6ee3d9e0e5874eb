#pragma once

#include "profiles/editor/kinds/kind_panel.h"
#include "profiles/editor/kinds/profile_picker.h"

namespace lumivar {

/// A sliding frame or guide: its tracks, and the profiles that it is assembled with.
class GuidePanel : public KindPanel {
 public:
  explicit GuidePanel(const ProfileEditorContext& context);

  void SetUp() override;
  void Load(const Record& profile) override;
  void Save(Record& profile) const override;

 private:
  void ShowGuideType(int type);

  Options Option2{"Option2"};  // the guide type
  Frame& Frame13 = Add<Frame>("Frame13", "~Synarmologisi");
  ControlArray<Label> Label2{"Label2"};  // of the pickers
  ControlArray<ProfilePicker> Combo5 = AddArray<ProfilePicker>("Combo5", 3);
  Options Option10 = AddCornerOptions("Option10");
  TextBox& Text7 = Add<TextBox>("Text7", "0");  // the height of the joint cover
};

}  // namespace lumivar
