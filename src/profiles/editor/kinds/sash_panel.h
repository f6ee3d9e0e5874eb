#pragma once

#include "profiles/editor/kinds/kind_formats.h"
#include "profiles/editor/kinds/kind_panel.h"
#include "profiles/editor/kinds/profile_picker.h"

namespace lumivar {

/// A hinged sash: its variant over a frame, a gap and a sill. The second variant of each has a kick
/// panel.
class SashPanel : public KindPanel {
 public:
  explicit SashPanel(const ProfileEditorContext& context);

  void SetUp() override;
  void Load(const Record& profile) override;
  void Save(Record& profile) const override;

 private:
  void ShowKickPanel();

  ControlArray<Frame> Frame10 =
      AddArray<Frame>("Frame10", {{0, "~Kasa"}, {1, "~Keno"}, {2, "~Katokasi"}});
  const std::array<Options, 3> variants_ = {AddNumberedOptions("Option6", SashData::kVariants),
                                            AddNumberedOptions("Option7", SashData::kVariants),
                                            AddNumberedOptions("Option8", SashData::kVariants)};
  Panel& Frame11 = Add<Panel>("Frame11");
  ProfilePicker& Combo3 = Add<ProfilePicker>("Combo3");  // the addition that is the kick panel
};

}  // namespace lumivar
