#pragma once

#include <QElapsedTimer>

// Keeping the window alive during long work. Painting and timers go on, but clicks, keys and
// requests to close are dropped, so the running action can neither be started again nor lose its
// screen.

namespace lumivar {

/// Handles the pending events once.
void DoEvents();

/// Handles events until the time has passed. Zero or less returns at once.
void Pause(float seconds);

/// The hourglass, for as long as the object lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

/// Paces the progress display of a loop, since painting after every row would cost more than the
/// work: `if (pace.Due()) { ShowCount(); DoEvents(); }`.
class ProgressPace {
 public:
  bool Due();

 private:
  QElapsedTimer since_last_;
};

}  // namespace lumivar
