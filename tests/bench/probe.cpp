// Preloaded into the installed program, so that it can be watched and worked from outside exactly
// as it is delivered. Says "shown <name>" when a window has been painted for the first time, and
// answers each line of the input with one line:
//
//   click <screen>/<control>    "done", or "cannot ..." when the user could not
//   type <text>                 "done"; the keys go to the control that has the focus
//   heap                        the bytes that are allocated

#include <malloc.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <iostream>

namespace {

void Say(const QString& line) { std::cout << line.toStdString() << std::endl; }

void Settle() {
  for (int round = 0; round < 3; ++round) {  // one round's events post the next one's
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

QWidget* FindControl(const QString& path) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* screen = window->findChild<QWidget*>(path.section('/', 0, 0))) {
      return screen->findChild<QWidget*>(path.section('/', 1));
    }
  }
  return nullptr;
}

QString Click(const QString& path) {
  const QWidget* control = FindControl(path);
  if (!control || !control->isVisible() || !control->isEnabled()) return "cannot click " + path;
  QWindow* window = control->window()->windowHandle();
  const QPoint place = control->mapTo(control->window(), control->rect().center());
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, place, window->mapToGlobal(place), Qt::LeftButton, held, {});
    QApplication::sendEvent(window, &event);
    Settle();
  }
  return "done";
}

QString Type(const QString& text) {
  QWidget* control = QApplication::focusWidget();
  if (!control) return "cannot type";
  for (const QChar letter : text) {
    QKeyEvent key(QEvent::KeyPress, letter.toUpper().unicode(), {}, letter);
    QApplication::sendEvent(control, &key);
  }
  Settle();
  return "done";
}

QString Obey(const QString& command, const QString& argument) {
  if (command == "click") return Click(argument);
  if (command == "type") return Type(argument);
  const struct mallinfo2 heap = mallinfo2();
  return QString::number(heap.uordblks + heap.hblkhd);
}

class Probe : public QObject {
 public:
  Probe() : QObject(qApp) {
    qApp->installEventFilter(this);
    connect(&input_, &QSocketNotifier::activated, this, [] {
      std::string text;
      if (!std::getline(std::cin, text)) std::_Exit(EXIT_SUCCESS);  // the benchmark has gone
      const QString line = QString::fromStdString(text);
      Say(Obey(line.section(' ', 0, 0), line.section(' ', 1)));
    });
  }

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::Paint || !target->isWidgetType()) return false;
    const QString name = static_cast<QWidget*>(target)->window()->objectName();
    if (shown_.contains(name)) return false;
    shown_ << name;
    QTimer::singleShot(0, this, [name] { Say("shown " + name); });  // once the painting is over
    return false;
  }

 private:
  QSocketNotifier input_{/*socket=*/0, QSocketNotifier::Read};
  QSet<QString> shown_;
};

void StartProbe() { new Probe; }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
