/*
 * Cuts a company's flag text into groups and puts it together again with one group replaced.
 */
#include "series_hardware/lock_series_groups.h"

#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kFlags = LockSeriesGroups::kGroups * kMostSeries;

}  // namespace

LockSeriesGroups::LockSeriesGroups(const QString& stored)
    : flags_(Len(stored) < kFlags ? QString(kFlags, '1') : Left(stored, kFlags)) {}

SeriesMask LockSeriesGroups::Group(int group) const {
  return SeriesMask(Mid(flags_, (group - 1) * kMostSeries + 1, kMostSeries));
}

QString LockSeriesGroups::With(int group, const SeriesMask& series) const {
  const int before = (group - 1) * kMostSeries;
  // Exactly 40 flags, or the groups behind would shift.
  const QString flags = Left(series.Packed().leftJustified(kMostSeries, '0'), kMostSeries);
  // For group 2, `before` is 40 and the kept rest starts at character 81.
  return Left(flags_, before) + flags + Mid(flags_, before + kMostSeries + 1) + QString(30, '0');
}

}  // namespace lumivar
