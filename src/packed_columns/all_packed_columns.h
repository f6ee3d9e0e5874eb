#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// Every packed column of the materials database, as the folders that own the tables declare them.
/// The company import checks a transfer file against it, and the tests the database.
const PackedLayouts& AllPackedColumns();

}  // namespace lumivar
