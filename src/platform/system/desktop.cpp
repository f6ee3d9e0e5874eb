#include "platform/system/desktop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "platform/system/files.h"

namespace lumivar {
namespace {

void StartFirstInstalled(const QStringList& commands, const QString& argument) {
  for (const QString& command : commands) {
    const QString program = TheDesktop().find_command(command);
    if (!program.isEmpty() && StartProgram(program, {argument})) return;
  }
}

QImage GrabRealScreen(QScreen* screen) {
  // Wayland shows no program the others' windows. Through its X server the grab even seems to
  // work, and gives a black picture.
  if (!screen || qgetenv("XDG_SESSION_TYPE") == "wayland") return {};
  return screen->grabWindow().toImage();
}

}  // namespace

Desktop& TheDesktop() {
  static Desktop desktop = {
      .program_folder = QCoreApplication::applicationDirPath,
      .start_program =
          [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
          },
      .find_command =
          [](const QString& command) { return QStandardPaths::findExecutable(command); },
      .grab_screen = GrabRealScreen,
      .end_program = [] { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); },
  };
  return desktop;
}

QString ProgramFolder() { return TheDesktop().program_folder(); }

bool StartProgram(const QString& program, const QStringList& arguments) {
  return TheDesktop().start_program(ResolvePath(program), arguments);
}

void OpenAddress(const QString& address) {
  if (!address.startsWith('-')) StartFirstInstalled({"xdg-open"}, address);  // not an option
}

void PlaySoundFile(const QString& file) {
  if (!FileExists(file)) return;
  StartFirstInstalled({"pw-play", "paplay", "aplay"},
                      QFileInfo(ResolvePath(file)).absoluteFilePath());
}

QImage GrabScreen(QScreen* screen) { return TheDesktop().grab_screen(screen); }

void EndProgram() { TheDesktop().end_program(); }

}  // namespace lumivar
