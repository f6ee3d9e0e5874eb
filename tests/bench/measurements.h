#pragma once

#include "bench/plain_database.h"
#include "bench/results.h"
#include "support/dialog_script.h"
#include "support/driver.h"

// Each measurement finds the program started on the large catalogue and showing its menu, and
// leaves it so.

namespace lumivar::bench {

/// Below DataFolder: the large catalogue's two long lists among a tenth of its other rows.
constexpr char kTenthDatabase[] = "/dorvo-tenth.mdb";

void MeasureLists(Results& results);
void MeasureSeriesChoices(Results& results);
void MeasureTransfer(Results& results);
void MeasureStartUp(Results& results);
void MeasureOpenings(Results& results);
void MeasureMemory(Results& results);
void MeasurePriceList(Results& results);
void MeasureEveryScreen(Results& results);

/// Clicks a control. Gives the time from the button's release until all that follows is painted.
double TimeClick(const QString& name);
/// The names of a button of the main menu, and of the header that brings it into view.
QString MenuButtonName(MenuButton button);
QString MenuHeaderName(MenuButton button);

PlainDatabase OpenPlain(const QString& file);
/// Answers the message boxes; one that was not expected stops the benchmark.
test::DialogScript& TheDialogs();

}  // namespace lumivar::bench
