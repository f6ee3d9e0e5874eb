#pragma once

#include "core/screen.h"

// How the mechanism editors and the special-mechanism editors show the group that the shown
// mechanism belongs to.

namespace lumivar {

/// A mechanism company's groups, `ID` and name, read once as an editor opens.
using GroupNames = std::vector<std::pair<int, QString>>;
/// Of the company under its key in `My_MixOmades`' `Etairia`.
GroupNames LoadGroupNames(int company_key);

/// Shows the group, the place in it and the group's name; the three labels are hidden for a
/// mechanism in no group.
void ShowGroupLabels(Label& group_label, Label& place_label, Label& name_label,
                     const GroupNames& names, int group, int place);

}  // namespace lumivar
