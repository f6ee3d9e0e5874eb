/*
 * Times the opening of the profile editor and of the accessory screen against a plain Qt window of
 * 300 widgets. BestOf takes turns between the two, and each opened screen is closed again outside
 * the clock, so that the next round starts from the same place.
 */
#include <QGridLayout>
#include <QPixmapCache>
#include <QScopeGuard>

#include "bench/measurements.h"

namespace lumivar::bench {
namespace {

using namespace test;

constexpr int kRounds = 30;

// Gives the time for 25 rows of 12 / 3 = 4 groups, so 100 widgets of each kind, at the size of the
// program's front screen.
double TimePlainWindow() {
  constexpr int kRows = 25;
  constexpr int kColumns = 12;
  const QSize size = FrontScreen().size();
  // Plain Qt draws like buttons once, in a cache that the program does without.
  constexpr int kQtCacheLimitKb = 10240;
  const QScopeGuard restore(
      [ours = QPixmapCache::cacheLimit()] { QPixmapCache::setCacheLimit(ours); });
  QPixmapCache::setCacheLimit(kQtCacheLimitKb);
  // Declared outside the timed function, so that destroying the window is not timed.
  std::optional<QWidget> window;
  return Time([&] {
    auto* grid = new QGridLayout(&window.emplace());
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; column += 3) {
        grid->addWidget(new QLabel("Label"), row, column);
        grid->addWidget(new QLineEdit, row, column + 1);
        grid->addWidget(new QPushButton("Button"), row, column + 2);
      }
    }
    window->resize(size);
    window->show();
    Settle();
  });
}

void MeasureOpening(Results& results, const QString& work, const QString& button,
                    const QString& screen) {
  const auto open = [&] {
    const double time = TimeClick(button);
    Click(screen + "/ReturnB");
    return time;
  };
  results.AddTimes(work, BestOf(kRounds, open, TimePlainWindow), 3,
                   "Floor: making and painting a window of 100 QLabels, 100 empty QLineEdits and "
                   "100 QPushButtons\nin a QGridLayout. The accessory screen opens on its list of "
                   "5,000.");
}

}  // namespace

void MeasureOpenings(Results& results) {
  // The editor opens from the profile list, which therefore stays open through all its rounds.
  OpenFromMenu(MenuButton::kProfiles);
  MeasureOpening(results, "open the profile editor", "Form6/Command1", "Form7");
  Click("Form6/ReturnB");
  Click(MenuHeaderName(MenuButton::kProfileAccessories));
  MeasureOpening(results, "open the accessory screen",
                 MenuButtonName(MenuButton::kProfileAccessories), "Form15");
}

}  // namespace lumivar::bench
