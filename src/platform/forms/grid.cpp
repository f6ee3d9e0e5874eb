#include "platform/forms/grid.h"

#include <QHeaderView>
#include <QInputEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <map>

#include "platform/forms/item_texts.h"
#include "platform/forms/scroll_bar.h"

namespace lumivar {
namespace {

/// The heading, which can also show a picture in the middle of a cell, as the trade's pictograms
/// stand over the columns of their quantities.
class Heading : public QHeaderView {
 public:
  Heading(QWidget* parent, std::function<QPixmap(int column)> picture)
      : QHeaderView(Qt::Horizontal, parent), picture_(std::move(picture)) {}

 protected:
  // The heading shows neither the selection nor the current cell, yet Qt would paint it afresh
  // whenever either moves, as it does each time that a list is filled.
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
    if (highlightSections()) QHeaderView::selectionChanged(selected, deselected);
  }
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    if (highlightSections()) QHeaderView::currentChanged(current, previous);
  }

  void paintSection(QPainter* painter, const QRect& rect, int column) const override {
    QHeaderView::paintSection(painter, rect, column);
    const QPixmap picture = picture_(column);
    if (picture.isNull()) return;
    const QSize size = picture.deviceIndependentSize().toSize();
    painter->save();
    painter->setClipRect(rect);  // the section's painting leaves a clip of its own behind
    painter->drawPixmap(
        QStyle::alignedRect(layoutDirection(), Qt::AlignCenter,
                            size.scaled(rect.size().boundedTo(size), Qt::KeepAspectRatio), rect),
        picture);
    painter->restore();
  }

 private:
  std::function<QPixmap(int column)> picture_;
};

/// The grid that has filled the bands of its alternate rows itself, row by row, while it paints.
const QWidget* grid_with_bands = nullptr;

/// The application's style, but for the band under each cell, which it would otherwise compute its
/// colours for, cell by cell, longer than it takes to paint the cell's text. Shared by every grid.
class BandStyle : public QProxyStyle {
 public:
  static BandStyle& Shared() {
    static auto* const shared = new BandStyle;  // lives as long as the widgets that use it
    return *shared;
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element != PE_PanelItemViewRow || !cell) {
      return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // As the common style draws it.
    QPalette::ColorGroup group = (widget ? widget->isEnabled() : cell->state & State_Enabled)
                                     ? QPalette::Normal
                                     : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell->state & State_Active)) group = QPalette::Inactive;
    if (cell->state & State_Selected &&
        styleHint(SH_ItemView_ShowDecorationSelected, option, widget)) {
      painter->fillRect(cell->rect, cell->palette.brush(group, QPalette::Highlight));
    } else if (cell->features & QStyleOptionViewItem::Alternate && widget != grid_with_bands) {
      painter->fillRect(cell->rect, cell->palette.brush(group, QPalette::AlternateBase));
    }
  }
};

}  // namespace

/// The texts. The fixed rows are shown as the view's header, the others as its rows.
class Grid::Cells : public QAbstractTableModel {
 public:
  Cells(Grid& grid, int columns, int fixed_rows, int fixed_columns)
      : QAbstractTableModel(&grid),
        fixed_rows(fixed_rows),
        fixed_columns(fixed_columns),
        rows(fixed_rows),
        alignments(columns, Qt::AlignLeft) {}

