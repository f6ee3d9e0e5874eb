#pragma once

#include <QStringList>
#include <vector>

#include "platform/database/query.h"
#include "profiles/profile_kind.h"

// What the profile list reads, and the texts that it shows.

namespace lumivar {

/// The choices that select the listed profiles.
struct ProfileFilter {
  CatalogueKind catalogue = CatalogueKind::kProfiles;
  int company = 0;
  WindowSystemKind window_system = WindowSystemKind::kNone;  ///< of the profile catalogue only
  ProfileKind kind = kFirstKind;
  int series = 0;  ///< 0 for all series
};

namespace profile_column {
enum { kId, kCode, kDescription, kDimensionA, kDimensionB, kWeight, kLength, kDefault, kCount };
}

/// Selects the shown columns, in the order above. The index `PROFIL_listing` answers it alone; a
/// column that is added here must be added there.
Query ProfileListQuery(const ProfileFilter& filter);

/// One row of texts for each profile, in `ID` order.
std::vector<QStringList> ReadProfileRows(const ProfileFilter& filter);

}  // namespace lumivar
