#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The packed columns of the glass types.
PackedLayouts GlazingPackedColumns();

}  // namespace lumivar
