/*
 * Starts the test program and holds the helpers that its tests share. Before any test runs, `main`
 * turns critical Qt messages and untranslated keys into test failures; the fixture adds the faults
 * of its dialogs when it is destroyed. Rows are stored through one function, which knows the
 * packed layouts, so the helpers for companies and rates only gather fields and pass them on. The
 * handler for missing translations outlives the single test, so its switch is a variable of the
 * file that each fixture sets back.
 */
#include "support/screen_test.h"

#include <QApplication>
#include <QCursor>
#include <QProcess>

#include "core/rates.h"
#include "core/translation.h"
#include "packed_columns/all_packed_columns.h"
#include "platform/forms/text_box.h"
#include "support/folders.h"
#include "support/layout_faults.h"

namespace lumivar::test {
namespace {

bool untranslated_keys_allowed = false;

/// Through the layout of the column where it writes a filling of its own, as its screen does.
int Write(const QString& table, Record row, const Fields& fields) {
  for (const auto& [column, value] : fields) {
    const auto& layouts = AllPackedColumns();
    // A layout without a filling is passed over, and its column takes the value as it is.
    const auto filled = std::ranges::find_if(layouts, [&](const PackedLayout& layout) {
      return !layout.fill.isEmpty() && layout.tables.contains(table, Qt::CaseInsensitive) &&
             layout.columns.contains(column, Qt::CaseInsensitive);
    });
    // Only text can be packed; a value of another kind is assigned plainly even in a packed
    // column.
    const auto* text = std::get_if<QString>(&value.Held());
    if (filled != layouts.end() && text) {
      row[column].AssignPacked(*text, *filled);
    } else {
      row[column] = value;
    }
  }
  row.Update();
  return row.Id();
}

/// A critical message, such as a picture that is missing, fails the test.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // Comes before the filter below, so a critical message fails the test even when its text is kept
  // out of the log.
  if (type == QtCriticalMsg) ADD_FAILURE() << text.toStdString();
  const bool about_display = text.contains("This plugin does not") || text.contains("XDG_RUNTIME");
  if (!about_display) std::cerr << text.toStdString() << '\n';
}

}  // namespace

SuiteTest::SuiteTest() : suite(kModelSuite) { untranslated_keys_allowed = false; }

SuiteTest::~SuiteTest() {
  // The body runs before the members are destroyed, so the script can still be asked, and after
  // the destructor of a derived test.
  for (const QString& fault : dialogs.Faults()) ADD_FAILURE() << fault.toStdString();
}

void SuiteTest::AllowUntranslatedKeys() { untranslated_keys_allowed = true; }

int AddRow(const QString& table, const Fields& fields) {
  return Write(table, MainConnection().AddNew(table), fields);
}

void SetRow(const QString& table, int id, const Fields& fields) {
  Write(table, StoredRow(table, id), fields);
}

Record StoredRow(const QString& table, int id) { return MainConnection().Get(table, id); }

void ExpectNumberBoxCases(DialogScript& dialogs, const QString& table, int id,
                          const std::vector<NumberBoxCase>& cases,
                          const std::function<void()>& show, const std::function<void()>& save) {
  for (const NumberBoxCase& one : cases) {
    SCOPED_TRACE((one.box + " \"" + one.typed + "\" over " + one.stored.ToText()).toStdString());
    SetRow(table, id, {{one.column, one.stored}});
    show();
    Type(one.box, one.typed);
    // Read after `show` and the typing, so that the comparison below covers what `save` alone
    // writes.
    const Record before = StoredRow(table, id);
    // The message must be announced before `save` brings it up.
    if (!one.saved) {
      dialogs.ExpectMessage("«" + TranslateCaption(Find<TextBox>(one.box).FieldName()) + "»");
    }
    save();
    const Record after = StoredRow(table, id);
    if (one.saved) {
      EXPECT_EQ(after.Number(one.column), *one.saved) << one.column.toStdString();
      continue;
    }
    // Asked for here and not only at the end of the test, so that a fault appears under the trace
    // of its case.
    EXPECT_TRUE(dialogs.Faults().isEmpty()) << dialogs.Faults().join('\n').toStdString();
    for (int position = 0; position < after.ColumnCount(); ++position) {
      EXPECT_EQ(after[position], before[position]) << after.ColumnAt(position).name.toStdString();
    }
  }
}

