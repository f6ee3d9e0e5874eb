/*
 * Makes the content of a price list as a supplier might send it, and looks into a finished
 * workbook for the records it holds. The list is only data here; a caller passes it on to be
 * written. `ContentsOf` walks the raw stream itself, so a test can confirm what is in a file
 * without relying on the reader under test.
 */
#include "excel_import/real_workbooks.h"

#include "excel_import/compound_file.h"
#include "platform/system/files.h"

namespace lumivar::test {

Sheet SupplierPriceList(const QString& name, int lines, bool greek, bool trimmings) {
  Sheet sheet{name};
  sheet.trimmings = trimmings;
  const QStringList headings = greek ? QStringList{"Κωδικός", "Περιγραφή", "Τιμή"}
                                     : QStringList{"Code", "Description", "Price"};
  for (int column = 1; column <= 3; ++column) {
    sheet.cells.push_back({1, column, headings[column - 1]});
  }
  for (int line = 1; line <= lines; ++line) {
    const int row = line + 1;
    const QString r = QString::number(row);
    const auto add = [&](int column, const QVariant& value, const QString& format = {}) {
      sheet.cells.push_back({row, column, value, format});
    };
    add(1, QString(greek ? "ΑΒ-%1" : "AB-%1").arg(line));
    add(2, QString(greek ? "  Λαβή %1 λευκή " : "  Handle %1 white ").arg(line));
    // Every seventh price is a whole number and the others have decimals, so both kinds of number
    // occur in the file.
    add(3, line % 7 == 0 ? QVariant(line) : QVariant(0.37 * line + 0.1));
    add(4, "=C" + r + "*1.24");
    add(5, "=A" + r + "&\"/\"&ROW()");
    add(6,
        "=\" \"&B" + r + "&\" \"&IF(C" + r + ">50,\"" + (greek ? "ακριβή" : "dear") + "\",\"\")");
    add(7, "=C" + r + ">50");
    add(8, line % 2 ? "=1/0" : "=NA()");
    add(9, "=\"\"");
    // The row number is added, so each line has its own date: row 2 gives 17 March 2023.
    add(10, "=DATE(2023,3,15)+" + r, "dd/mm/yyyy");
    add(11, "=" + r + "/1000", "hh:mm:ss");
    add(12, "=45000.5+" + r, "dd/mm/yyyy hh:mm");
    // The braces around the formula mark it as an array formula.
    if (line <= 5) add(13, "{=C" + r + "*2}");
  }
  // Values typed in beside the formulas: a boolean, a price kept as a text, a date.
  sheet.cells.push_back({lines + 3, 1, true});
  sheet.cells.push_back({lines + 3, 2, "12.50"});
  sheet.cells.push_back({lines + 3, 3, 45000, "d-mmm-yy"});
  return sheet;
}

StreamContents ContentsOf(const QString& path) {
  const CompoundFile compound(ReadFile(path));
  QByteArray stream = compound.Stream("Workbook");
  // Excel 97 files keep the workbook in a stream called "Workbook", Excel 95 files in "Book".
  if (stream.isEmpty()) stream = compound.Stream("Book");
  StreamContents contents;
  // A record is a type word, a length word and its data, so the next one starts 4 bytes plus that
  // length further on. The loop ends when no complete header is left.
  for (qsizetype at = 0; at + 4 <= stream.size(); at += 4 + ReadWord(stream, at + 2)) {
    const quint16 type = ReadWord(stream, at);
    contents.records.insert(type);
    // 0x0809 opens each part of the stream. Its data start at `at` + 4 with a version word, and
    // the word after that is the type of the part.
    if (type == 0x0809) contents.parts.insert(ReadWord(stream, at + 6));
  }
  return contents;
}

}  // namespace lumivar::test
