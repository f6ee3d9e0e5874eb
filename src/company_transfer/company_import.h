#pragma once

#include <vector>

#include "company_transfer/transfer_file.h"

namespace lumivar {

/// A row of a company table as the import sees it.
struct CompanySlot {
  int id = 0;
  QString caption;  ///< the name, or "#05-"
  bool free = false;
};
std::vector<CompanySlot> ReadCompanySlots(CatalogueKind kind);

/// Loads a transfer file into a free slot of the main database, all of it or nothing, and notes the
/// accessories' new `ID`s in the file. Says how many rows it added.
TransferProgress ImportCompanyTransferFile(const QString& path, CatalogueKind kind, int slot,
                                           const ProgressReport& report = {});

}  // namespace lumivar
