#pragma once

#include <QByteArray>
#include <QString>

namespace lumivar {

/// A price list in the older Excel format (.xls), read from the sheet that was active when it was
/// saved: that is the sheet the person was looking at, and the one that holds the prices.
class Workbook {
 public:
  /// Throws an Error naming the file when it is no workbook or cannot be read.
  explicit Workbook(const QString& path);
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  /// The cell of the active sheet at a row and column counted from 1, as text and trimmed: a
  /// number in its shortest Greek form, the saved result of a formula. An empty or error cell, one
  /// outside the sheet and column 0 give "".
  QString CellText(int row, int column) const;

 private:
  const void* handle_ = nullptr;
};

/// The name of the sheet that was active when the workbook was saved, from the workbook stream's
/// window record; empty when the file does not say (the first sheet is meant then).
QString ActiveSheetName(const QByteArray& file);

}  // namespace lumivar
