#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The packed columns of the drives and axles.
PackedLayouts RollingShutterPackedColumns();

}  // namespace lumivar
