/*
 * Shows five tick boxes for a profile and keeps their states as packed text in its AdData50 field.
 */
#include "profiles/editor/kinds/stile_panel.h"

#include "profiles/editor/kinds/kind_formats.h"

namespace lumivar {

StilePanel::StilePanel(const ProfileEditorContext& context) : KindPanel(context, "~Prostheta") {
  for (auto& [index, box] : Check20) box.SetValue(StileData().uses[index]);
  Lay(Tight(Column(Check20.Items())));
}

void StilePanel::Load(const Record& profile) {
  const StileData data = StileData::Unpack(FieldText(profile.ValueIfAny("AdData50")));
  for (auto& [index, box] : Check20) box.SetValue(data.uses[index]);
}

void StilePanel::Save(Record& profile) const {
  // Starts from the defaults, so the ticks alone are taken from the panel into the new text.
  StileData data;
  for (auto& [index, box] : Check20) data.uses[index] = box.Ticked();
  profile["AdData50"] = data.Pack();
}

}  // namespace lumivar
