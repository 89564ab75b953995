// Animations asked for by name, and the plug-ins that serve them.
#pragma once

#include "platform/display/node.hpp"
#include "platform/time/timers.hpp"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace zindle {

class clsAnime;

/// Stands for one run of steps, and is pending until that run is over.
using RunId = Timer;

struct AnimeRequest {
    std::string plugin;
    std::string action;
    Node* object = nullptr; ///< null: the dispatcher's `body`
    std::any param;         ///< the action's own record; anything else gives its defaults
};

struct AnimeResult {
    std::string_view error; ///< empty when the action ran
    RunId run;
};

using AnimeAction = std::function<RunId(Node* object, const std::any& param)>;
/// A plug-in's actions by name.
using AnimePlugin = std::map<std::string, AnimeAction, std::less<>>;
using AnimePluginMakers = std::map<std::string, std::function<AnimePlugin(clsAnime&)>, std::less<>>;

} // namespace zindle
