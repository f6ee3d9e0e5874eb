#pragma once

#include <array>

#include "platform/database/record.h"

// `ETAIRIES_PROFIL2` has one row for each profile company, whose texts hold one slot for each
// series number (`EntranceDoorSlots`).

namespace lumivar {

/// How the fixed part of an entrance door is joined in one series.
struct EntranceDoorAdditions {
  enum { kTopWithoutSill, kBottomWithoutSill, kTopWithSill, kBottomWithSill, kPlaces };
  static constexpr char kTable[] = "ETAIRIES_PROFIL2";

  double gap_without_sill = 0;
  std::array<int, kPlaces> profiles = {};  ///< `PROFIL`.`ID`, 0 for none
};

/// A slot that is missing or holds no number is 0.
EntranceDoorAdditions ReadDoorAdditions(const Record& row, int series);

/// Assigns the slots of one series, 1 to 40, and keeps those of the others; only a text too short
/// for all 40 starts afresh from zeros. A gap that does not fit becomes 0, and a profile `ID` that
/// does not fit is refused.
void AssignDoorAdditions(Record& row, int series, const EntranceDoorAdditions& additions);

}  // namespace lumivar
