#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// Every packed column of the materials database, as the folders that own the tables declare them.
/// The tests check the database against it.
const PackedLayouts& AllPackedColumns();

}  // namespace lumivar
