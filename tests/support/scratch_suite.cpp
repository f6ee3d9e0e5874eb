/*
 * Runs the real program inside the test process on a throwaway copy of a suite folder. The
 * constructor copies the model and replaces the desktop's functions with ones that only record or
 * answer. Start brings up the main window, and Stop takes down everything that Start made. Start,
 * UseSampleCatalogue and the destructor all begin with Stop, so it has to work when nothing is
 * running too.
 */
#include "support/scratch_suite.h"

#include <filesystem>

#include "app/menu_actions.h"
#include "core/parameters.h"
#include "core/startup.h"
#include "core/suite_folder.h"
#include "support/driver.h"
#include "support/folders.h"

namespace lumivar::test {

void UseOffscreenDisplay() {
  qputenv("QT_QPA_PLATFORM",
          "offscreen:configfile=" + kProjectFolder.toUtf8() + "/tests/support/offscreen.json");
}

ScratchSuite::ScratchSuite(const QString& model_root) {
  std::filesystem::copy(model_root.toStdString(), Root().toStdString(),
                        std::filesystem::copy_options::recursive);
  qputenv("XDG_CONFIG_HOME", folder_.filePath("config").toUtf8());
  // These functions hold the object's address, so they must not outlive it; the destructor puts
  // the real desktop back.
  TheDesktop() = {
      .program_folder = [this] { return Root() + "/bin"; },
      .start_program =
          [this](const QString& program, const QStringList& arguments) {
            started_programs << (QStringList{program} + arguments).join(' ');
            return programs_start;
          },
      .find_command = [](const QString& command) { return command; },
      .grab_screen = [](QScreen*) { return QImage(); },
      .end_program = [this] { ended = true; },
  };
}

ScratchSuite::~ScratchSuite() {
  Stop();
  TheDesktop() = real_desktop_;
}

Connection ScratchSuite::Connect(const char* database) const {
  const QString data_folder = Root() + kDataFolder;
  return Connection({data_folder + database, ReadDatabasePassword(data_folder)});
}

void ScratchSuite::SetLanguage(int language) const {
  const Connection resources = Connect(kResourceDatabase);
  Record parameter = resources.Get("pm_integer", parameters::kUiLanguage);
  parameter[1] = language;
  parameter.Update();
}

void ScratchSuite::UseSampleCatalogue() {
  // The databases must be closed before the file of one is replaced.
  Stop();
  const std::string data_folder = (Root() + kDataFolder).toStdString();
  std::filesystem::copy(data_folder + kSampleDatabase, data_folder + kMainDatabase,
                        std::filesystem::copy_options::overwrite_existing);
}

void ScratchSuite::Start() {
  Stop();
  StartUp();
  main_window_ = new MDIForm1(ProgramMenuActions());
  main_window_->show();
  Settle();
}

void ScratchSuite::Stop() {
  Form::UnloadAll();
  // A QPointer turns null when its window is deleted, so a second Stop deletes nothing.
  delete main_window_;
  CloseDatabases();
  Settle();
}

}  // namespace lumivar::test
