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

  // The codes and descriptions are decoded, and the numbers formatted, only for the rows shown.
  struct Listed {
    int id;
    int texts;  // the code's number among the kept texts, and the description's after it
    std::optional<float> price;
  };
  std::vector<Listed> rows;
  const auto texts = std::make_shared<StoredTexts>();
  MainConnection().ForEachUndecoded(query.Columns(columns), [&](const UndecodedRow& row) {
    if (listed && !listed(row.Text(kColumns))) return;
    rows.push_back(
        {row.Integer(kIdColumn), texts->Keep(row, kCodeColumn), row.Single(kPriceColumn)});
    texts->Keep(row, kDescriptionColumn);
  });
  SetDataRows(std::move(rows), [texts =
                                    std::shared_ptr<const StoredTexts>(texts)](const Listed& row) {
    return QStringList{Format(row.id, "00000"), texts->Text(row.texts), texts->Text(row.texts + 1),
                       row.price ? Format(*row.price, "0.00") : QString()};
  });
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
