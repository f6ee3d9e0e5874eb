/*
 * Shows the start-up picture while the program's state is set up, then gives way to the main
 * window. OnLoad does the start-up work before it enables the timer, so the first tick finds the
 * databases open and the language known. HandOver acts on that tick and either shows the main
 * window or reports the error and ends the program.
 */
#include "core/splash_screen.h"

#include <QScreen>

#include "core/main_window.h"
#include "core/startup.h"
#include "platform/system/desktop.h"

namespace lumivar {

Form4::Form4(MenuActions actions)
    : Form("Form4", "Lumivar", Kind::kOwnWindow), actions_(std::move(actions)) {
  setWindowFlags(Qt::SplashScreen);
  SetSize(9165, 5790);
  SetBackColor(0xFF0000);
  Background.Place(0, 0, 9165, 5790);
  Picture1.Place(480, 480, 8175, 4815);
  Picture1.SetBackColor(0xFFFFFF);
  Logo.Place(3368, 360, 1440, 1440);
  Version.Place(7440, 4440, 600, 300);
  Version.SetForeColor(0x008000);

  QFont large = font();
  large.setPixelSize(64);
  large.setBold(true);
  for (auto& [index, label] : Label1) {
    label.setFont(large);
    label.setAlignment(Qt::AlignCenter);
    label.setWordWrap(true);
  }
  Label1[kTitle].SetForeColor(0x800000);
  Label1[kTitle].Place(480, 1920, 7215, 2460);
  // The shadow repeats the title's text 50 twips further right and 30 lower.
  Label1[kShadow].SetForeColor(0xFFC0C0);
  Label1[kShadow].Place(480 + 50, 1920 + 30, 7215, 2460);
  ShowTitle("Διαχείριση Υλικών");

  Timer1.Tick += [this] { HandOver(); };
}

void Form4::OnLoad() {
  StartUp();
  // The Greek title from the constructor stays for language 1. The test must follow StartUp, which
  // reads the language.
  if (UiLanguage() > 1) ShowTitle("materials management");
  move(screen()->geometry().center() - rect().center());
  Timer1.SetEnabled(true);
}

void Form4::ShowTitle(const QString& title) {
  for (auto& [index, label] : Label1) label.SetCaption(title);
}

void Form4::HandOver() {
  // Stopped first, so that no further tick can hand over again, for instance while an error
  // message is open.
  Timer1.SetEnabled(false);
  try {
    auto main_window = std::make_unique<MDIForm1>(actions_);
    Unload();
    main_window.release()->show();  // it destroys itself when it is closed
  } catch (const Error& error) {
    Unload();
    ReportError(error);
    EndProgram();  // no window is left through which the user could
  }
}

}  // namespace lumivar
