#pragma once

#include <QString>

#include "companies/series_mask.h"

namespace lumivar {

/// `ETAIRIES_PROFIL`.`Sxolia` as the locks read it: three groups of the company's 40 series, each
/// one flag per series, then 30 "0". The special accessories of a lock are kept per group.
class LockSeriesGroups {
 public:
  static constexpr int kGroups = 3;

  /// A text shorter than the three groups has every series in every group.
  explicit LockSeriesGroups(const QString& stored);

  /// Group 1 to 3.
  SeriesMask Group(int group) const;
  /// The 150 characters with one group replaced.
  QString With(int group, const SeriesMask& series) const;

 private:
  QString flags_;  // the three groups
};

}  // namespace lumivar
