// Follows the ways of the list of screens.

#include <ranges>

#include "support/screen_list.h"

namespace lumivar::test {
namespace {

void Run(const std::vector<Step>& steps) {
  for (const Step& step : steps) step.run();
  Settle();
}

bool IsInFront(const QString& name) {
  const Form& front = FrontScreen();
  const QString screen = front.objectName();
  // Either the front form itself or a control in it that is shown; a hidden control does not
  // count.
  return name == screen || (front.findChild<QWidget*>(name) && IsShown(screen + '/' + name));
}

}  // namespace

const ListedScreen& ScreenNamed(const QString& name) {
  const auto screen = std::ranges::find(ScreenList(), name, &ListedScreen::name);
  if (screen == ScreenList().end()) throw DriverError("the list of screens has no " + name);
  return *screen;
}

std::vector<const ListedScreen*> PathTo(const ListedScreen& screen) {
  std::vector<const ListedScreen*> path;
  // The recursion ends at an entry whose `from` is empty. Where C is reached from B and B from the
  // menu, C gives B, C; entries that name each other in a ring would never end.
  if (!screen.from.isEmpty()) path = PathTo(ScreenNamed(screen.from));
  path.push_back(&screen);
  return path;
}

bool WorksOnEmptyCatalogue(const ListedScreen& screen) {
  // One entry on the way that needs the sample rules the screen out, even when its own steps do
  // not.
  return std::ranges::count(PathTo(screen), ListedScreen::kSample, &ListedScreen::needs) == 0;
}

void GoTo(const ListedScreen& screen) {
  for (const ListedScreen* stage : PathTo(screen)) {
    Run(stage->enter);
    if (!IsInFront(stage->shows)) throw DriverError(stage->name + " does not show " + stage->shows);
  }
}

void ReturnToMenuFrom(const ListedScreen& screen) {
  const std::vector<const ListedScreen*> path = PathTo(screen);
  for (const ListedScreen* stage : path | std::views::reverse) {
    // With nothing to go back from, its `shows` may rightly still be in front, so it is not
    // checked.
    if (stage->leave.empty()) continue;
    Run(stage->leave);
    if (IsInFront(stage->shows)) throw DriverError(stage->name + " is not left");
  }
  // A form still visible behind the menu would pass the last check, which looks at the front
  // screen alone.
  for (const Form* form : Form::LoadedForms()) {
    if (form->isVisible() && form->objectName() != "Form3") {
      throw DriverError(screen.name + " leaves " + form->objectName() + " open");
    }
  }
  if (!IsInFront("Form3")) throw DriverError(screen.name + " does not return to the menu");
}

}  // namespace lumivar::test
