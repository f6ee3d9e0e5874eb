/*
 * Moves one text box from cell to cell of a grid. Open remembers the cell under the box, and
 * CopyToCell writes to that cell and not to the grid's current one, which may have moved.
 */
#include "companies/colours/cell_editor.h"

namespace lumivar {
namespace {

/// Below this row Enter also scrolls, so that the rows still to be filled in stay in view.
constexpr int kLastRowWithoutScrolling = 10;

}  // namespace

CellEditor::CellEditor(Grid& grid, TextBox& box, Copy copy) : grid_(grid), box_(box) {
  Close();
  grid.HighlightCells();
  grid.Click += [this] { Open(); };
  grid.Scroll += [this] { Close(); };
  if (copy == kWhileTyping) box.Change += [this] { CopyToCell(); };
  box.KeyDown += [this](Key& key) {
    if (key.code == Qt::Key_Return) {
      GoOnBelow();
    } else if (key.code == Qt::Key_Escape) {
      Close();
    } else {
      return;
    }
    key.code = 0;  // handled
  };
}

void CellEditor::Open() {
  // Set before the box is filled, as with kWhileTyping a change of its text goes to this cell.
  row_ = grid_.CurrentRow();
  column_ = grid_.CurrentCol();
  if (column_ < grid_.FixedCols() || grid_.isColumnHidden(column_)) return Close();
  box_.setAlignment(grid_.ColAlignment(column_) | Qt::AlignVCenter);
  box_.SetText(grid_.Text(row_, column_));
  grid_.ShowEditor(box_, row_, column_);
  box_.selectAll();
}

void CellEditor::GoOnBelow() {
  CopyToCell();
  Close();
  const int top_row = grid_.TopRow();
  // In the last row Enter stays and opens the same cell again.
  const int next_row = std::min(row_ + 1, grid_.Rows() - 1);
  grid_.SetCurrentCell(next_row, column_);
  if (next_row > kLastRowWithoutScrolling) grid_.SetTopRow(top_row + 1);
  // Comes last, because a scroll closes the box.
  Open();
}

}  // namespace lumivar