  int rowCount(const QModelIndex& = {}) const override {
    return static_cast<int>(rows.size()) - fixed_rows;
  }
  int columnCount(const QModelIndex& = {}) const override {
    return static_cast<int>(alignments.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const int row = index.row() + fixed_rows;
    if (role == Qt::DisplayRole) return TextAt(row, index.column());
    if (role == Qt::TextAlignmentRole) return AlignmentOf(index.column()).toInt();

    // Asked for several times for each cell that Qt paints, most of which have no style.
    const CellStyle* style = StyleAt(row, index.column());
    if (role == Qt::BackgroundRole) {
      const std::optional<QColor> back = BackOf(index.column(), style);
      return back ? QVariant(*back) : QVariant();
    }
    if (!style) return {};
    if (role == Qt::ForegroundRole && style->fore) return ToQColor(*style->fore);
    if (role == Qt::DecorationRole && !style->picture.isNull()) return style->picture;
    if (role == Qt::FontRole && style->bold) {
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    return {};
  }

  /// The look of a cell, as data gives it; null for a cell without a style of its own.
  const CellStyle* StyleAt(int row, int column) const {
    const auto found = styles.find({row, column});
    return found == styles.end() ? nullptr : &found->second;
  }
  std::optional<QColor> BackOf(int column, const CellStyle* style) const {
    if (style && style->back) return ToQColor(*style->back);
    if (column < fixed_columns) return ToQColor(colours::kLight3D);
    return std::nullopt;
  }
  const QString& TextAt(int row, int column) const {
    static const auto* const none = new QString;
    const QStringList& texts = Row(row);
    return column < texts.size() ? texts[column] : *none;
  }
  Qt::Alignment AlignmentOf(int column) const { return alignments[column] | Qt::AlignVCenter; }

  QVariant headerData(int column, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) return AlignmentOf(column).toInt();
    if (role != Qt::DisplayRole) return {};
    QStringList lines;
    for (int row = 0; row < fixed_rows; ++row) lines << rows[row].value(column);
    return lines.join('\n');
  }

  void Resize(int count) {
    const int before = rowCount();
    if (count > before) {
      beginInsertRows({}, before, count - 1);
      rows.resize(fixed_rows + count);
      endInsertRows();
    } else if (count < before) {
      beginRemoveRows({}, count, before - 1);
      rows.resize(fixed_rows + count);
      if (std::ssize(unmade) > count) unmade.resize(count);
      styles.erase(styles.lower_bound({fixed_rows + count, 0}), styles.end());
      endRemoveRows();
    }
  }

  bool Has(int row, int column) const {
    return row >= 0 && row < std::ssize(rows) && column >= 0 && column < columnCount();
  }

  /// The texts of a row, made now if they were left to be made when first needed.
  QStringList& Row(int row) const {
    QStringList& texts = rows[row];
    const int index = row - fixed_rows;
    if (index >= 0 && index < std::ssize(unmade) && unmade[index]) {
      unmade[index] = false;
      texts = make_row(index);
    }
    return texts;
  }

  const int fixed_rows;
  const int fixed_columns;
  mutable std::vector<QStringList> rows;  // a row may be shorter than the grid is wide
  /// Of the data rows, those whose texts make_row has not given yet.
  mutable std::vector<bool> unmade;
  RowTexts make_row;
  std::vector<Qt::Alignment> alignments;
  std::map<std::pair<int, int>, CellStyle> styles;
};

/// Painting a page of cells takes Qt longer than we take to read a thousand rows, since it lays out
/// each text twice. This paints the cell that has no picture alike in one go, its colours and bold
/// text included, and leaves every other to Qt.
class Grid::CellPainter : public QStyledItemDelegate {
 public:
  CellPainter(Grid& grid, const Cells& cells) : QStyledItemDelegate(&grid), cells_(cells) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& cell,
             const QModelIndex& index) const override {
    const bool highlighted = cell.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const int row = index.row() + cells_.fixed_rows;
    const CellStyle* style = cells_.StyleAt(row, index.column());
    if ((style && !style->picture.isNull()) ||
        !(highlighted ? PaintSelected(*painter, cell, index)
                      : PaintPlain(*painter, cell, row, index.column(), style))) {
      QStyledItemDelegate::paint(painter, cell, index);
    }
  }

