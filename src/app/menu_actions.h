#pragma once

#include "core/main_menu.h"

namespace lumivar {

/// Which screen each button of the main menu opens, and with what preset.
MenuActions ProgramMenuActions();

}  // namespace lumivar
