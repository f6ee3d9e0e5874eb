#include "profiles/editor/kinds/frame_panel.h"

#include "profiles/editor/kinds/kind_formats.h"

namespace lumivar {

FramePanel::FramePanel(const ProfileEditorContext& context) : KindPanel(context, "~Kasa") {
  Frame9[kCover].Lay(
      Row({Gap(kIndent), "~Mikos epektasis ensomatomenoy armokalyptrou", Width(Text6, 50)}));
  Frame9[kGasket].Lay(Row({Gap(kIndent), "~Profil", Combo7}));
  for (auto& [index, fields] : Frame9) fields.SetVisible(false);
  Lay(Column({Check5, Frame9[kCover], Check6, Frame9[kGasket], Check7}));

  Check5.Click += [this] { Frame9[kCover].SetVisible(Check5.Ticked()); };
  Check6.Click += [this] { ShowGasket(); };
}

void FramePanel::SetUp() {
  Combo7.FillProfileCombo(ProfilesOfKind(context_, hinged_kind::kAddition),
                          ProfilePicker::kProfilesOnly);
}

void FramePanel::Load(const Record& profile) {
  const FrameData data = FrameData::Unpack(FieldText(profile.ValueIfAny("AdData50")));
  Check5.SetValue(data.integrated_cover);
  Check6.SetValue(data.middle_gasket);
  Check7.SetValue(data.shutter_frame);
  Text6.SetText(NumberText(data.cover_extension));
  Combo7.ShowStored(profile.ValueIfAny("TyposPRO1").ToInteger());
  ShowGasket();
}

void FramePanel::Save(Record& profile) const {
  const FrameData data = {.integrated_cover = Check5.Ticked(),
                          .middle_gasket = Check6.Ticked(),
                          .shutter_frame = Check7.Ticked(),
                          .cover_extension = Text6.NumberUnlessEmpty().value_or(0)};
  profile["AdData50"] = data.Pack();
  profile["TyposPRO1"] = Combo7.Id();
}

void FramePanel::ShowGasket() {
  Frame9[kGasket].SetVisible(Check6.Ticked());
  if (Check6.Ticked()) Combo7.TakeIntoUse();
}

}  // namespace lumivar
