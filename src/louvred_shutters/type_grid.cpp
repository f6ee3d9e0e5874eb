/*
 * Shows records in a grid with one column of pieces per type and lets a stepping editor move
 * through them. SetUp fixes the widths and the heading pictures, TextsOf turns an entry into the
 * texts of its row, and the selection methods find a record by reading its id back from the first
 * column.
 */
#include "louvred_shutters/type_grid.h"

#include "platform/forms/pictures.h"

namespace lumivar {

std::vector<QPixmap> LoadTypePictograms(const QString& stem, const TypeGridLayout& layout) {
  const QSize shown(Pixels(layout.type_width), Pixels(layout.heading_height));
  std::vector<QPixmap> pictograms;
  for (int type = 1; type <= layout.types; ++type) {
    pictograms.push_back(LoadPicture(DataFolder() + stem + QString::number(type) + ".BMP", shown));
  }
  return pictograms;
}

void TypeQuantityGrid::SetUp(const TypeGridLayout& layout) {
  SetColWidth(kIdColumn, layout.id_width);
  SetColWidth(kDescriptionColumn, layout.description_width);
  for (int type = 1; type <= layout.types; ++type) {
    // Type 1 lands in column 2, after the id and the description.
    const int column = kFirstTypeColumn + type - 1;
    SetColWidth(column, layout.type_width);
    SetColAlignment(column, Qt::AlignHCenter);
    if (type <= std::ssize(layout.pictograms)) {
      SetStyle(0, column, {.picture = layout.pictograms[type - 1]});
    }
  }
  SetHeadingHeight(layout.heading_height);
}

QStringList TypeQuantityGrid::TextsOf(const Entry& entry) {
  QStringList texts;
  texts.reserve(kFirstTypeColumn + std::ssize(entry.quantities));
  texts << Format(entry.id, "0000") << entry.description;
  for (const int quantity : entry.quantities) {
    texts << (quantity > 0 ? NumberText(quantity) : QString());
  }
  return texts;
}

int TypeQuantityGrid::IdAt(int row) const {
  // A heading row or a text that is no integer gives 0, which SteppedList takes for no record
  // selected.
  return row >= FixedRows() ? ParseInteger(Text(row, kIdColumn)).value_or(0) : 0;
}

void TypeQuantityGrid::SelectPlace(int row) {
  if (row >= FixedRows() && row < Rows()) SelectRow(row);
}

void TypeQuantityGrid::SelectId(int id) {
  for (int row = FixedRows(); row < Rows(); ++row) {
    if (IdAt(row) == id) return SelectRow(row);
  }
}

bool TypeQuantityGrid::Step(int direction) {
  const int row = CurrentRow() + direction;
  // The target is tested before the selection moves, so a step past either end leaves the current
  // row as it was.
  if (!HasCurrentRow() || row < FixedRows() || row >= Rows()) return false;
  SelectRow(row);
  return true;
}

}  // namespace lumivar
