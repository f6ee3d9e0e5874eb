/*
 * Lists the glasses, one row each, and keeps track of which is selected. `Fill` reads the whole
 * table, while `ShowGlass` redraws or appends a single row after a save; both build their cells
 * with `CellsOf`, so a row looks the same either way. The ID shown in the first column is the only
 * link from a row back to its record.
 */
#include "glazing/glass/glass_grid.h"

#include <QHeaderView>

#include "glazing/glass_record.h"

namespace lumivar {
namespace {

// After ID, in the order of the grid's columns.
const QStringList kShownColumns = {"Kodikos", "Perirafi",   "Paxos", "Elaxisto",
                                   "Axia",    "Epivarynsi", "Ug"};

// The cells must match the column enum: the ID, two texts, then the numbers. `mid(2)` skips the
// code and description, which are already in place. Numbers are rounded to one decimal here, so
// they are not fit to be read back as values.
QStringList CellsOf(const Record& glass) {
  QStringList cells = {Format(glass.Id(), "000"), glass.Text("Kodikos"), glass.Text("Perirafi")};
  for (const QString& column : kShownColumns.mid(2)) cells << FormatField(glass[column], "0.0");
  return cells;
}

}  // namespace

void GlassGrid::SetUpColumns() {
  SetColumn(kIdColumn, "No", 570);
  SetColumn(kCodeColumn, Translate("Kodikos"), 3870);
  SetColumn(kDescriptionColumn, Translate("Perigrafi"), 3510);
  const std::pair<int, const char*> numbers[] = {{kThicknessColumn, "Paxos"},
                                                 {kMinimumColumn, "Elaxisto"},
                                                 {kPriceColumn, "Axia"},
                                                 {kSurchargeColumn, "Epivarinsi"}};
  for (const auto& [column, key] : numbers) SetColumn(column, Translate(key), 870, Qt::AlignRight);
  SetColumn(kUgColumn, "Ug", 870, Qt::AlignRight);
  // A heading that a language makes longer widens its column.
  for (int column = 0; column < kColumns; ++column) {
    setColumnWidth(column,
                   std::max(columnWidth(column), horizontalHeader()->sectionSizeHint(column)));
  }
  StretchColumn(kDescriptionColumn);
}

void GlassGrid::Fill() {
  SetDataRows({});  // should the reading fail, no glass of before is left to act on
  std::vector<QStringList> rows;
  MainConnection().ForEach(Query(kGlassTable).Columns(kShownColumns),
                           [&](const Record& glass) { rows.push_back(CellsOf(glass)); });
  SetDataRows(std::move(rows));
  // With the heading as row 0, the count of glasses is also the row of the last one. Twelve
  // glasses select row 12; none selects the heading.
  SelectRow(DataRows());
}

int GlassGrid::SelectedId() const {
  if (CurrentRow() < FixedRows()) return 0;
  return ParseInteger(Text(CurrentRow(), kIdColumn)).value_or(0);
}

// From row 1 a step of -1 would reach the heading and is refused. If the heading itself is
// current, a step down is refused too.
bool GlassGrid::Step(int direction) {
  const int row = CurrentRow() + direction;
  if (CurrentRow() < FixedRows() || row < FixedRows() || row >= Rows()) return false;
  SelectRow(row);
  return true;
}

void GlassGrid::ShowGlass(const Record& glass) {
  const QString id = Format(glass.Id(), "000");
  // IDs are compared as padded text, 7 as "007", so the format here must stay the one of
  // `CellsOf`. A search that finds nothing ends at `Rows()`, which becomes the index of the added
  // row.
  int row = FixedRows();
  while (row < Rows() && Text(row, kIdColumn) != id) ++row;
  if (row == Rows()) SetRows(Rows() + 1);
  const QStringList cells = CellsOf(glass);
  for (int column = 0; column < kColumns; ++column) SetText(row, column, cells[column]);
  SelectRow(row);
}

}  // namespace lumivar