 private:
  /// As the style paints a selected cell: false, with nothing painted, for a text that does not fit
  /// on one line, where the style highlights the text alone, which it must lay out to know its
  /// width, and for the cell that has the focus, which is one.
  bool PaintSelected(QPainter& painter, const QStyleOptionViewItem& cell,
                     const QModelIndex& index) const {
    QStyleOptionViewItem shown = cell;
    initStyleOption(&shown, index);
    constexpr auto kOtherLooks = QStyleOptionViewItem::WrapText |
                                 QStyleOptionViewItem::HasCheckIndicator |
                                 QStyleOptionViewItem::HasDecoration;
    constexpr auto kOtherStates = QStyle::State_HasFocus | QStyle::State_Editing;
    if (!shown.showDecorationSelected || shown.state & kOtherStates ||
        shown.features & kOtherLooks) {
      return false;
    }
    const QWidget* widget = shown.widget;
    const QStyle& style = *widget->style();
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = shown.rect.adjusted(margin, 0, -margin, 0);
    QTextLine line;
    if (!shown.text.isEmpty()) {
      line = texts_.Fitting(shown.text, shown.font, shown.displayAlignment, room);
      if (!line.isValid()) return false;
    }

    QPalette::ColorGroup colours =
        shown.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (colours == QPalette::Normal && !(shown.state & QStyle::State_Active)) {
      colours = QPalette::Inactive;
    }
    painter.save();
    painter.setClipRect(shown.rect);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &shown, &painter, widget);
    if (!shown.text.isEmpty()) {
      painter.setPen(shown.palette.color(colours, QPalette::HighlightedText));
      texts_.Draw(painter, line, shown.direction, shown.displayAlignment, room);
    }
    painter.restore();
    return true;
  }

  /// False, with nothing painted, for a text that does not fit on one line. Reads the cell's look
  /// as QStyledItemDelegate reads it from Cells::data, but without asking for each of its roles.
  bool PaintPlain(QPainter& painter, const QStyleOptionViewItem& cell, int row, int column,
                  const CellStyle* style) const {
    QFont font = cell.font;
    if (style && style->bold) {
      QFont bold;
      bold.setBold(true);
      font = bold.resolve(cell.font);
    }
    const QColor fore =
        style && style->fore ? ToQColor(*style->fore) : cell.palette.color(QPalette::Text);
    const std::optional<QColor> back = cells_.BackOf(column, style);

    const QString& text = cells_.TextAt(row, column);
    QTextLine line;
    const int margin = cell.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    const Qt::Alignment alignment = cells_.AlignmentOf(column);
    if (!text.isEmpty()) {
      line = texts_.Fitting(text, font, alignment, room);
      if (!line.isValid()) return false;
    }

    if (back) painter.fillRect(cell.rect, QBrush(*back));
    if (text.isEmpty()) return true;
    // The pen that setPen(fore) would make, without making one for each cell.
    if (pen_.color() != fore) pen_.setColor(fore);
    painter.setPen(pen_);
    texts_.Draw(painter, line, cell.direction, alignment, room);
    return true;
  }

  const Cells& cells_;
  mutable QPen pen_;
  ItemTexts texts_{600};  // a few pages
};

Grid::Grid(int columns, int fixed_rows, int fixed_columns)
    : cells_(new Cells(*this, columns, fixed_rows, fixed_columns)) {
  setHorizontalHeader(new Heading(this, [this](int column) { return Style(0, column).picture; }));
  setVerticalScrollBar(new GrooveKeeper(this));
  // Qt lays out and paints again for a column that changed its width only once the window has
  // been painted, so that a list that shows or hides a column is painted twice. This does so at
  // once.
  disconnect(horizontalHeader(), SIGNAL(sectionResized(int, int, int)), this,
             SLOT(columnResized(int, int, int)));
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    updateGeometries();
    viewport()->update();
  });
  setStyle(&BandStyle::Shared());
  // paintEvent fills the background, where the cells leave it bare.
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setModel(cells_);
  setItemDelegate(new CellPainter(*this, *cells_));
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectRows);
  setEditTriggers(NoEditTriggers);
  setTabKeyNavigation(false);
  setAlternatingRowColors(true);
  setGridStyle(Qt::NoPen);  // paintEvent draws the lines, in the room that Qt keeps for them
  setWordWrap(false);
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerItem);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(22);
  horizontalHeader()->setMinimumSectionSize(8);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setHidden(fixed_rows == 0);
}

void Grid::SetForeColor(Colour32 colour) {
  // The heading draws with the button text, so the cells' own role leaves it as it is.
  QPalette cells = palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    cells.setColor(group, QPalette::Text, ToQColor(colour));
  }
  setPalette(cells);
}

