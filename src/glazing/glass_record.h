#pragma once

#include <QString>
#include <array>
#include <bitset>

#include "platform/database/connection.h"

// The glass types of table `TZAMIA` and what their packed columns hold.

namespace lumivar {

constexpr char kGlassTable[] = "TZAMIA";
constexpr char kGlassSheetTable[] = "TZAMIAx1";

/// `tmpStriTZM1`: total energy transmittance, light transmittance and sound protection, each a
/// free text of at most 5 characters, left-aligned and filled up with blanks.
struct GlassOpticalValues {
  static constexpr int kWidth = 5;
  enum { kEnergy, kLight, kSound, kCount };
  std::array<QString, kCount> values;
};

/// A value longer than its slot is refused under the name that `name_of` gives it.
QString PackGlassOpticalValues(const GlassOpticalValues& optical,
                               const std::array<QString, GlassOpticalValues::kCount>& names);
/// A text shorter than 9 characters holds no values; a slot beyond its end is empty.
GlassOpticalValues UnpackGlassOpticalValues(const QString& packed);

/// `SeKatig`: a "1" or "0" for each glazing type 1 to 50, type k at bit k - 1.
constexpr int kGlazingTypes = 50;
using GlazingTypeMask = std::bitset<kGlazingTypes>;
QString PackGlazingTypeMask(const GlazingTypeMask& mask);
/// Trimmed; shorter than 49 characters it serves no type. At 49 the last type is not served.
GlazingTypeMask UnpackGlazingTypeMask(const QString& packed);

/// `Ualou` as it is stored: a text that is no number is 0, below 0 is 0, and above 0,12 is taken
/// for a slip and becomes the usual 0,08.
float ClampEdgeCoefficient(const QString& text);

/// Adds `SeKatig` to a table of the older layout, which has exactly 23 columns.
void UpgradeGlassTable(const Connection& database);

}  // namespace lumivar
