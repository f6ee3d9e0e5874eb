#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The packed columns of the boxes, drives and axles.
PackedLayouts RollingShutterPackedColumns();

}  // namespace lumivar
