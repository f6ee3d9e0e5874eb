#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QScreen;

// What the program asks of the desktop around it.

namespace lumivar {

/// The folder of the running program.
QString ProgramFolder();

/// Starts another program and does not wait for it. False when it cannot be started.
bool StartProgram(const QString& program, const QStringList& arguments = {});

/// Hands a web or mail address to the desktop's opener, a sound file to its player. Where there is
/// none, nothing happens.
void OpenAddress(const QString& address);
void PlaySoundFile(const QString& file);

/// A picture of the whole screen; a null one where the desktop allows none.
QImage GrabScreen(QScreen* screen);

/// Ends the program when the running handler returns, without asking any window.
void EndProgram();

/// The calls above go through these, so that a test can put its own in their place.
struct Desktop {
  std::function<QString()> program_folder;
  std::function<bool(const QString& program, const QStringList& arguments)> start_program;
  /// The full path of a command, or an empty text.
  std::function<QString(const QString& command)> find_command;
  std::function<QImage(QScreen* screen)> grab_screen;
  std::function<void()> end_program;
};
Desktop& TheDesktop();

}  // namespace lumivar
