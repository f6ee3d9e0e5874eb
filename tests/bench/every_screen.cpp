// The peak of memory while every screen of the list of screens is opened in turn.

#include <malloc.h>

#include <ranges>

#include "bench/measurements.h"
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

/// After a way that the large catalogue does not have: its steps name the sample's rows.
void CloseAllButTheMenu() {
  const std::vector<Form*> forms = Form::LoadedForms();
  for (Form* form : forms | std::views::reverse) {
    if (form->objectName() != "Form3") form->Unload();
  }
  test::Settle();
}

}  // namespace

void MeasureEveryScreen(Results& results) {
  RestartPeak();
  int opened = 0;
  for (const test::ListedScreen& screen : test::ScreenList()) {
    try {
      test::GoTo(screen);
      test::ReturnToMenuFrom(screen);
      ++opened;
    } catch (const test::DriverError&) {
      CloseAllButTheMenu();
    }
  }
  // Those that the sample alone has (a series of that name) are left out, and say nothing.
  Require(TheDialogs().Faults().isEmpty(), "no message on the way to a screen");
  results.AddAmount(
      "peak memory, every screen opened in turn", PeakResidentMegabytes(), 150, "MB",
      QString("The most that was resident in the benchmark's own process, which runs the program, "
              "while it\nopened %1 of the %2 screens and frames of the list of screens in turn; "
              "the others need the\nsample catalogue's rows.")
          .arg(opened)
          .arg(test::ScreenList().size()));
}

}  // namespace lumivar::bench
