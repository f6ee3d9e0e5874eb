/*
 * Starts the program unless another instance is running for the same program folder, then shows
 * the main form and runs the event loop.
 */
#include <QApplication>
#include <QIcon>
#include <cstdlib>

#include "app/menu_actions.h"
#include "core/splash_screen.h"
#include "platform/forms/pictures.h"
#include "platform/system/desktop.h"
#include "platform/system/single_instance.h"

int main(int argc, char** argv) {
  using namespace lumivar;

  QApplication application(argc, argv);
  const SingleInstance instance(ProgramFolder());
  if (instance.AnotherIsRunning()) return EXIT_SUCCESS;

  ApplyTheme();
  QApplication::setWindowIcon(NamedPicture("logo", 128));
  Guard([] { Load<Form4>(ProgramMenuActions()).Show(); });
  // Without the form there is no window whose closing could end the loop.
  return Loaded<Form4>() ? QApplication::exec() : EXIT_FAILURE;
}
