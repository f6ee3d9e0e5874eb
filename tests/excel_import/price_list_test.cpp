/*
 * Follows a price list from the file to its finished lines. `Workbook` turns the cells of a real
 * file into text, and `ReadPriceList` turns such texts into lines according to the settings. The
 * second needs only a function that gives a cell's text, so its tests use `MemorySheet` and no
 * file. The helpers for code masks and column letters are checked on their own at the end.
 */
#include "excel_import/price_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "excel_import/workbook.h"
#include "excel_import/workbooks.h"
#include "platform/system/files.h"
#include "platform/values/error.h"
#include "support/printers.h"

namespace lumivar::test {
namespace {

TEST(Workbook, ReadsTheSheetThatWasActiveAndEachCellAsTheListNeedsIt) {
  QTemporaryDir folder;
  const QString path = folder.filePath("prices.xls");
  const Sheet first{"Πρώτο", {{1, 1, "on the first sheet"}}};
  // 0.1 + 0.2 is slightly more than 0.3 in binary and must still read as "0,3". Numbers come out
  // with a decimal comma, texts without the spaces around them.
  const Sheet prices{
      "Τιμές", {{1, 1, 1001}, {1, 2, 12.5}, {1, 3, 0.1 + 0.2}, {1, 4, "  ΑΒ-12 "}, {2, 1, -3}}};
  MakeWorkbook(path, {first, prices}, 1);

  const Workbook workbook(path);
  EXPECT_EQ(workbook.CellText(1, 1), "1001");
  EXPECT_EQ(workbook.CellText(1, 2), "12,5");
  EXPECT_EQ(workbook.CellText(1, 3), "0,3");
  EXPECT_EQ(workbook.CellText(1, 4), "ΑΒ-12");
  EXPECT_EQ(workbook.CellText(2, 1), "-3");
  EXPECT_EQ(workbook.CellText(2, 2), "");    // empty
  EXPECT_EQ(workbook.CellText(1, 0), "");    // column 0
  EXPECT_EQ(workbook.CellText(900, 1), "");  // outside the sheet

  // The same sheets with the other one active: the choice follows what the file says and not the
  // position of the sheet.
  MakeWorkbook(path, {first, prices}, 0);
  EXPECT_EQ(Workbook(path).CellText(1, 1), "on the first sheet");
}

TEST(Workbook, RefusesAFileThatIsNoWorkbookNamingIt) {
  QTemporaryDir folder;
  const QString path = folder.filePath("prices.xls");
  WriteFile(path, "code;price\r\nA1;12\r\n");
  try {
    Workbook workbook(path);
    // Reached only if the constructor accepts the file; the test then fails instead of passing
    // without a check.
    FAIL() << "read";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("prices.xls"));
  }
}

/// A sheet in memory: code in column 1, description in 2, price in 3.
struct MemorySheet {
  std::map<std::pair<int, int>, QString> cells;
  void Line(int row, const QString& code, const QString& description, const QString& price) {
    cells[{row, 1}] = code;
    cells[{row, 2}] = description;
    cells[{row, 3}] = price;
  }
  // The reader keeps a pointer to this sheet, so the sheet must outlive it. A cell that was never
  // set reads as an empty text, like an empty cell in a workbook.
  CellReader Reader() const {
    return [this](int row, int column) {
      const auto cell = cells.find({row, column});
      return cell == cells.end() ? QString() : cell->second;
    };
  }
};

// Gives the column layout of `MemorySheet.Line`. The price column can be replaced to test a list
// without one.
ImportSettings Columns(const QString& price = "3") {
  ImportSettings settings;
  settings[kDescriptionColumn] = "2";
  settings[kCodeColumn] = "1";
  settings[kPriceColumn] = price;
  return settings;
}

QStringList Codes(const std::vector<PriceLine>& lines) {
  QStringList codes;
  for (const PriceLine& line : lines) codes << line.code;
  return codes;
}

TEST(PriceList, TakesCodedLinesWithAPriceAndReadsPricesWithEitherPoint) {
  MemorySheet sheet;
  sheet.Line(1, "A1", "Text price", "12.50");
  sheet.Line(2, "A2", "Number price", "12,5");
  sheet.Line(3, "A3", "No price", "");
  sheet.Line(4, "A4", "Negative", "-2");
  sheet.Line(5, "A5", "Grouped", "1.234,50");
  sheet.Line(6, "", "No code", "5");
  sheet.Line(7, " A7 ", "  Trimmed  ", "7");
  const std::vector<PriceLine> lines = ReadPriceList(Columns(), sheet.Reader(), 100);
  // A3 has no price, A4 a negative one and A5 a thousands point beside the comma, which is not
  // read as a number. Row 6 has no code.
  EXPECT_EQ(Codes(lines), QStringList({"A1", "A2", "A7"}));
  EXPECT_EQ(lines[0].price, 12.5f);
  EXPECT_EQ(lines[1].price, 12.5f);
  EXPECT_EQ(lines[2].description, "Trimmed");

  // Without a price column every coded line is taken at 0,01; a column before the first reads
  // no price at all.
  const std::vector<PriceLine> unpriced = ReadPriceList(Columns("0"), sheet.Reader(), 100);
  EXPECT_EQ(unpriced.size(), 6u);
  EXPECT_EQ(unpriced[2].price, 0.01f);
  EXPECT_TRUE(ReadPriceList(Columns("-3"), sheet.Reader(), 100).empty());
}

TEST(PriceList, StopsAfterEighteenRowsWithoutACodeOrAtTheRowLimit) {
  MemorySheet sheet;
  sheet.Line(1, "A1", "", "1");
  // Rows 2 to 18 are the 17 empty codes before this one, and rows 20 to 37 the 18 that end the
  // reading before row 38. Progress is last reported for row 36.
  sheet.Line(19, "A19", "", "1");  // after 17 empty codes: read
  sheet.Line(38, "A38", "", "1");  // after 18: never read
  int last_row = 0;
  const auto lines =
      ReadPriceList(Columns(), sheet.Reader(), 32000, [&](int row, int) { last_row = row; });
  EXPECT_EQ(Codes(lines), QStringList({"A1", "A19"}));
  EXPECT_EQ(last_row, 36);
  // With a limit of 10 the reading ends before row 19, although the run of empty codes is still
  // short enough.
  EXPECT_EQ(Codes(ReadPriceList(Columns(), sheet.Reader(), 10)), QStringList({"A1"}));

  // Empty codes before the first coded line count too: after seventeen it is read, after
  // eighteen it is not.
  for (const int first : {18, 19}) {
    MemorySheet late;
    late.Line(first, "A", "", "1");
    EXPECT_EQ(ReadPriceList(Columns(), late.Reader(), 32000).size(), first == 18 ? 1u : 0u);
  }
}

TEST(PriceList, FiltersCodesInTheirOrder) {
  struct Case {
    ImportSetting box;
    QString text;
    QString code;
    QString description;
    QString taken;  // empty when the line is left out
  };
  // Starts and ends are compared without regard to case. They must stand at the very start or end,
  // so "XAB1" does not pass for "AB". A code that is cut away completely drops its line.
  const Case cases[] = {
      {kCodeStartText, "ab", "AB12", "", "AB12"},
      {kCodeStartText, "AB", "XAB1", "", ""},
      {kDescriptionStartText, "Πόμολο", "H1", "πόμολο λευκό", "H1"},
      {kDescriptionStartText, "Πόμολο", "H2", "Μεντεσές", ""},
      {kExcludedCodeStart, "X", "X12", "", ""},
      {kExcludedCodeEnd, "-old", "A1-OLD", "", ""},
      {kRemovedCodeStart, "gr-", "GR-100", "", "100"},
      {kRemovedCodeStart, "AB", "AB", "", ""},
      {kRemovedCodeEnd, ".00", "55.00", "", "55"},
      {kCodeFormat, "00000", "100", "", "00100"},
  };
  for (const Case& each : cases) {
    MemorySheet sheet;
    sheet.Line(1, each.code, each.description, "1");
    ImportSettings settings = Columns();
    settings[each.box] = each.text;
    // `value(0)` gives an empty text when no line was taken, which is what `taken` holds for those
    // cases.
    EXPECT_EQ(Codes(ReadPriceList(settings, sheet.Reader(), 5)).value(0), each.taken)
        << each.code.toStdString() << " with " << each.text.toStdString();
  }

  // Leaving out comes before cutting: X12 is dropped, not made 12.
  MemorySheet sheet;
  sheet.Line(1, "X12", "", "1");
  ImportSettings both = Columns();
  both[kExcludedCodeStart] = "X";
  both[kRemovedCodeStart] = "X";
  EXPECT_TRUE(ReadPriceList(both, sheet.Reader(), 5).empty());
}

TEST(PriceList, FormatsCodesByTheirMask) {
  // A "0" mask rounds and fills with zeros, so "12,7" becomes "00013", but leaves a code that is
  // no number alone. "@" fills with spaces on the left, or on the right after "!", while "&" fills
  // nothing. A code longer than its mask keeps all its characters.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"100", "00000", "00100"},  {"12,7", "00000", "00013"}, {"AB", "00000", "AB"},
      {"12", "@@@@", "  12"},     {"12", "!@@@@", "12  "},    {"12", "&&&&", "12"},
      {"1234", "@@-@@", "12-34"}, {"12345", "@@@", "12345"},  {"AB", "abc", "AB"},
      {"7", "###", "7"},
  };
  for (const auto& [code, mask, formatted] : cases) {
    EXPECT_EQ(FormatCode(code, mask), formatted) << code << " by " << mask;
  }
}

TEST(PriceList, TakesAColumnLetterForItsNumber) {
  EXPECT_EQ(ColumnFromLetter("c"), "3");
  EXPECT_EQ(ColumnFromLetter("Z"), "26");
  // Only a single Latin letter is converted, in either case; other texts come back unchanged.
  // `ColumnNumber` then makes 0 of whatever is no usable column number.
  EXPECT_EQ(ColumnFromLetter("AB"), "AB");
  EXPECT_EQ(ColumnFromLetter("Ω"), "Ω");
  EXPECT_EQ(ColumnNumber("x"), 0);
  EXPECT_EQ(ColumnNumber("40000"), 0);
  EXPECT_EQ(ColumnNumber("4"), 4);
}

}  // namespace
}  // namespace lumivar::test
