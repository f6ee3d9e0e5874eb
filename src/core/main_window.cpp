#include "core/main_window.h"

#include <QCloseEvent>
#include <QStatusBar>

#include "core/startup.h"

namespace lumivar {
namespace {

constexpr QSize kDesignSize(Pixels(15015), Pixels(10230));
constexpr QSize kSmallestSize(Pixels(15255), Pixels(11460));

}  // namespace

MDIForm1::MDIForm1(const MenuActions& actions) {
  setObjectName("MDIForm1");
  setAttribute(Qt::WA_DeleteOnClose);
  resize(kDesignSize);
  RestoreWindowPlacement();

  statusBar()->setObjectName("StatusBar1");
  statusBar()->setFixedHeight(Pixels(375));
  statusBar()->addWidget(new QLabel("ΥΛΙΚΑ"), /*stretch=*/1);

  auto* client_area = new Panel;
  client_area->SetBackColor(Form3::kBackground);
  setCentralWidget(client_area);
  Form::SetHost(client_area);

  menu_ = &Load<Form3>(actions);
  FitMenu();
  menu_->Show();
  setWindowTitle(Translate("Diaxeirisi ylikon"));
}

MDIForm1::~MDIForm1() {
  Form::UnloadAll();
  CloseDatabases();
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitMenu();
}

// A window that comes back from the task bar keeps the size it had, and so hears of no resize; the
// menu, which was left alone while the window was minimised, must still be fitted to it.
void MDIForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) FitMenu();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
  // If even the question cannot be translated, the user must still be able to leave.
  bool leave = true;
  Guard([&] {
    leave = Confirm(Translate("Na termatistei i efarmogi Lumivar?"),
                    Translate("Epivevaiosi exodou"), Sign::kNone);
  });
  event->setAccepted(leave);
  StoreWindowPlacement(Placement());
}

void MDIForm1::RestoreWindowPlacement() {
  const WindowPlacement stored =
      ReadWindowPlacement({.width = Twips(width()), .height = Twips(height())});
  move(Pixels(stored.left), Pixels(stored.top));
  setMinimumSize(kSmallestSize);
  resize(kSmallestSize);  // the stored size is only recorded
  if (stored.state == WindowPlacement::kMinimised) setWindowState(Qt::WindowMinimized);
  if (stored.state == WindowPlacement::kMaximised) setWindowState(Qt::WindowMaximized);
}

WindowPlacement MDIForm1::Placement() const {
  return {.left = Twips(x()),
          .top = Twips(y()),
          .width = Twips(width()),
          .height = Twips(height()),
          .state = isMinimized()   ? WindowPlacement::kMinimised
                   : isMaximized() ? WindowPlacement::kMaximised
                                   : WindowPlacement::kNormal};
}

void MDIForm1::FitMenu() {
  if (!menu_) return;
  menu_->Move(0, 0);
  if (!isMinimized()) menu_->SetSize(Twips(width()) - 300, Twips(height()) - 1000);
}

}  // namespace lumivar
