#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace lumivar {

/// The twelve boxes of the import settings, in the order of their file's lines.
enum ImportSetting {
  kWorkbookPath,
  kDescriptionColumn,
  kCodeColumn,
  kPriceColumn,
  kCodeStartText,
  kDescriptionStartText,
  kExcludedCodeStart,
  kExcludedCodeEnd,
  kRemovedCodeStart,
  kRemovedCodeEnd,
  kCodeFormat,
  kStoreColumn,
  kImportSettings
};
using ImportSettings = std::array<QString, kImportSettings>;

/// One line of a price list that the import takes.
struct PriceLine {
  QString code;  // filtered, trimmed and formatted; never empty
  QString description;
  float price = 0;  // above 0
  QString store;    // empty without a store column
};

/// A cell of the sheet by row and column, both counted from 1, as text.
using CellReader = std::function<QString(int row, int column)>;
/// After each row: the row read and how many lines have been taken.
using ReadProgress = std::function<void(int row, int taken)>;

/// The lines of the sheet that pass the settings' filters, in sheet order. Reading stops after
/// `row_limit` rows, or after 18 rows in a row without a code.
std::vector<PriceLine> ReadPriceList(const ImportSettings& settings, const CellReader& cell,
                                     int row_limit, const ReadProgress& progress = {});

/// A column box counts as the column it names; anything but a 16-bit number counts as 0.
int ColumnNumber(const QString& box);

/// A single letter A to Z typed into a column box stands for its column: "c" becomes "3".
QString ColumnFromLetter(const QString& box);

/// A code laid into a format mask. Digit placeholders ("00000") format a code that reads as a
/// number (100 gives 00100); "@" and "&" take any code, filled from the right unless the mask
/// begins with "!". Every other code and mask leaves the code as it is.
QString FormatCode(const QString& code, const QString& mask);

/// The price of a cell's text: its first "." is the decimal comma; 0 when it is no number.
float PriceOf(const QString& text);

}  // namespace lumivar
