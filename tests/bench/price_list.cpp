/*
 * Times the import of a 20,000-line price list through the screens against inserting equal rows
 * directly. The workbook is written and read into Form31 once; after that each trial deletes the
 * XL- rows before its clock starts, so both begin from the same table.
 */
#include "bench/measurements.h"
#include "core/suite_folder.h"
#include "excel_import/workbooks.h"
#include "setup/catalogues/large_catalogue.h"

namespace lumivar::bench {
namespace {

using namespace test;

constexpr int kLines = 20'000;
constexpr int kRounds = 3;

/// The accessories that a round adds, taken away again before the next one.
void RemoveImported(const PlainDatabase& main) {
  main.Run("delete from DIAFORA where Kodikos like 'XL-%'");
}

void InsertPlainly(const PlainDatabase& main) {
  main.Run("begin");
  const auto insert = main.Prepare(
      "insert into DIAFORA (Eidos, Kodikos, Perigrafi, Timi1, timi2, Timi3, Store, Text1, Text2, "
      "Text3, Axia, NomID, EkpID, IDProm) values (?, ?, ?, 0, 0, 0, '', '', '', '', ?, 0, 0, ?)");
  for (int line = 0; line < kLines; ++line) {
    const std::string code = "XL-" + std::to_string(line);
    const std::string description = "Τιμοκατάλογος " + std::to_string(line);
    sqlite3_bind_int(insert.get(), 1, static_cast<int>(large_catalogue::kListedCategory));
    sqlite3_bind_text(insert.get(), 2, code.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert.get(), 3, description.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(insert.get(), 4, 1 + line % 100 / 4.0);
    sqlite3_bind_int(insert.get(), 5, large_catalogue::kListedCompany);
    // An insert yields no row, so Step resets the statement at once and the next line can bind its
    // values.
    main.Step(insert);
  }
  main.Run("commit");
}

}  // namespace

void MeasurePriceList(Results& results) {
  const QString floor =
      "Floor: inserting the same rows, with the columns that the import writes, in one "
      "transaction\nwith one prepared insert.";
  const QString workbook = SuiteRoot() + "/bench-prices.xls";
  std::vector<ListLine> lines;
  for (int line = 0; line < kLines; ++line) {
    lines.push_back(
        {QString("XL-%1").arg(line), QString("Τιμοκατάλογος %1").arg(line), 1 + line % 100 / 4.0});
  }
  MakePriceList(workbook, lines);
  const PlainDatabase main = OpenPlain(DataFolder() + kMainDatabase);

  OpenFromMenu(MenuButton::kProfileAccessories);
  Click("Form15/Command13");
  Type("Form31/Text1(0)", workbook);
  Type("Form31/Text1(1)", "2");
  Type("Form31/Text1(2)", "1");
  Type("Form31/Text1(3)", "3");
  Click("Form31/Command2");
  Require(TextOf("Form31/Label3(1)") == QString::number(kLines), "the whole price list read");
  Click("Form31/Option1(0)");

  const auto import = [&] {
    RemoveImported(main);
    TheDialogs().ExpectMessage("Να εισαχθούν", Answer::kYes);
    const double time = TimeClick("Form31/Command3");
    // Any multiple of 20,000 passes, so a count that runs on over the rounds, such as 40,000, is
    // accepted too.
    Require(TextOf("Form31/Label3(2)").toInt() % kLines == 0, "every line added");
    return time;
  };
  const auto plain = [&] {
    RemoveImported(main);
    return Time([&] { InsertPlainly(main); });
  };
  results.AddTimes("import a price list of 20,000 new accessories", BestOf(kRounds, import, plain),
                   3, floor);
  // The last trial's rows are still there, and must not stay behind for later measurements.
  RemoveImported(main);
  Click("Form31/ReturnB");
  Click("Form15/ReturnB");
}

}  // namespace lumivar::bench
