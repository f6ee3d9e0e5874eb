#pragma once

#include "core/screen.h"

namespace lumivar {

/// The list of accessories or of offer materials: code, description and price, and the `ID` unseen.
class MaterialGrid : public Grid {
 public:
  enum { kIdColumn, kCodeColumn, kDescriptionColumn, kPriceColumn, kColumns };

  MaterialGrid() : Grid(kColumns, 1, 1) {}

  /// Heads the columns; the widths are in twips, and the description takes what is left over.
  void SetUpColumns(int code_width, int description_width);
  /// Lists the rows of the query and selects the last. Only the shown columns are read, and the
  /// `filtered` one where `listed` is to decide by it.
  void Fill(Query query, const QString& filtered = {},
            const std::function<bool(const QString& text)>& listed = {});

  /// 0 for a row that is no data row.
  int IdAt(int row) const;
  int SelectedId() const { return IdAt(CurrentRow()); }
  /// Of the data rows from `first` to `last`.
  std::vector<int> Ids(int first, int last) const;
  /// Leaves the selection alone when the record is not listed.
  void SelectId(int id);
  /// Selects the previous (-1) or the next (1) row; false at the end of the list.
  bool Step(int direction);
  /// Whether a row other than that of `except_id` has this code, blanks and case aside.
  bool ListsCode(const QString& code, int except_id) const;
};

}  // namespace lumivar
