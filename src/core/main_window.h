#pragma once

#include <QMainWindow>
#include <QPointer>

#include "core/main_menu.h"
#include "core/window_placement.h"

namespace lumivar {

/// The main window. The menu and the catalogue screens are children of its client area. Closing it
/// destroys it, closes the databases and so ends the program.
class MDIForm1 : public QMainWindow {
 public:
  explicit MDIForm1(const MenuActions& actions);
  ~MDIForm1() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void RestoreWindowPlacement();
  WindowPlacement Placement() const;
  void FitMenu();

  QPointer<Form3> menu_;
};

}  // namespace lumivar
