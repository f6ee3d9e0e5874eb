#include "profiles/editor/kinds/bead_panel.h"

namespace lumivar {
namespace {

/// The same number in a sliding series too, although there it is that of the meeting stiles.
constexpr ProfileKind kOfferedKind = hinged_kind::kGlazingBead;

}  // namespace

BeadPanel::BeadPanel(const ProfileEditorContext& context) : KindPanel(context, "~Pixaki") {
  Add(Option9, BeadData::kShapes - 1, "X");
  Frame12.Lay(Row({Gap(kIndent), "~Profil", Combo4, Check9}));
  Frame12.SetVisible(false);
  Lay(Column({Row({"~Shape", OptionGroup(Option9)}), Check8, Frame12}));

  Check8.Click += [this] { ShowOtherBead(); };
}

void BeadPanel::SetUp() {
  Combo4.FillProfileCombo(ProfilesOfKind(context_, kOfferedKind), ProfilePicker::kProfilesOnly);
}

void BeadPanel::Load(const Record& profile) {
  const BeadData data = BeadData::Unpack(FieldText(profile.ValueIfAny("AdData50")));
  Option9[data.shape].SetValue(true);
  Check8.SetValue(data.other_at_bottom);
  Check9.SetValue(data.other_at_top_too);
  Combo4.ShowStored(data.other_profile);
  ShowOtherBead();
}

void BeadPanel::Save(Record& profile) const {
  const BeadData data = {.shape = Option9.Chosen(),
                         .other_at_bottom = Check8.Ticked(),
                         .other_at_top_too = Check9.Ticked(),
                         .other_profile = Combo4.Id()};
  profile["AdData50"] = data.Pack();
}

void BeadPanel::ShowOtherBead() {
  Frame12.SetVisible(Check8.Ticked());
  if (Check8.Ticked()) Combo4.TakeIntoUse();
}

}  // namespace lumivar
