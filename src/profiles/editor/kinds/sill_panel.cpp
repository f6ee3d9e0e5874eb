/*
 * Edits a sill as two independent choices stored as plain indexes, the variant in `TyposPRO1` and
 * the shape in `TyposPRO2`; a missing or unknown index selects the first option.
 */
#include "profiles/editor/kinds/sill_panel.h"

namespace lumivar {

SillPanel::SillPanel(const ProfileEditorContext& context) : KindPanel(context, "~Katokasi") {
  Lay(Table({{"~Variant", OptionGroup(Option3)}, {"~Shape", OptionGroup(Option4)}}));
}

void SillPanel::Load(const Record& profile) {
  ChooseStored(Option3, profile.ValueIfAny("TyposPRO1"));
  ChooseStored(Option4, profile.ValueIfAny("TyposPRO2"));
}

void SillPanel::Save(Record& profile) const {
  profile["TyposPRO1"] = Option3.Chosen();
  profile["TyposPRO2"] = Option4.Chosen();
}

}  // namespace lumivar
