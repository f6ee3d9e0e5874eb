#pragma once

#include "platform/forms/grid.h"
#include "platform/forms/text_box.h"

namespace lumivar {

/// Makes a text box the editor of a grid's cells. A click on a cell opens it, Enter takes the text
/// and goes on in the row below, and Escape or scrolling closes it.
class CellEditor {
 public:
  /// When the typed text reaches the cell. With kOnEnter, closing in any other way drops it.
  enum Copy { kWhileTyping, kOnEnter };

  CellEditor(Grid& grid, TextBox& box, Copy copy);
  CellEditor(const CellEditor&) = delete;
  CellEditor& operator=(const CellEditor&) = delete;

  /// Over the current cell, unless that is in a fixed or a hidden column.
  void Open();
  void Close() { box_.SetVisible(false); }

 private:
  void CopyToCell() { grid_.SetText(row_, column_, box_.Text()); }
  void GoOnBelow();

  Grid& grid_;
  TextBox& box_;
  // The cell under the box. The grid's current cell moves on as soon as the mouse goes down.
  int row_ = 0;
  int column_ = 0;
};

}  // namespace lumivar
