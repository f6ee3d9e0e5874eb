/*
 * Edits a hinged sash through three groups of variants, and shows the kick panel's picker while at
 * least one group has its second variant chosen. The variants are packed into `AdData50` and the
 * picked addition goes to `TyposPRO1`. SetUp fills the picker before Load can show a stored id in
 * it.
 */
#include "profiles/editor/kinds/sash_panel.h"

namespace lumivar {

SashPanel::SashPanel(const ProfileEditorContext& context) : KindPanel(context, "~Fyllo") {
  for (auto& [index, frame] : Frame10) {
    frame.Lay(OptionGroup(variants_[index]));
    variants_[index].On(&OptionButton::Click, [this](int) { ShowKickPanel(); });
  }
  Frame11.Lay(Row({"~Tamplas", Combo3}));
  Frame11.SetVisible(false);
  Lay(Column({Row({Grow(Frame10[0]), Grow(Frame10[1]), Grow(Frame10[2])}), Frame11}));
}

void SashPanel::SetUp() {
  Combo3.FillProfileCombo(ProfilesOfKind(context_, hinged_kind::kAddition),
                          ProfilePicker::kProfilesOnly);
}

void SashPanel::Load(const Record& profile) {
  const SashData data = SashData::Unpack(FieldText(profile.ValueIfAny("AdData50")));
  for (size_t i = 0; i < variants_.size(); ++i) variants_[i][data.variants[i]].SetValue(true);
  Combo3.ShowStored(profile.ValueIfAny("TyposPRO1").ToInteger());
  // Has to follow ShowStored, because TakeIntoUse judges by the id that the picker holds.
  ShowKickPanel();
}

void SashPanel::Save(Record& profile) const {
  SashData data;
  std::ranges::transform(variants_, data.variants.begin(), &Options::Chosen);
  profile["AdData50"] = data.Pack();
  // Saved even while the picker is hidden, so an addition stored earlier outlasts a change of
  // variant.
  profile["TyposPRO1"] = Combo3.Id();
}

void SashPanel::ShowKickPanel() {
  const bool needed =
      std::ranges::any_of(variants_, [](const Options& options) { return options[1].Value(); });
  Frame11.SetVisible(needed);
  // Skipped while hidden, or a sash without a kick panel could be saved with the first addition.
  if (needed) Combo3.TakeIntoUse();
}

}  // namespace lumivar
