#pragma once

#include <QStringList>

#include "companies/catalogue.h"

// What can be done with one series beyond editing its own record.

namespace lumivar {

/// Gives every record of the same type as `records[source]` that one's air gaps, mechanism system,
/// initial glass, joint value and overlaps. All their other characters stay as they are stored.
QStringList CopySeriesToSameType(QStringList records, int source);

struct ProfileDeletion {
  int deleted = 0;  ///< profiles that belonged to this series alone
  int changed = 0;  ///< profiles that stay in their other series
};

/// Takes every profile out of the series. Call it inside a Transaction.
ProfileDeletion DeleteSeriesProfiles(CatalogueKind kind, int company, int series);

}  // namespace lumivar
