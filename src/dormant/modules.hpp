// The way in to the modules that no screen reaches. Only the drive and the tests take it.
#pragma once

#include "app/application.hpp"
#include "app/modules.hpp"

namespace zindle {

/// Defines the dormant scenes, child objects and animation plug-ins, and adds their entries to the table.
void addDormantModules(Application& app, ModuleTable& table);

/// Puts an object on top of the current scene, with which it goes. Throws ModuleRefused when there is none.
Node& showInScene(Application& app, std::unique_ptr<Node> object);
/// The same, with the middle of what the object shows in the middle of the screen.
Node& showCentred(Application& app, std::unique_ptr<Node> object);

/// Removes an object that lies elsewhere when `subject` goes.
void removeWith(Group& subject, Node& object);

} // namespace zindle
