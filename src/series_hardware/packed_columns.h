#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The packed columns of the special mechanisms, the sliding and folding-door settings, the guide
/// rails and the locks, and the lock series groups that the profile companies keep.
PackedLayouts SeriesHardwarePackedColumns();

/// A line of the sliding settings, whose description is not kept: 50 characters of code 0, which
/// the layout writes itself. Store it with Field::AssignPacked.
const PackedLayout& SlidingSettingLine();

}  // namespace lumivar
