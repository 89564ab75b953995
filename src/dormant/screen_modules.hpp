// The dormant screens, popups and objects of the game and the menus, by their module names.
#pragma once

#include "app/modules.hpp"

namespace zindle {

/// Defines their scenes and child objects, adds their entries to the table and gives the game its tuning
/// panel.
void addDormantScreens(Application& app, ModuleTable& table);

} // namespace zindle
