#pragma once

#include "company_transfer/transfer_file.h"

namespace lumivar {

/// A report that has `show` display the progress at the start of each phase and a few times a
/// second, and keeps the window painted.
ProgressReport PacedDisplay(ProgressReport show);

}  // namespace lumivar
