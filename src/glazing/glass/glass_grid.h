#pragma once

#include "core/screen.h"

namespace lumivar {

/// The glasses in `ID` order: code, description and five of their numbers.
class GlassGrid : public Grid {
 public:
  enum {
    kIdColumn,
    kCodeColumn,
    kDescriptionColumn,
    kThicknessColumn,
    kMinimumColumn,
    kPriceColumn,
    kSurchargeColumn,
    kUgColumn,
    kColumns
  };

  GlassGrid() : Grid(kColumns, 1, 1) {}

  void SetUpColumns();
  /// Lists every glass and selects the last.
  void Fill();

  /// 0 on the heading, which is current when no glass is listed.
  int SelectedId() const;
  /// Selects the previous (-1) or the next (1) row; false at either end.
  bool Step(int direction);
  /// Shows the stored glass in its row, or in a new last row that it selects.
  void ShowGlass(const Record& glass);
};

}  // namespace lumivar
