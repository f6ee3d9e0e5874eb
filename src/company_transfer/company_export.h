#pragma once

#include "company_transfer/transfer_file.h"

namespace lumivar {

/// Writes a company of the main database into a new transfer file and says how many rows that took.
/// A file of that name is replaced, but only by a complete one.
TransferProgress WriteCompanyTransferFile(const QString& path, CatalogueKind kind, int company,
                                          const ProgressReport& report = {});

}  // namespace lumivar
