#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/menu_contents.h"
#include "support/driver.h"

// Every screen and edit frame of the program, and the way to it. The checks that go over all
// screens read this list, so a new screen joins them by one line in screen_list.cpp.

namespace lumivar::test {

/// One thing that the user does: a menu button, a click on the named control, or anything else.
struct Step {
  Step(MenuButton button) : run([button] { OpenFromMenu(button); }), menu_button(button) {}
  Step(const char* control) : run([control] { Click(control); }) {}
  template <std::invocable Action>
  Step(Action action) : run(std::move(action)) {}

  std::function<void()> run;
  std::optional<MenuButton> menu_button;
};

struct ListedScreen {
  enum Needs { kAnyCatalogue, kSample };

  QString name;  ///< also of its pictures
  QString from;  ///< the entry on which `enter` begins; empty for the menu
  std::vector<Step> enter;
  QString shows;  ///< the screen, frame or control that is in view afterwards
  /// Back to `from`. None where `enter` only changes what a screen shows.
  std::vector<Step> leave = {};
  Needs needs = kAnyCatalogue;  ///< of its own steps; see WorksOnEmptyCatalogue
};

/// An entry comes after the one that it is reached from.
const std::vector<ListedScreen>& ScreenList();
const ListedScreen& ScreenNamed(const QString& name);

/// The entries on the way from the menu, `screen` being the last.
std::vector<const ListedScreen*> PathTo(const ListedScreen& screen);
bool WorksOnEmptyCatalogue(const ListedScreen& screen);

/// From the menu, with no other screen open, to the screen; and all the way back. Both throw a
/// DriverError when a step does not lead where the list says.
void GoTo(const ListedScreen& screen);
void ReturnToMenuFrom(const ListedScreen& screen);

}  // namespace lumivar::test
