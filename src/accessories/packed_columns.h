#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The packed columns of the accessories, the offer materials and the structural sets.
PackedLayouts AccessoryPackedColumns();

}  // namespace lumivar
