/*
 * Fills the headings and widths of a mechanism grid and finds its rows by `ID`, with 0 standing
 * for no usable row. Stepping and deleting both rest on that 0. Deleting changes the table alone,
 * so the caller has to read its list again afterwards.
 */
#include "mechanisms/list/mechanism_grid.h"

namespace lumivar {

void MechanismGrid::SetUpColumns() {
  const int widths[] = {1000, 5000, 3000, 2000, 1, 1, 1, 1};
  const QString headings[] = {"ID",
                              Translate("Onoma"),
                              Translate("Kodikos"),
                              Translate("Axia"),
                              "Omada",
                              "Thesi",
                              Translate("Temaxia"),
                              ""};
  for (int column = 0; column < kColumns; ++column) {
    SetColumn(column, headings[column], widths[column]);
  }
}

int MechanismGrid::IdAt(int row) const {
  if (row < 1 || row > DataRows()) return 0;
  return ParseInteger(Text(row, kIdColumn)).value_or(0);
}

int MechanismGrid::Step(int direction) {
  const int row = CurrentRow() + direction;
  // Row 0 and the row after the last both give 0 here, so the current row stays where it is at
  // either end.
  if (IdAt(row) == 0) return 0;
  SelectRow(row);
  return SelectedId();
}

void MechanismGrid::SelectRowOrLast(int row) {
  // An empty list selects nothing; with 4 rows left, a wish for row 5 selects row 4.
  if (row < 1 || DataRows() == 0) return;
  SelectRow(std::min(row, DataRows()));
}

bool DeleteSelectedMechanism(const MechanismGrid& list, const char* table) {
  const int id = list.SelectedId();
  if (id == 0) return false;
  if (list.SelectedIsGrouped()) {
    MessageBox("Not allowed! It belongs to a team!", "Error", Sign::kCritical);
    return false;
  }
  if (!Confirm(Translate("Diagrafi"), Translate("Epivevaiosi"))) return false;
  MainConnection().Delete(Query(table).Where("ID = ?", id));
  return true;
}

}  // namespace lumivar
