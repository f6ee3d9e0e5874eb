#pragma once

#include <QString>
#include <array>
#include <vector>

#include "companies/series_mask.h"
#include "core/material_line.h"

// The packed fields of an accessory (`DIAFORA`). It has eight item lines: six contained items, the
// brown variant and the black variant. Structural and rolling-shutter accessories keep data of
// their own in the texts of the first two.

namespace lumivar {

/// "YLIKO1" for line 0. Offer materials name theirs alike.
QString ItemLineColumn(int line);
constexpr int kContainedItems = 6;
constexpr int kBrownVariantLine = 6;
constexpr int kBlackVariantLine = 7;  ///< its description is "1" if the accessory comes in colours

/// `StructureQuantityString`, the description of a structural accessory's first two lines: how many
/// each of 16 constructions takes. The second line is for constructions with a mosquito net.
using StructureQuantities = std::array<int, 16>;
QString PackStructureQuantities(const StructureQuantities& quantities);
/// From the description as UnpackMaterialLine gives it; one without the ending holds zeros.
StructureQuantities UnpackStructureQuantities(const QString& description);
bool HoldsStructureQuantities(const QString& description);

/// `StructureSeriesList`, a structural accessory's `Text3`: series numbers of two digits each.
QString PackStructureSeries(const std::vector<int>& series);
std::vector<int> UnpackStructureSeries(const QString& packed);

/// Which `R_Ylika` rows a rolling-shutter accessory goes with; one list in each of its first two
/// lines, of which it takes the description and the code.
struct RollingAccessoryLinks {
  static constexpr size_t kMost = 10;  ///< further ones are dropped

  bool in_use = false;
  std::vector<int> ids;

  bool operator==(const RollingAccessoryLinks&) const = default;
};
void PackRollingLinks(const RollingAccessoryLinks& links, MaterialLine& line);
RollingAccessoryLinks UnpackRollingLinks(const MaterialLine& line);

/// How many of a rolling-shutter accessory are needed: the store code of its first line.
struct RollingPieceCounts {
  int each = 0;  ///< for each section, or for each division
  int joint = 0;
  int independent = 0;
  bool per_division = false;

  bool operator==(const RollingPieceCounts&) const = default;
};
QString PackRollingPieceCounts(const RollingPieceCounts& counts);
RollingPieceCounts UnpackRollingPieceCounts(const QString& store_code);

/// `YLIKO9`: the series, of the first 20, in which an accessory is valid.
struct SeriesValidity {
  static constexpr int kSeries = 20;

  bool everywhere = true;
  SeriesMask series = {};  ///< counts only when not everywhere
};
QString PackSeriesValidity(const SeriesValidity& validity);
/// An empty text is valid everywhere.
SeriesValidity UnpackSeriesValidity(const QString& packed);

/// A mask in which whatever is not said counts as set: the `CompanyMask` (`ETAIRIESPRO`), whose
/// position n is the n-th profile company row, and an offer material's `ConstructionTypeMask`.
/// Only a digit other than "1" clears a position, and only in a mask of five characters or more.
bool IsSetInMask(const QString& mask, int position);
/// Of a `CompanyMask`, no further positions are read.
constexpr int kCompanyMaskPositions = 99;

}  // namespace lumivar