int Grid::Rows() const { return static_cast<int>(cells_->rows.size()); }
int Grid::Cols() const { return cells_->columnCount(); }
int Grid::FixedRows() const { return cells_->fixed_rows; }
int Grid::FixedCols() const { return cells_->fixed_columns; }

void Grid::SetRows(int rows) {
  ChangeRows([&] {
    if (CurrentRow() >= rows) selectionModel()->clear();
    cells_->Resize(std::max(rows - FixedRows(), 0));
  });
}

void Grid::SetDataRows(std::vector<QStringList> rows) {
  const int count = static_cast<int>(rows.size());
  ReplaceRows(count, [&] { std::ranges::move(rows, cells_->rows.begin() + FixedRows()); });
}

void Grid::SetDataRows(int count, RowTexts texts) {
  ReplaceRows(count, [&] {
    cells_->make_row = std::move(texts);
    cells_->unmade.assign(count, true);
  });
}

void Grid::ReplaceRows(int count, const std::function<void()>& fill) {
  repainting_all_ = true;
  ChangeRows([&] {
    selectionModel()->clear();
    cells_->Resize(0);
    cells_->make_row = nullptr;
    cells_->Resize(count);
    fill();
  });
  // Qt would fit the scroll bars to the new rows only later, and paint them once more then, when a
  // control has had the window painted at once in between, as a check box does when clicked.
  if (isVisible()) {
    executeDelayedItemsLayout();
    setViewportMargins(viewportMargins());  // shows or hides the scroll bars now
  }
}

QString Grid::Text(int row, int column) const {
  return cells_->Has(row, column) ? cells_->Row(row).value(column) : QString();
}

void Grid::SetText(int row, int column, const QString& text) {
  if (!cells_->Has(row, column)) return;
  QStringList& texts = cells_->Row(row);
  if (texts.size() <= column) texts.resize(Cols());
  texts[column] = text;
  if (row < FixedRows()) Q_EMIT cells_->headerDataChanged(Qt::Horizontal, column, column);
  viewport()->update();
}

Grid::CellStyle Grid::Style(int row, int column) const {
  const auto found = cells_->styles.find({row, column});
  return found == cells_->styles.end() ? CellStyle() : found->second;
}

void Grid::SetStyle(int row, int column, const CellStyle& style) {
  if (!cells_->Has(row, column)) return;
  cells_->styles[{row, column}] = style;
  if (!repainting_all_) viewport()->update();  // or once for each row of a list just filled
  if (row < FixedRows()) horizontalHeader()->viewport()->update();
}

int Grid::ColWidth(int column) const {
  return isColumnHidden(column) ? 1 : Twips(columnWidth(column));
}

void Grid::SetColWidth(int column, int twips) {
  setColumnHidden(column, Pixels(twips) == 0);
  if (Pixels(twips) > 0) setColumnWidth(column, Pixels(twips));
}

Qt::Alignment Grid::ColAlignment(int column) const { return cells_->alignments.at(column); }

void Grid::SetColAlignment(int column, Qt::Alignment alignment) {
  cells_->alignments.at(column) = alignment;
  viewport()->update();
}

void Grid::SetColumn(int column, const QString& heading, int twips, Qt::Alignment alignment) {
  SetColAlignment(column, alignment);
  SetText(0, column, heading);
  SetColWidth(column, twips);
}

void Grid::StretchColumn(int column) {
  horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
}

void Grid::SetRowHeight(int twips) { verticalHeader()->setDefaultSectionSize(Pixels(twips)); }

void Grid::SetHeadingHeight(int twips) { horizontalHeader()->setFixedHeight(Pixels(twips)); }

int Grid::CurrentRow() const { return HasCurrentRow() ? currentIndex().row() + FixedRows() : 0; }

void Grid::SetCurrentCell(int row, int column) {
  // From a hidden column the arrow keys would lead nowhere.
  while (column < Cols() - 1 && isColumnHidden(column)) ++column;
  const QModelIndex index = IndexOf(row, column);
  ChangeRows([&] {
    if (!index.isValid()) return selectionModel()->clear();
    selectionModel()->setCurrentIndex(index, selectionCommand(index, nullptr));
    scrollTo(index);
  });
}

void Grid::SelectRow(int row) { SetCurrentCell(row, 0); }

