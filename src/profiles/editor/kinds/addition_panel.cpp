#include "profiles/editor/kinds/addition_panel.h"

#include "profiles/editor/kinds/kind_formats.h"

namespace lumivar {
namespace {

constexpr int kSubframe = static_cast<int>(AdditionKind::kSubframe);
constexpr int kOther = static_cast<int>(AdditionKind::kOther);

}  // namespace

AdditionPanel::AdditionPanel(const ProfileEditorContext& context)
    : KindPanel(context, "~Prostheta") {
  Frame20.Lay(Row({Gap(kIndent), Check13[kTop], Check13[kSides]}));
  Frame20.SetVisible(false);
  Items rows = Option1.Items();
  rows.insert(rows.begin() + kSubframe + 1, Frame20);
  Lay(Tight(Column(rows)));
  Option1[kOther].SetValue(true);

  Option1.On(&OptionButton::Click,
             [this](int kind) { Frame20.SetVisible(has_sides_ && kind == kSubframe); });
}

void AdditionPanel::Load(const Record& profile) {
  ChooseStored(Option1, profile.ValueIfAny("TyposPRO1"), kOther);
  if (!has_sides_) return;
  const SubframeData data = SubframeData::Unpack(FieldText(profile.ValueIfAny("AdData50")));
  Check13[kTop].SetValue(data.top);
  Check13[kSides].SetValue(data.sides);
}

void AdditionPanel::Save(Record& profile) const {
  profile["TyposPRO1"] = Option1.Chosen();
  if (!has_sides_) return;
  profile["AdData50"] = SubframeData{Check13[kTop].Ticked(), Check13[kSides].Ticked()}.Pack();
}

}  // namespace lumivar
