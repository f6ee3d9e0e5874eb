#pragma once

#include <QString>
#include <QVariant>
#include <map>
#include <vector>

namespace lumivar::test {

struct SheetCell {
  int row;
  int column;
  QVariant value;       // a number or a text; for the real writers also a boolean or a formula
  QString format = {};  // a number format such as "dd/mm/yyyy", for the real writers
};

struct Sheet {
  QString name;
  std::vector<SheetCell> cells;
  // For the real writers: a chart over the cells, comments, merged cells, a drawn shape, an
  // autofilter and rich text in the second column, as a worked price list has them.
  bool trimmings = false;
  bool chart_sheet = false;  // a sheet that is a chart alone, for the real writers
  bool hidden = false;       // for the real writers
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

/// Programs that save workbooks as people get them: Gnumeric, in either Excel format, and
/// LibreOffice Calc saving again what Gnumeric saved.
enum class Writer { kExcel97, kExcel95, kExcel97ByCalc };

/// Writes an .xls workbook with that program, from a file of Gnumeric's own that the project's
/// script writes. A text that begins with "=" is a formula, whose result the program works out
/// and saves with it; "{=...}" is an array formula.
void MakeRealWorkbook(const QString& path, Writer writer, const std::vector<Sheet>& sheets,
                      int active = 0);

/// What xlrd, a reader of the format of its own, reads in the sheet that the workbook shows: the
/// sheet's name and each cell's text by row and column, under the rule by which the price list
/// reads a cell.
struct ReadByXlrd {
  QString sheet;
  std::map<std::pair<int, int>, QString> cells;
};
ReadByXlrd ReadWithXlrd(const QString& path);

}  // namespace lumivar::test
