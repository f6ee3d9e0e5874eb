#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "companies/catalogue.h"
#include "profiles/profile_kind.h"

namespace lumivar {

/// A series that the profile list offers.
struct ListedSeries {
  int number = 0;
  QString name;
  SeriesListType list_type = SeriesListType::kNone;
};

/// What the profile list tells the editor that it opens, and how the editor answers.
struct ProfileEditorContext {
  CatalogueKind catalogue = CatalogueKind::kProfiles;
  int company = 0;
  std::vector<ListedSeries> series;  ///< without the entry for all series
  int current_series = 0;            ///< 0 on the entry for all series
  /// Of the current series. On the entry for all series: of the one chosen before, if any.
  SeriesListType list_type = SeriesListType::kNone;
  ProfileKind profile_kind = 0;
  int profile_id = 0;  ///< 0 for a new profile

  /// Has the list read its rows again, after a save.
  std::function<void()> reload_list;
  /// Moves the list's selection by -1 or +1 and gives the `ID` there; 0, without moving, at an end.
  std::function<int(int step)> step_selection;
  /// The `ID`s of the profiles that the list shows now.
  std::function<std::vector<int>()> listed_profiles;
};

}  // namespace lumivar
