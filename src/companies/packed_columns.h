#pragma once

#include "platform/values/packed_layout.h"

namespace lumivar {

/// The packed columns of the company and colour tables.
PackedLayouts CompanyPackedColumns();

/// A `SeriesRecord` as a company table holds it in "Seira" followed by its number. An unused
/// series is empty.
QString StoredSeriesPattern();

}  // namespace lumivar