QStringList ColumnNames(const Connection& database, const QString& table) {
  // This row only lends its columns: Update is not called on it.
  const Record row = database.AddNew(table);
  QStringList names;
  for (int position = 0; position < row.ColumnCount(); ++position) {
    names << row.ColumnAt(position).name;
  }
  return names;
}

QString DrawPicture(const QStringList& arguments, const QString& file, const QString& type) {
  QProcess convert;
  convert.setProcessChannelMode(QProcess::MergedChannels);
  // ImageMagick applies settings in the order given, so the limits stand before the arguments that
  // read or draw.
  convert.start("convert", QStringList{"-limit", "memory", "32MiB", "-limit", "map", "64MiB"} +
                               arguments + QStringList{type.isEmpty() ? file : type + ':' + file});
  // False also when the program cannot be started or takes more than a minute. The merged channels
  // put its error output into the exception.
  if (!convert.waitForFinished(60'000) || convert.exitCode() != 0) {
    throw std::runtime_error("convert could not draw " + file.toStdString() + ": " +
                             convert.readAll().toStdString());
  }
  return file;
}

void AddDollarAndFivePercent() {
  SetRow("NOMISMATA", 2, {{"Symbolo", "$"}});
  SetRow("EKPTOSEIS", 2, {{"Symbolo", "5%"}});
  // Last, so that the tables are loaded with both rows in place.
  LoadRateTables();
}

void AddCompany(CatalogueKind kind, int id, const QString& name,
                const std::vector<SeriesRecord>& series) {
  Fields fields = {{"onoma", name}, {"Enable", true}};
  // Two series fill the columns for numbers 1 and 2; those for later numbers are not written and
  // keep what the slot held.
  for (int number = 1; const SeriesRecord& record : series) {
    fields.emplace_back(SeriesColumn(number++), EncodeSeriesRecord(record));
  }
  SetRow(CompanyTable(kind), id, fields);
}

SeriesRecord ActiveSeries(const QString& name, SeriesType type) {
  return {.active = true, .name = name, .type = type};
}

void LookAt(const QString& name) {
  Settle();
  const QString picture = name + (UiLanguage() == 1 ? "-el" : "-en");
  for (const QString& fault : LayoutFaults(FrontScreen())) {
    ADD_FAILURE() << picture.toStdString() << ": " << fault.toStdString();
  }
  // An unset variable reads as empty, so an ordinary run checks the layout and takes no picture.
  if (const QString folder = qEnvironmentVariable("LUMIVAR_SCREENSHOTS"); !folder.isEmpty()) {
    // Off the window, so that no button or header is pictured as pointed at.
    QCursor::setPos(FrontScreen().window()->mapToGlobal(QPoint(-20, -20)));
    Wait(50);  // for a button to notice that the pointer has left it
    QDir().mkpath(folder);
    EXPECT_TRUE(FrontScreen().window()->grab().save(folder + '/' + picture + ".png"));
  }
}

}  // namespace lumivar::test

int main(int argc, char** argv) {
  using namespace lumivar;
  // Takes its own flags out of `argv` before QApplication sees the rest, and sets up GoogleTest
  // too.
  testing::InitGoogleMock(&argc, argv);
  // Must precede QApplication, which picks its platform plugin while it is constructed.
  test::UseOffscreenDisplay();
  qInstallMessageHandler(test::OnQtMessage);
  const QApplication application(argc, argv);
  ApplyTheme();
  KeyNotTranslated += [](const QString& key) {
    // The switch is read at each missing key, so a test can change it long after this handler was
    // added.
    if (!test::untranslated_keys_allowed) ADD_FAILURE() << "no translation: " << key.toStdString();
  };
  return RUN_ALL_TESTS();
}