int Grid::TopRow() const { return verticalScrollBar()->value() + FixedRows(); }

void Grid::SetTopRow(int row) {
  executeDelayedItemsLayout();  // or the scroll bar would not know yet of rows just added
  verticalScrollBar()->setValue(row - FixedRows());
}

void Grid::ShowEditor(Control& editor, int row, int column) {
  editor_ = &editor.Widget();
  edited_ = IndexOf(row, column);
  if (editor_->parentWidget() != viewport()) editor_->setParent(viewport());
  scrollTo(edited_);
  FitEditor();
  editor_->show();
  editor_->raise();
  editor.SetFocus();
}

bool Grid::event(QEvent* event) {
  // The keys that an editor leaves unused come here next, and must not move the current cell.
  const bool is_key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (is_key && focusWidget() && focusWidget() != this) return true;
  return ScrollingControlOf::event(event);
}

void Grid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);  // QTableView would make its first cell current
  viewport()->update();
}

bool Grid::focusNextPrevChild(bool next) {
  const bool editor_was_hidden = focusWidget() && focusWidget()->isHidden() && isVisible();
  if (!editor_was_hidden) return QAbstractScrollArea::focusNextPrevChild(next);
  SetFocus();
  return true;
}

QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& index,
                                                           const QEvent* event) const {
  // The highlight is always on the current cell, whatever keys are held, unless the grid takes
  // blocks of rows; currentChanged then marks the block.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  if (row_blocks_) {
    const auto* input = dynamic_cast<const QInputEvent*>(event);
    extending_ = input && input->modifiers().testFlag(Qt::ShiftModifier);
    if (extending_) return QItemSelectionModel::NoUpdate;
    block_start_ = index.row() + FixedRows();
  }
  return QItemSelectionModel::ClearAndSelect |
         (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows
                                            : QItemSelectionModel::NoUpdate);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (row_blocks_ && extending_ && current.isValid()) {
    const int row = current.row() + FixedRows();
    const int first = std::min(block_start_, row);
    const int last = std::max(block_start_, row);
    selectionModel()->select(QItemSelection(IndexOf(first, 0), IndexOf(last, Cols() - 1)),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  if (row_blocks_ && !extending_ && current.isValid()) block_start_ = current.row() + FixedRows();
  extending_ = false;
  if (!IsQuiet() && current.row() != previous.row()) RaiseGuarded(RowChanged);
}

void Grid::updateGeometries() {
  QTableView::updateGeometries();
  FitEditor();
}

void Grid::scrollContentsBy(int dx, int dy) {
  // Rows that have all been replaced are painted afresh anyway. Moving their old picture first
  // would have everything behind the grid painted again, its heading and its frame.
  const bool moot =
      repainting_all_ && viewport()->updatesEnabled() && viewport()->children().isEmpty();
  if (moot) viewport()->setUpdatesEnabled(false);
  QTableView::scrollContentsBy(dx, dy);
  if (moot) viewport()->setUpdatesEnabled(true);
  RaiseGuarded(Scroll);
}

void Grid::paintEvent(QPaintEvent* event) {
  repainting_all_ = false;
  const bool bands = PaintBackground(event->region());
  if (bands) grid_with_bands = this;
  QTableView::paintEvent(event);
  grid_with_bands = nullptr;
  PaintLines(event->region());
}

bool Grid::PaintBackground(const QRegion& region) {
  // As the viewport would fill itself, and the style each cell of an alternate row, but each pixel
  // once and each band in one piece: where the cells and the lines between them cover their rows
  // whole, the band under the lines does not show.
  QWidget& area = *viewport();
  const QBrush base = area.palette().brush(area.backgroundRole());
  QPainter painter(&area);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  if (!BandsCoverTheirRows(option)) {
    for (const QRect& bare : region) painter.fillRect(bare, base);
    return false;
  }
  QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
    group = QPalette::Inactive;
  const QBrush band = option.palette.brush(group, QPalette::AlternateBase);
  const QRegion bands = Bands(region) & region;
  for (const QRect& bare : region - bands) painter.fillRect(bare, base);
  for (const QRect& row : bands) painter.fillRect(row, band);
  return true;
}

bool Grid::BandsCoverTheirRows(const QStyleOptionViewItem& option) const {
  if (!alternatingRowColors() || !showGrid() || isRightToLeft() ||
      verticalHeader()->sectionsHidden()) {
    return false;
  }
  const QColor lines = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  if (lines.alpha() != 255) return false;
  // A selected row's cells are filled with the highlight.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (const auto role : {QPalette::AlternateBase, QPalette::Highlight}) {
      if (!option.palette.brush(group, role).isOpaque()) return false;
    }
  }
  return true;
}

