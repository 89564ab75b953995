// What every widget, layout and popup needs of the running game.
#pragma once

#include "platform/platform.hpp"
#include "toolkit/anime/anime_request.hpp"
#include "toolkit/layout/layout_child.hpp"

namespace zindle {

class Config;
class GlyphText;

struct Ui {
    Platform& platform;
    Config& config;
    GlyphText& glyphText;
    /// The child objects that any layout may name.
    const ObjectMakers& modules;
    /// Animation plug-ins besides "Jump" and "Shine".
    AnimePluginMakers animePlugins;
};

} // namespace zindle
