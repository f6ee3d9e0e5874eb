#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The pieces per construction type and the box profiles of the net accessories.
PackedLayouts NetPackedColumns();

}  // namespace lumivar
