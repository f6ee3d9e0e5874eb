#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The packed columns of the louvred-shutter settings, accessories, hinges and infills.
PackedLayouts LouvredShutterPackedColumns();

}  // namespace lumivar
