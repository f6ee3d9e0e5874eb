#pragma once

#include <functional>
#include <map>

#include "controls/halvet_button.h"
#include "core/menu_contents.h"
#include "core/screen.h"

namespace lumivar {

class Form3;

/// What each menu button does: as a rule, `menu.Open<Screen>()` and a preset. A button without an
/// action is disabled.
using MenuActions = std::map<MenuButton, std::function<void(Form3& menu)>>;

/// The main menu: seven groups of buttons, of which one is open at a time.
class Form3 : public Form {
 public:
  static constexpr Colour32 kBackground = 0xC0C0C0;

  explicit Form3(const MenuActions& actions);

  /// The translated name of a `ConstructionType`, 1 to 24.
  QString ConstructionTypeName(int type) const { return Option1.at(type - 1); }

 private:
  void AddGroup(int index, const MenuGroup& group, const MenuActions& actions);
  void SetUpBottomRow();
  void OnLoad() override;
  void OpenGroup(int opened);
  void LeaveFor(const QString& sibling, bool report_failure);
  XPButton& Button(MenuButton button) const { return Command1[static_cast<int>(button)]; }

  ImageBox& Image1 = Add<ImageBox>("Image1", "menu/network", 32);  // a network database is open
  Panel& Shape1 = Add<Panel>("Shape1");                            // behind the groups
  Panel& Shape2 = Add<Panel>("Shape2");                            // behind the bottom row
  ControlArray<HalvetButton> HalvetButton1{"HalvetButton1"};       // each group's header
  ControlArray<Panel> Frame1{"Frame1"};                            // each group's buttons
  ControlArray<XPButton> Command1{"Command1"};                     // by MenuButton
  XPButton& Command4 = Add<XPButton>("Command4", "~Kataskeves", "menu/constructions", 32);
  XPButton& Command5 = Add<XPButton>("Command5", "~Rythmisies", "menu/settings", 32);
  XPButton& Command2 = Add<XPButton>("Command2", "~Exodos", "menu/exit", 32);
  XPButton& Command8 = Add<XPButton>("Command8", "~Epistrofi", icons::kReturn, 32);
  QStringList Option1;  // the construction types' names; never shown
};

}  // namespace lumivar
