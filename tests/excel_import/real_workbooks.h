#pragma once

#include <set>

#include "excel_import/workbooks.h"

namespace lumivar::test {

/// A supplier's price list of `lines` lines from row 2 under a row of headings, as it comes from
/// a spreadsheet program: a code, a description and a list price typed in (columns 1 to 3); a
/// price with a margin (4), a code (5) and a description (6) made by formulas; then formulas
/// giving a boolean (7), an error (8), an empty text (9), a date (10), a time (11), a date with a
/// time (12), and on the first rows an array formula (13). Greek texts, or Latin ones for the
/// Excel 95 format, which Gnumeric writes in a code page without Greek. With its trimmings: a
/// chart over it, comments, merged cells, a drawn shape, an autofilter and rich text.
Sheet SupplierPriceList(const QString& name, int lines, bool greek, bool trimmings);

/// The types of the records of a workbook's stream, and of the parts within it (a chart is
/// 0x0020), to tell that a workbook holds what a test needs of it.
struct StreamContents {
  std::set<quint16> records;
  std::set<quint16> parts;
};
StreamContents ContentsOf(const QString& path);

}  // namespace lumivar::test
