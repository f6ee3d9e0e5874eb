#pragma once

#include <QPixmap>
#include <QStringList>
#include <QTableView>
#include <memory>
#include <optional>

#include "platform/forms/control.h"

namespace lumivar {

/// A table of texts. Rows and columns count from 0 and include the fixed ones, so under one fixed
/// heading row the first data row is row 1. The user selects but does not type in it; an editor is
/// a control laid over a cell. Click and DblClick come only from a cell of a data row.
class Grid : public ScrollingControlOf<QTableView> {
 public:
  struct CellStyle {
    std::optional<Colour32> back;
    std::optional<Colour32> fore;
    bool bold = false;
    QPixmap picture;
  };

  explicit Grid(int columns, int fixed_rows = 1, int fixed_columns = 0);

  /// Of the texts of the cells that have no colour of their own; the heading keeps its own.
  void SetForeColor(Colour32 colour) override;

  /// The current row has changed: by mouse, keyboard or code, or because it was removed.
  Event<> RowChanged;
  /// Other rows or columns have come into view.
  Event<> Scroll;

  int Rows() const;
  int Cols() const;
  int FixedRows() const;
  int FixedCols() const;
  int DataRows() const { return Rows() - FixedRows(); }
  /// Adds empty rows or drops the last ones; the fixed rows always stay.
  void SetRows(int rows);
  /// Replaces all data rows at once, which is how a long list is filled. No row is current after.
  void SetDataRows(std::vector<QStringList> rows);
  /// The same for rows kept as they were read, each made into its texts by `texts_of` only when it
  /// is first shown or read: a long list shows a page of its rows, and formatting all the others
  /// would only keep the user waiting.
  template <typename Row, typename TextsOf>
  void SetDataRows(std::vector<Row> rows, TextsOf texts_of) {
    const int count = static_cast<int>(rows.size());
    const auto kept = std::make_shared<const std::vector<Row>>(std::move(rows));
    SetDataRows(count,
                [kept, texts_of](int index) { return std::invoke(texts_of, (*kept)[index]); });
  }

  /// A cell outside the grid reads as empty and ignores what is written to it.
  QString Text(int row, int column) const;
  void SetText(int row, int column, const QString& text);
  CellStyle Style(int row, int column) const;
  void SetStyle(int row, int column, const CellStyle& style);

  /// In twips; a width of 1 hides the column.
  int ColWidth(int column) const;
  void SetColWidth(int column, int twips);
  Qt::Alignment ColAlignment(int column) const;
  void SetColAlignment(int column, Qt::Alignment alignment);
  /// Heading (in row 0), width in twips and alignment in one call.
  void SetColumn(int column, const QString& heading, int twips,
                 Qt::Alignment alignment = Qt::AlignLeft);
  /// This column takes whatever width the others leave.
  void StretchColumn(int column);
  void SetRowHeight(int twips);
  /// Of the fixed rows together. A picture in a fixed row's cell shows in its middle.
  void SetHeadingHeight(int twips);

  /// The current cell. Without a current data row, CurrentRow is 0.
  bool HasCurrentRow() const { return currentIndex().isValid(); }
  int CurrentRow() const;
  int CurrentCol() const { return std::max(currentIndex().column(), 0); }
  /// Makes a cell current, highlights it and scrolls to it; one outside the data leaves none.
  void SetCurrentCell(int row, int column);
  void SelectRow(int row);
  /// The first data row in view. The grid never scrolls beyond its last row.
  int TopRow() const;
  void SetTopRow(int row);
  /// Highlights the current cell alone instead of its whole row.
  void HighlightCells() { setSelectionBehavior(SelectItems); }
  /// Lets the user mark a block of rows, with Shift and the mouse or the arrow keys.
  void AllowRowBlocks() { row_blocks_ = true; }
  /// The row where the marked block began; it ends at the current row, below or above.
  int BlockStart() const { return block_start_; }

  /// Shows a control that is in no layout exactly over a cell, where it stays while the grid
  /// scrolls, and gives it the focus. When it is hidden the grid has the focus again.
  void ShowEditor(Control& editor, int row, int column);

  QSize sizeHint() const override { return {240, 120}; }

 protected:
  bool ClicksAt(QPoint place) const override { return indexAt(place).isValid(); }
  bool DoubleClicksAt(QPoint place) const override { return ClicksAt(place); }
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  class Cells;
  class CellPainter;
  QModelIndex IndexOf(int row, int column) const;
  /// Gives the texts of a data row, 0 being the first, and changes nothing in the grid.
  using RowTexts = std::function<QStringList(int index)>;
  void SetDataRows(int count, RowTexts texts);
  void ReplaceRows(int count, const std::function<void()>& fill);
  void ChangeRows(const std::function<void()>& change);
  void FitEditor();
  /// Whether it filled the bands of the alternate rows too.
  bool PaintBackground(const QRegion& region);
  bool BandsCoverTheirRows(const QStyleOptionViewItem& option) const;
  QRegion Bands(const QRegion& region) const;
  void PaintLines(const QRegion& region);

  Cells* cells_;
  QPointer<QWidget> editor_;
  QPersistentModelIndex edited_;
  bool row_blocks_ = false;
  bool repainting_all_ = false;     // every row has been replaced since the last painting
  mutable bool extending_ = false;  // the change of current cell under way extends the block
  mutable int block_start_ = 0;
};

}  // namespace lumivar
