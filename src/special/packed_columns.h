#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The packed columns of the cutting machines, and of the special constructions' settings.
PackedLayouts SpecialPackedColumns();

}  // namespace lumivar
