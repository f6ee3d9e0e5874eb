#include "accessories/material_grid.h"

#include "core/text_helpers.h"

namespace lumivar {

void MaterialGrid::SetUpColumns(int code_width, int description_width) {
  SetColumn(kIdColumn, "No", 1);
  SetColumn(kCodeColumn, Translate("Kodikos"), code_width);
  SetColumn(kDescriptionColumn, Translate("Perigrafi"), description_width);
  SetColumn(kPriceColumn, Translate("Axia"), 1200, Qt::AlignRight);
  StretchColumn(kDescriptionColumn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // or a longer list would be painted twice
}

void MaterialGrid::Fill(Query query, const QString& filtered,
                        const std::function<bool(const QString& text)>& listed) {
  QStringList columns = {"Kodikos", "Perigrafi", "Axia"};  // after ID, as in the grid
  if (listed) columns << filtered;
  SetDataRows({});  // should the reading fail, no rows of another choice are left to act on

  std::vector<QStringList> rows;
  MainConnection().ForEach(query.Columns(columns), [&](const Record& row) {
    if (listed && !listed(row.Text(filtered))) return;
    const auto* price = std::get_if<float>(&row[kPriceColumn].Held());
    QStringList& cells = rows.emplace_back();
    cells.reserve(kColumns);
    cells << Format(row[kIdColumn].ToInteger(), "00000") << FieldText(row[kCodeColumn])
          << FieldText(row[kDescriptionColumn]) << (price ? Format(*price, "0.00") : QString());
  });
  SetDataRows(std::move(rows));
  SelectRow(DataRows());
}

int MaterialGrid::IdAt(int row) const { return Text(row, kIdColumn).toInt(); }

std::vector<int> MaterialGrid::Ids(int first, int last) const {
  std::vector<int> ids;
  for (int row = first; row <= last; ++row) ids.push_back(IdAt(row));
  return ids;
}

void MaterialGrid::SelectId(int id) {
  for (int row = 1; row < Rows(); ++row) {
    if (IdAt(row) == id) return SelectRow(row);
  }
}

bool MaterialGrid::Step(int direction) {
  const int row = CurrentRow() + direction;
  if (row < 1 || row >= Rows()) return false;
  SelectRow(row);
  return true;
}

bool MaterialGrid::ListsCode(const QString& code, int except_id) const {
  const QString wanted = UCase(RemoveSpaces(code));
  if (wanted.isEmpty()) return false;
  for (int row = 1; row < Rows(); ++row) {
    if (UCase(RemoveSpaces(Text(row, kCodeColumn))) == wanted && IdAt(row) != except_id)
      return true;
  }
  return false;
}

}  // namespace lumivar
