/*
 * Times the export and the import of a whole company through the screens against copying the same
 * rows with plain SQL. The export has to come first: its last round leaves the two files that the
 * import trials read. The screens' fixed pauses are taken off their times, and the row counts are
 * checked so that a partial transfer can't pass for a fast one.
 */
#include <QEventLoop>

#include "bench/measurements.h"
#include "core/suite_folder.h"
#include "setup/catalogues/large_catalogue.h"

namespace lumivar::bench {
namespace {

using namespace large_catalogue;
using namespace test;

constexpr int kRounds = 5;

// What the screens wait so that the user can read them.
constexpr double kExportPauseMs = 1000;
constexpr double kImportPausesMs = 3000;

constexpr char kExportedFile[] = "BENCH_METAF.MDB";
constexpr char kPlainFile[] = "/plain-copy.mdb";

// A click of 1450 ms with a pause of 1000 counts as 450. A time within the pause stops the
// benchmark, as it would leave nothing to compare.
double Without(double pauses, double time) {
  Require(time > pauses, "the transfer to pause");
  return time - pauses;
}

void RequireCounts(const QString& profiles, const QString& accessories) {
  Require(TextOf(profiles).toInt() == kProfilesPerCompany &&
              TextOf(accessories).toInt() == kAccessoriesPerCompany,
          "a whole company to be transferred");
}

double TimeExport() {
  QFile::remove(SuiteRoot() + '/' + kExportedFile);
  Click("Form2/Command6");
  Type("Form37/Text1", kExportedFile);
  TheDialogs().ExpectMessage("Save to: ");
  return Without(kExportPauseMs, TimeClick("Form37/Command1"));
}

double TimeImport(int slot) {
  Click("Form2/Command7");
  Choose("File1", kExportedFile);
  Click("Option1(1)");
  Click("Command1(0)");
  // Slots count from 1 and list rows from 0.
  Choose("List1", slot - 1);
  const QWidget& next = FindWidget("Command1(2)");
  double time = TimeClick("Command1(1)");
  time += Time([&] {
    // A fault reported by a dialog ends the wait as well, since the next button might then never
    // appear; the counts are checked afterwards.
    while (!next.isVisible() && TheDialogs().Faults().isEmpty()) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  });
  RequireCounts("Label4", "Label5");
  Click("Form50/Command8");
  return Without(kImportPausesMs, time);
}

/// Copies a company's rows of one table, which get new IDs and belong to `new_company`.
void CopyRows(const PlainDatabase& from, const PlainDatabase& to, const std::string& table,
              const std::string& company_column, int new_company, int expected_rows) {
  // The net company of the same number has profiles too, which are not the profile company's.
  const std::string catalogue = table == "PROFIL" ? " and Katigoria = 0" : "";
  const auto select = from.Prepare("select * from " + table + " where " + company_column + " = " +
                                   std::to_string(kListedCompany) + catalogue);
  std::vector<int> copied_columns;
  std::string values = "null";
  // Column 0 is skipped and gets null, so that SQLite assigns a new ID. With the company in column
  // 2 of 4, the values read "null, ?, 21, ?" for company 21, and columns 1 and 3 are bound.
  for (int column = 1; column < sqlite3_column_count(select.get()); ++column) {
    const bool is_company = company_column == sqlite3_column_name(select.get(), column);
    values += is_company ? ", " + std::to_string(new_company) : ", ?";
    if (!is_company) copied_columns.push_back(column);
  }
  const auto insert = to.Prepare("insert into " + table + " values (" + values + ")");
  int rows = 0;
  for (; from.Step(select); ++rows) {
    // Parameters count from 1 without gaps, while the source columns skip the company's.
    for (int place = 1; const int column : copied_columns) {
      sqlite3_bind_value(insert.get(), place++, sqlite3_column_value(select.get(), column));
    }
    to.Step(insert);
  }
  Require(rows == expected_rows, "a whole company to be copied");
}

void CopyCompany(const PlainDatabase& from, const PlainDatabase& to, int new_company) {
  to.Run("begin");
  CopyRows(from, to, "PROFIL", "Etairia", new_company, kProfilesPerCompany);
  CopyRows(from, to, "DIAFORA", "IDProm", new_company, kAccessoriesPerCompany);
  to.Run("commit");
}

}  // namespace

void MeasureTransfer(Results& results) {
  const QString floor =
      "Floor: opening the transfer file, and copying the same rows to or from it in one "
      "transaction,\nwith one prepared insert for each table. The screens' pauses (1 s and 3 s) "
      "are subtracted.";
  const PlainDatabase main = OpenPlain(DataFolder() + kMainDatabase);
  const QString file = SuiteRoot() + kPlainFile;
  OpenFromMenu(MenuButton::kProfileCompanies);

  const auto plain_export = [&] {
    QFile::remove(file);
    QFile::copy(DataFolder() + kTransferTemplate, file);
    // Opening happens inside the clock, and so does closing, because the temporary database lives
    // until the copy returns. Making the file from the template stays outside.
    return Time([&] { CopyCompany(main, OpenPlain(file), kListedCompany); });
  };
  results.AddTimes("export 2,000 profiles, 10,000 accessories",
                   BestOf(kRounds, TimeExport, plain_export), 3, floor);

  QFile::rename(SuiteRoot() + '/' + kExportedFile, DataFolder() + "/compdata/" + kExportedFile);
  // Both imports draw on this counter, so each round fills two fresh slots: kCompanies + 1 by the
  // screens, + 2 by the plain copy, then + 3 and + 4. No trial writes over another's company.
  int slot = kCompanies;
  const auto import = [&] { return TimeImport(++slot); };
  const auto plain_import = [&] {
    return Time([&] { CopyCompany(OpenPlain(file), main, ++slot); });
  };
  results.AddTimes("import them", BestOf(kRounds, import, plain_import), 3, floor);
  Click("Form2/Command8");
}

}  // namespace lumivar::bench
