#pragma once

#include <QString>
#include <unordered_map>
#include <vector>

#include "excel_import/date_formats.h"

namespace lumivar {

/// A price list in the older Excel format (.xls, the workbooks of Excel 5 to 2003), read from the
/// sheet that was active when it was saved: that is the sheet the person was looking at, and the
/// one that holds the prices. Its cells are read once, whole, when it opens; charts, pictures and
/// whatever else the workbook keeps are passed over.
class Workbook {
 public:
  /// Throws an Error naming the file when it is no workbook of those versions, is damaged or
  /// locked with a password, or when its active sheet is a chart.
  explicit Workbook(const QString& path);

  /// The cell of the active sheet at a row and column counted from 1, as text and trimmed: a
  /// number in its shortest Greek form, rounded to the 15 digits that a spreadsheet shows; a
  /// number with a date or time format as 2023-03-15, 18:00:00 or both; a boolean as 1 or 0. A
  /// formula cell reads as the result that the workbook saved with it. An empty or error cell,
  /// one outside the sheet and column 0 give "".
  QString CellText(int row, int column) const;

  /// A value as a cell of the sheet keeps it.
  struct Cell {
    enum class Kind : quint8 { kNumber, kText, kBoolean };
    Kind kind = Kind::kNumber;
    quint16 format = 0;  // the number of its format record
    double number = 0;   // of a number; 1 or 0 for a boolean
    QString text;        // trimmed
  };

  /// What the workbook's formats make of a number, by the cell's format record.
  struct Formats {
    std::vector<DateKind> kinds;
    bool from_1904 = false;
  };

 private:
  std::unordered_map<quint32, Cell> cells_;  // by row and column counted from 0, row first
  Formats formats_;
};

}  // namespace lumivar
