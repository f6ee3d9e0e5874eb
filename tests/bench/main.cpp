// The speed and memory table; see scripts/bench.

#include <iostream>

#include "bench/measurements.h"
#include "core/suite_folder.h"
#include "setup/catalogues/large_catalogue.h"
#include "setup/suite_setup.h"
#include "support/scratch_suite.h"

namespace lumivar::bench {
namespace {

// The exit status of the process: 0 when all targets are met, 1 when one is missed, 2 when the run
// broke off. A caller can so tell a slow program from a failed benchmark.
enum ExitStatus { kAllMet, kTargetMissed, kNotMeasured };

/// The transfer comes after those that need the catalogue as it was made, since it adds companies;
/// so does the import among the screens.
constexpr std::pair<const char*, void (*)(Results&)> kMeasurements[] = {
    {"series", MeasureSeriesChoices}, {"lists", MeasureLists},
    {"start-up", MeasureStartUp},     {"openings", MeasureOpenings},
    {"memory", MeasureMemory},        {"price-list", MeasurePriceList},
    {"transfer", MeasureTransfer},    {"screens", MeasureEveryScreen},
};

// The copy is made before either file is filled, so both start from the same new catalogue and
// differ only in how many other rows they get.
void FillCatalogues(const test::ScratchSuite& suite) {
  const QString data_folder = suite.Root() + kDataFolder;
  QFile::copy(data_folder + kMainDatabase, data_folder + kTenthDatabase);
  large_catalogue::Fill(suite.Connect(kMainDatabase));
  large_catalogue::Fill(suite.Connect(kTenthDatabase), large_catalogue::OtherRows::kATenth);
}

// An empty list means all measurements. They run in the order of the table, not of the arguments,
// and a name given twice runs once.
Results Measure(const QStringList& wanted) {
  // Names are checked before the catalogue is made, so that a mistyped one fails at once.
  for (const QString& name : wanted) {
    Require(std::ranges::count(kMeasurements, name, [](auto& entry) { return entry.first; }) > 0,
            "the name of a measurement, not " + name);
  }
  // Progress goes to the error stream, which leaves the standard output to the table.
  std::cerr << "Making the large catalogue\n";
  const QTemporaryDir empty_suite;
  SetUpSuite(empty_suite.path(), {.language = 1});
  test::ScratchSuite suite(empty_suite.path());
  FillCatalogues(suite);
  suite.Start();

  Results results;
  for (const auto& [name, measure] : kMeasurements) {
    if (!wanted.isEmpty() && !wanted.contains(name)) continue;
    std::cerr << "Measuring: " << name << '\n';
    measure(results);
    // Asked after each measurement, so that an unexpected message stops the run at the one that
    // caused it.
    Require(TheDialogs().Faults().isEmpty(), "no other messages");
  }
  return results;
}

}  // namespace

// The press comes before the clock starts; only the release and what follows are timed.
double TimeClick(const QString& name) {
  QWidget& control = test::FindWidget(name);
  const QPoint place(8, control.height() / 2);  // where an option has its mark
  test::PressMouse(control, place);
  return Time([&] { test::ReleaseMouse(control, place); });
}

QString MenuButtonName(MenuButton button) {
  return QString("Form3/Command1(%1)").arg(static_cast<int>(button));
}

// Headers are numbered like their groups, from 0: a button in the third group gives
// HalvetButton1(2). The button has to be in one of the groups.
QString MenuHeaderName(MenuButton button) {
  const auto group = std::ranges::find_if(MenuGroups(), [&](const MenuGroup& group) {
    return std::ranges::count(group.entries, button, &MenuEntry::button) > 0;
  });
  return QString("Form3/HalvetButton1(%1)").arg(group - MenuGroups().begin());
}

PlainDatabase OpenPlain(const QString& file) {
  return {file.toStdString(), ReadDatabasePassword(DataFolder()).toStdString()};
}

// Made on the first call, which main makes once the application exists; main then hands it to
// qApp, which deletes it.
test::DialogScript& TheDialogs() {
  static auto* const script = new test::DialogScript;
  return *script;
}

}  // namespace lumivar::bench

int main(int argc, char** argv) {
  using namespace lumivar;
  // Both settings have to be in place before the QApplication is made, as it reads the platform
  // when it starts.
  test::UseOffscreenDisplay();
  qputenv("QT_LOGGING_RULES", "default.warning=false");  // about what the offscreen display lacks
  const QApplication application(argc, argv);
  ApplyTheme();
  bench::TheDialogs().setParent(qApp);
  try {
    const bench::Results results = bench::Measure(QApplication::arguments().mid(1));
    std::cout
        << "\nEach time is the best of several by the wall clock, work and floor taking turns."
           "\nA click is timed until the window has been painted, on an offscreen display.\n\n"
        << results.Text().toStdString();
    return results.AllMet() ? bench::kAllMet : bench::kTargetMissed;
  } catch (const std::exception& failure) {
    // The dialogs' messages are added because an unexpected one may be the real cause of the
    // failure.
    std::cerr << "The benchmark failed: " << failure.what() << '\n'
              << bench::TheDialogs().Faults().join('\n').toStdString() << '\n';
    return bench::kNotMeasured;
  }
}
