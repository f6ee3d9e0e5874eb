#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The variant rows of the panels.
PackedLayouts PanelPackedColumns();

}  // namespace lumivar
