#pragma once

#include "company_transfer/transfer_file.h"

namespace lumivar {

/// Refuses a transfer file that would put a damaged packed field into the catalogue: a profile
/// before the marker row or an accessory whose packed column does not have its layout, a text with
/// a control character, or a series block that is not whole. The message names the table, the row
/// and the field. Reads only.
void CheckTransferFile(const Connection& file, const QString& file_name,
                       const TransferMarkerRow& marker, CatalogueKind kind);

}  // namespace lumivar
