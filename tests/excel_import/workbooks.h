#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace lumivar::test {

struct SheetCell {
  int row;
  int column;
  QVariant value;  // a number or a text
};

struct Sheet {
  QString name;
  std::vector<SheetCell> cells;
};

/// Writes an .xls workbook with the project's generator, which needs Debian's xlwt module of the
/// system's own Python.
void MakeWorkbook(const QString& path, const std::vector<Sheet>& sheets, int active = 0);

/// A price list on one sheet: code in column 1, description in 2, price in 3, from row 1.
struct ListLine {
  QVariant code;
  QString description;
  QVariant price;
};
void MakePriceList(const QString& path, const std::vector<ListLine>& lines);

}  // namespace lumivar::test
