// The table of modules by name: how the floors reach the scenes above them, and the drive any screen.
#pragma once

#include "platform/time/timers.hpp"

#include <map>
#include <stdexcept>
#include <string>

namespace zindle {

class Application;
class screen_level;

void defineScenes(Application& app);

/// Each entry enters, opens or shows its module with workable parameters.
using ModuleTable = std::map<std::string, Action, std::less<>>;

/// Thrown by an entry that cannot be opened just now. The message says what it needs.
struct ModuleRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

ModuleTable liveModules(Application& app);

/// The game on the screen. Throws ModuleRefused when there is none.
screen_level& currentLevel(Application& app);

} // namespace zindle
