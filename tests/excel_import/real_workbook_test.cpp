/*
 * Holds the workbook reader against files written by spreadsheet programs, with xlrd as the second
 * opinion. Each case makes a file, confirms that it contains the records the case is about, reads
 * it both ways and compares cell by cell. Charts shown as sheets, and the telling of dates from
 * number formats, are tested separately.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "excel_import/date_formats.h"
#include "excel_import/real_workbooks.h"
#include "excel_import/workbook.h"
#include "platform/values/error.h"
#include "support/printers.h"

namespace lumivar::test {
namespace {

// All but the last are record types, looked up in `StreamContents::records`. `kChartPart` is the
// type of a part within the stream and belongs to `parts`.
constexpr quint16 kArrayFormula = 0x0221, kSharedFormula = 0x04BC, kFormulaText = 0x0207,
                  kComment = 0x001C, kMergedCells = 0x00E5, kAutofilter = 0x009D,
                  kChartPart = 0x0020;

// Every cell of the sheet shown, compared with what an independent reader reads in the same
// file, for each program that writes the format.
TEST(RealWorkbooks, ReadEveryCellAsAnIndependentReaderDoes) {
  struct Case {
    Writer writer;
    bool greek;
    std::set<quint16> holds;  // records that the workbook must have for the case to tell
    bool keeps_chart;         // Gnumeric draws no chart in the older format
  };
  const Case cases[] = {
      {Writer::kExcel97,
       true,
       {kFormulaText, kArrayFormula, kComment, kMergedCells, kAutofilter},
       true},
      {Writer::kExcel95, false, {kFormulaText, kArrayFormula}, false},
      {Writer::kExcel97ByCalc, true, {kSharedFormula}, true},
  };
  constexpr int kLines = 300;
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.writer));
    QTemporaryDir folder;
    const QString path = folder.filePath("prices.xls");
    const QString prices = each.greek ? "Τιμές" : "Prices";
    // The price list is the middle sheet and the active one, with a different text on each side,
    // so reading the first or the last sheet instead would show.
    MakeRealWorkbook(path, each.writer,
                     {{"First", {{1, 1, "on the first sheet"}}},
                      SupplierPriceList(prices, kLines, each.greek, true),
                      {.name = "Third", .cells = {{1, 1, "on the third sheet"}}, .hidden = true}},
                     1);
    const StreamContents contents = ContentsOf(path);
    for (const quint16 record : each.holds) EXPECT_TRUE(contents.records.contains(record));
    EXPECT_EQ(contents.parts.contains(kChartPart), each.keeps_chart);

    const ReadByXlrd expected = ReadWithXlrd(path);
    // Both readers must have taken the same sheet, and enough cells of it. Otherwise two empty
    // readings would agree and the comparison would prove nothing.
    ASSERT_EQ(expected.sheet, prices);
    ASSERT_GT(expected.cells.size(), 9u * kLines);
    const Workbook workbook(path);
    QStringList differences;
    // The cells end at row 303 and column 13. Going on to row 320 and column 16 also catches text
    // read where there is none.
    for (int row = 1; row <= kLines + 20; ++row) {
      for (int column = 1; column <= 16; ++column) {
        const auto cell = expected.cells.find({row, column});
        const QString wanted = cell == expected.cells.end() ? QString() : cell->second;
        const QString read = workbook.CellText(row, column);
        if (read != wanted) {
          differences << QString("(%1, %2): %3 for %4").arg(row).arg(column).arg(read, wanted);
        }
      }
    }
    // Shows at most the first 20 differences. The list can equal an empty one only if there were
    // none at all.
    EXPECT_EQ(differences.mid(0, 20), QStringList());
  }
}

TEST(RealWorkbooks, AChartSheetShownWhenSavedIsRefusedNamingTheFile) {
  for (const Writer writer : {Writer::kExcel97, Writer::kExcel95}) {
    QTemporaryDir folder;
    const QString path = folder.filePath("chart.xls");
    const Sheet chart{.name = "Chart", .chart_sheet = true};
    MakeRealWorkbook(path, writer, {SupplierPriceList("Prices", 10, false, false), chart}, 1);
    // The braces matter: `Workbook(path);` as a statement would declare a new variable called
    // `path`. The lambda delays the construction until the matcher can catch the error.
    EXPECT_THAT([&] { Workbook{path}; },
                testing::ThrowsMessage<Error>(testing::HasSubstr("chart.xls")));
    // The sheet beside it reads.
    MakeRealWorkbook(path, writer, {SupplierPriceList("Prices", 10, false, false), chart}, 0);
    // The cell is made by the formula in column 5, code, slash and row number: "AB-1" on row 2
    // gives "AB-1/2".
    EXPECT_EQ(Workbook(path).CellText(2, 5), "AB-1/2");
  }
}

TEST(DateFormats, TellDaysTimesAndNumbersApartByTheFormatNotTheNumber) {
  // Date letters count only where they are part of the format. Quoted, escaped with a backslash,
  // or inside a colour such as [Red] they do not, nor does the E of an exponent. "m" means months
  // beside days or years, and minutes beside hours or seconds.
  const std::pair<const char*, DateKind> formats[] = {
      {"dd/mm/yyyy", DateKind::kDate},          {"d-mmm-yy", DateKind::kDate},
      {"[$-408]dd mmmm yyyy", DateKind::kDate}, {"m/d/yy", DateKind::kDate},
      {"h:mm AM/PM", DateKind::kTime},          {"mm:ss.0", DateKind::kTime},
      {"[h]:mm:ss", DateKind::kTime},           {"yyyy-mm-dd hh:mm:ss", DateKind::kDateAndTime},
      {"General", DateKind::kNumber},           {"#,##0.00 \"dmy\"", DateKind::kNumber},
      {"0.00\\h", DateKind::kNumber},           {"[Red]0.00;[Blue]-0.00", DateKind::kNumber},
      {"0.00E+00", DateKind::kNumber},
  };
  for (const auto& [format, kind] : formats) EXPECT_EQ(DateKindOf(QString(format)), kind) << format;

  EXPECT_EQ(DateText(45000.25, DateKind::kDate, false), "2023-03-15");
  EXPECT_EQ(DateText(45000.75, DateKind::kTime, false), "18:00:00");
  EXPECT_EQ(DateText(1.5, DateKind::kTime, false), "12:00:00");  // the time of day
  // The time is rounded to the second, and here the rounding carries over midnight into the next
  // day.
  EXPECT_EQ(DateText(45000.99999999, DateKind::kDateAndTime, false), "2023-03-16 00:00:00");
  EXPECT_EQ(DateText(59, DateKind::kDate, false), "1900-02-28");
  // Excel counts a 29 February 1900 that never existed. Day 60 has to give it, or the days from 61
  // on would be off by one.
  EXPECT_EQ(DateText(60, DateKind::kDate, false), "1900-02-29");
  EXPECT_EQ(DateText(61, DateKind::kDate, false), "1900-03-01");
  // With the last argument true, days count from 1904. That is 1462 days later, and 43538 + 1462 =
  // 45000, the date checked above.
  EXPECT_EQ(DateText(43538, DateKind::kDate, true), "2023-03-15");
  EXPECT_EQ(DateText(-1, DateKind::kDate, false), "");  // read as the number
  EXPECT_EQ(DateText(3e6, DateKind::kDate, false), "");
  EXPECT_EQ(DateText(45000, DateKind::kNumber, false), "");
}

}  // namespace
}  // namespace lumivar::test
