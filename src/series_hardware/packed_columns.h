#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The packed columns of the special mechanisms, the sliding and folding-door settings, the guide
/// rails and the locks, and the lock series groups that the profile companies keep.
PackedLayouts SeriesHardwarePackedColumns();

}  // namespace lumivar
