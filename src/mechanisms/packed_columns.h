#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The packed columns of the mechanism companies, mechanisms and groups.
PackedLayouts MechanismPackedColumns();

}  // namespace lumivar
