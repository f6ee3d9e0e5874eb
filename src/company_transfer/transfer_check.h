#pragma once

#include "company_transfer/transfer_file.h"

namespace lumivar {

/// Refuses a transfer file that would put a damaged packed field into the catalogue: a profile
/// before the marker row or an accessory whose packed column does not have its layout, or a series
/// block that is not whole. The message names the table, the row and the field. Reads only. (A text
/// with a control character is refused as the row is copied, which names it too.)
void CheckTransferFile(const Connection& file, const QString& file_name,
                       const TransferMarkerRow& marker, CatalogueKind kind);

}  // namespace lumivar