QRegion Grid::Bands(const QRegion& region) const {
  // The rows that QTableView paints with the band colour, from the left edge to the last column's
  // line.
  QHeaderView& rows = *verticalHeader();
  QHeaderView& columns = *horizontalHeader();
  QRegion bands;
  if (rows.count() == 0 || columns.count() == 0) return bands;
  const int last_x = columns.length() - columns.offset() - 1;
  const int last_y = rows.length() - rows.offset() - 1;
  const QRect within = region.boundingRect();
  const int top = rows.visualIndexAt(within.top());
  int bottom = rows.visualIndexAt(std::min(within.bottom(), last_y));
  if (bottom == -1) bottom = rows.count() - 1;
  if (top == -1 || last_x < 0) return bands;
  for (int visual = top | 1; visual <= bottom; visual += 2) {
    const int row = rows.logicalIndex(visual);
    bands += QRect(0, rowViewportPosition(row), last_x + 1, rowHeight(row));
  }
  return bands;
}

void Grid::PaintLines(const QRegion& region) {
  // Where Qt would draw them, below each row and right of each column, but as rectangles: Qt's pen
  // draws them pixel by pixel, which takes as long as all the cells' texts.
  QHeaderView& rows = *verticalHeader();
  QHeaderView& columns = *horizontalHeader();
  if (!showGrid() || rows.count() == 0 || columns.count() == 0) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QColor colour = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  const bool top_and_left =
      style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);
  const int last_x = columns.length() - columns.offset() - 1;
  const int last_y = rows.length() - rows.offset() - 1;
  QPainter painter(viewport());
  for (QRect area : region) {
    area.setRight(std::min(area.right(), last_x));
    area.setBottom(std::min(area.bottom(), last_y));
    if (!area.isValid()) continue;
    const int top = rows.visualIndexAt(area.top());
    int bottom = rows.visualIndexAt(area.bottom());
    if (bottom == -1) bottom = rows.count() - 1;
    if (top == -1 || top > bottom) continue;
    const int left = std::max(columns.visualIndexAt(area.left()), 0);
    int right = columns.visualIndexAt(area.right());
    if (right == -1) right = columns.count() - 1;

    for (int visual = top; visual <= bottom; ++visual) {
      const int row = rows.logicalIndex(visual);
      if (rows.isSectionHidden(row)) continue;
      const int y = rowViewportPosition(row) + rowHeight(row) - 1;
      painter.fillRect(QRect(area.left(), y, area.width(), 1), colour);
    }
    for (int visual = left; visual <= right; ++visual) {
      const int column = columns.logicalIndex(visual);
      if (columns.isSectionHidden(column)) continue;
      const int x = columnViewportPosition(column) + columnWidth(column) - 1;
      painter.fillRect(QRect(x, area.top(), 1, area.height()), colour);
    }
    if (top_and_left && columns.isHidden() &&
        rowViewportPosition(rows.logicalIndex(top)) == area.top()) {
      painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), colour);
    }
    if (top_and_left && rows.isHidden() &&
        columnViewportPosition(columns.logicalIndex(left)) == area.left()) {
      painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), colour);
    }
  }
}

QModelIndex Grid::IndexOf(int row, int column) const {
  return cells_->index(row - FixedRows(), column);
}

void Grid::ChangeRows(const std::function<void()>& change) {
  const int before = currentIndex().row();
  Quietly(change);
  if (currentIndex().row() != before) Raise(RowChanged);
}

void Grid::FitEditor() {
  if (editor_ && edited_.isValid()) editor_->setGeometry(visualRect(edited_));
}

}  // namespace lumivar
