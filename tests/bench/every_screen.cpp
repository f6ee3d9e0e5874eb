// The peak of memory while every screen of the list of screens is opened in turn.

#include <malloc.h>

#include <ranges>

#include "bench/measurements.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "core/suite_folder.h"
#include "platform/system/files.h"
#include "support/screen_list.h"

namespace lumivar::bench {
namespace {

double PeakResidentMegabytes() {
  const QString status = ReadFile("/proc/self/status");
  return status.section("VmHWM:", 1).section("kB", 0, 0).toDouble() * 1024 / 1e6;
}

/// From here on the peak counts what this process holds now and what comes: the memory that making
/// the large catalogue took is given back first.
void RestartPeak() {
  malloc_trim(0);
  QFile clear("/proc/self/clear_refs");
  Require(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1,
          "to start the count of the peak afresh");
}

/// After a way that the catalogue does not have: its steps name the sample's rows.
void CloseAllButTheMenu() {
  const std::vector<Form*> forms = Form::LoadedForms();
  for (Form* form : forms | std::views::reverse) {
    if (form->objectName() != "Form3") form->Unload();
  }
  test::Settle();
}

/// Whether the way to the screen and back held; where it did not, only the menu is left open.
bool OpenAndClose(const test::ListedScreen& screen) {
  try {
    test::GoTo(screen);
    test::ReturnToMenuFrom(screen);
    return true;
  } catch (const test::DriverError&) {
    CloseAllButTheMenu();
    return false;
  }
}

}  // namespace

void MeasureEveryScreen(Results& results) {
  RestartPeak();
  // First on the large catalogue; what needs the sample's rows (a series of that name) then on the
  // sample catalogue, in the same process, so that the peak counts every screen.
  std::vector<const test::ListedScreen*> left;
  for (const test::ListedScreen& screen : test::ScreenList()) {
    if (!OpenAndClose(screen)) left.push_back(&screen);
  }
  SwitchMainDatabase(DataFolder() + kSampleDatabase);
  const int on_large = static_cast<int>(test::ScreenList().size() - left.size());
  int opened = on_large;
  QStringList unopened;
  for (const test::ListedScreen* screen : left) {
    if (OpenAndClose(*screen)) {
      ++opened;
    } else {
      unopened << screen->name;
    }
  }
  SwitchMainDatabase(DataFolder() + kMainDatabase);
  Require(unopened.isEmpty(), "to open every screen, but not " + unopened.join(", "));
  Require(TheDialogs().Faults().isEmpty(), "no message on the way to a screen");
  results.AddAmount(
      "peak memory, every screen opened in turn", PeakResidentMegabytes(), 150, "MB",
      QString("The most that was resident in the benchmark's own process, which runs the program, "
              "while it\nopened the %1 screens and frames of the list of screens in turn: %2 on "
              "the large catalogue,\nthe rest, which need the sample's rows, on the sample "
              "catalogue.")
          .arg(opened)
          .arg(opened - static_cast<int>(left.size())));
}

}  // namespace lumivar::bench
