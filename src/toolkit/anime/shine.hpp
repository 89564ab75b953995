// The "Shine" plug-in: a glow that swells on an object and fades away.
#pragma once

#include "toolkit/anime/plugin_base.hpp"

namespace zindle {

/// Where the glow lies in the object's parent. `back` brings the object to the top, with the glow below it.
enum class ShineOrder { bottom, back, front };

struct Shine {
    Millis time = 300ms;
    Millis delay = 0ms;
    double alpha = 1; ///< at the peak
    double scale = 2; ///< the size at the peak, in the object's sizes times `mapScale`
    ShineOrder order = ShineOrder::bottom;
};

class clsAnimePluginShine : public clsAnimePluginBase {
public:
    using clsAnimePluginBase::clsAnimePluginBase;

    void shine(Animated object, const Shine& param = {}) const;

    [[nodiscard]] AnimePlugin actions() const;
};

} // namespace zindle
