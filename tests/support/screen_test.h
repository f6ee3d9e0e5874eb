#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "companies/company_tables.h"
#include "core/suite_folder.h"
#include "support/dialog_script.h"
#include "support/driver.h"
#include "support/printers.h"
#include "support/scratch_suite.h"

namespace lumivar::test {

/// A test with a scratch suite folder, as set-up delivers it and in English, and a script for the
/// dialogs. It fails on a dialog that it did not expect and on a key without a translation.
class SuiteTest : public testing::Test {
 protected:
  SuiteTest();
  ~SuiteTest() override;

  /// Say this before the action that brings the message.
  void ExpectMessage(const QString& part, Answer answer = Answer::kOk) {
    dialogs.ExpectMessage(part, answer);
  }
  /// For a test of unknown keys.
  void AllowUntranslatedKeys();

  DialogScript dialogs;
  ScratchSuite suite;
};

/// The same with the program started and showing its menu. Put rows in through MainConnection, open
/// the screen with OpenFromMenu and work it through driver.h.
class ScreenTest : public SuiteTest {
 protected:
  ScreenTest() { suite.Start(); }
};

using Fields = std::vector<std::pair<QString, Value>>;

/// Adds a row to the main database and gives its `ID`.
int AddRow(const QString& table, const Fields& fields);
/// Changes a row; on an open editor it has the effect of another user's change.
void SetRow(const QString& table, int id, const Fields& fields);
Record StoredRow(const QString& table, int id);
/// A table's columns in their order, which is what a copy by position relies on.
QStringList ColumnNames(const Connection& database, const QString& table);

/// What one save makes of one number box of a row.
struct NumberBoxCase {
  QString box;
  QString column;
  Value stored;  ///< before the save
  QString typed;
  std::optional<double> saved;  ///< none: refused with a message that names the box
};
/// Works each case on row `id` of `table`: stores `stored`, has `show` put the row on the screen
/// and change some other box (so that a refusal is seen to write nothing of the row), types into
/// the box and has `save` save. A refusal must leave every column of the row as it was.
void ExpectNumberBoxCases(DialogScript& dialogs, const QString& table, int id,
                          const std::vector<NumberBoxCase>& cases,
                          const std::function<void()>& show, const std::function<void()>& save);

/// Offers currency 2 "$" and discount 2 "5%" beside the delivered first ones.
void AddDollarAndFivePercent();

/// Names and enables a company slot and gives it series 1, 2, ...
void AddCompany(CatalogueKind kind, int id, const QString& name,
                const std::vector<SeriesRecord>& series = {});
SeriesRecord ActiveSeries(const QString& name, SeriesType type = SeriesType::kHinged);

/// Draws a picture file with ImageMagick, `convert ARGUMENTS... [TYPE:]FILE`, and gives the file's
/// path. It holds the pixels on disk rather than in memory, so that a photograph of 6000 x 6000
/// costs the tests little.
QString DrawPicture(const QStringList& arguments, const QString& file, const QString& type = {});

/// Fails on the front screen's LayoutFaults. When LUMIVAR_SCREENSHOTS names a folder, it also saves
/// the window there as "<name>-<language>.png".
void LookAt(const QString& name);

}  // namespace lumivar::test
