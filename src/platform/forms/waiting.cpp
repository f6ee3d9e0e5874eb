/*
 * Lets events run during long work while the user's input is held off, shows a wait cursor and
 * paces progress reports. DoEvents handles what is pending, and Pause runs a loop of its own for a
 * given time; both keep an InputBlock until they return.
 */
#include "platform/forms/waiting.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "platform/forms/control.h"

namespace lumivar {
namespace {

/// Drops the user's input while it lives. A message box that a timer opens can still be answered.
class InputBlock : public QObject {
 public:
  InputBlock() { qApp->installEventFilter(this); }

  bool eventFilter(QObject* target, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool is_input = IsMouseEvent(*event) || type == QEvent::KeyPress ||
                          type == QEvent::KeyRelease || type == QEvent::Wheel ||
                          type == QEvent::InputMethod || type == QEvent::Close;
    if (!is_input || !target->isWidgetType() || QApplication::activeModalWidget()) return false;
    // An ignored close event leaves the window open.
    event->setAccepted(type != QEvent::Close);
    return true;
  }
};

}  // namespace

void DoEvents() {
  const InputBlock block;
  QApplication::processEvents();
}

void Pause(float seconds) {
  if (seconds <= 0) return;
  const InputBlock block;
  QEventLoop loop;
  // Rounded to whole milliseconds: 0.25 seconds give 250.
  QTimer::singleShot(qRound(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

bool ProgressPace::Due() {
  constexpr int kIntervalMs = 60;
  // The first call is due at once. A call refused within the interval does not restart it.
  if (since_last_.isValid() && !since_last_.hasExpired(kIntervalMs)) return false;
  since_last_.start();
  return true;
}

}  // namespace lumivar
