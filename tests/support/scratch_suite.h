#pragma once

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include "core/main_window.h"
#include "platform/system/desktop.h"

namespace lumivar::test {

/// Makes the process fit to show screens without a display. Call it before QApplication is made.
void UseOffscreenDisplay();

/// A suite folder of its own, copied from one that set-up made, with the user's settings and the
/// desktop replaced so that nothing outside is touched.
class ScratchSuite {
 public:
  explicit ScratchSuite(const QString& model_root);
  ~ScratchSuite();

  QString Root() const { return folder_.filePath("suite"); }
  /// A connection of its own to a database of the data folder, as another user would have.
  Connection Connect(const char* database) const;
  /// 1 Greek, 2 English; from the next start on.
  void SetLanguage(int language) const;
  /// Stops the program and puts a fresh copy of the sample in the place of the main database.
  void UseSampleCatalogue();

  /// Starts the program up and shows the main window, without the splash screen's pause.
  void Start();
  void Stop();
  MDIForm1& MainWindow() const { return *main_window_; }

  /// What the program asked of the desktop: each started program with its arguments.
  QStringList started_programs;
  bool programs_start = true;
  bool ended = false;

 private:
  QTemporaryDir folder_;
  Desktop real_desktop_ = TheDesktop();
  QPointer<MDIForm1> main_window_;
};

}  // namespace lumivar::test
