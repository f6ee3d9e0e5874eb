#pragma once

#include "core/screen.h"

namespace lumivar {

/// A list of mechanisms, plain or special: the `ID`, name, code and price, then the group, the
/// place in it and the pieces of the chosen category. The group and the place are there to be
/// read, not seen; the pieces show only while a category is chosen, which each list decides.
class MechanismGrid : public Grid {
 public:
  enum Column {
    kIdColumn,
    kNameColumn,
    kCodeColumn,
    kPriceColumn,
    kGroupColumn,
    kPlaceColumn,
    kPiecesColumn,
    kSpareColumn,
    kColumns
  };
  /// Of the pieces column while it shows, in twips.
  static constexpr int kPiecesWidth = 1000;

  MechanismGrid() : Grid(kColumns) {}

  /// Heads the columns and gives their widths, every one aligned left; a list that aligns some
  /// otherwise does so after.
  void SetUpColumns();

  /// 0 for a row that is no data row.
  int IdAt(int row) const;
  int SelectedId() const { return IdAt(CurrentRow()); }
  /// Selects the previous (-1) or the next (1) row and gives its `ID`; 0, without moving, at an
  /// end of the list.
  int Step(int direction);
  /// After the list was read again: the row at this place, or the last where the list has grown
  /// shorter than that, so that a row that left it leaves one current for stepping on.
  void SelectRowOrLast(int row);
  /// Whether the current row is of a mechanism in a group.
  bool SelectedIsGrouped() const { return Text(CurrentRow(), kGroupColumn) != "0"; }
};

/// Deletes the list's current mechanism from `table` once the user confirms. One that belongs to a
/// group is refused, since the group holds it. False when nothing was deleted.
bool DeleteSelectedMechanism(const MechanismGrid& list, const char* table);

}  // namespace lumivar
