// The animation plug-ins that no request of the game names, and the older plug-in base.
#pragma once

#include "toolkit/anime/plugin_base.hpp"

namespace zindle {

/// "Physics" and "Divide".
AnimePluginMakers dormantAnimePlugins();

class clsAnimePluginPhysics : public clsAnimePluginBase {
public:
    using clsAnimePluginBase::clsAnimePluginBase;

    /// For as long as it lasts, the object drifts with the gyroscope and is drawn back to where it is now.
    void gyroLayers(Animated object) const;

    [[nodiscard]] AnimePlugin actions() const;
};

/// Its one action, "__run", only writes a line to the console.
AnimePlugin clsAnimePluginDivide(const Console& console);

struct OldAnimeStep {
    AnimeStep step;
    /// The easing by name, in place of the motion's. Absent is linear. Under a name that is not known, and
    /// "none" is not, only the alpha changes; under "inOutQuad" the scales do not.
    std::optional<std::string> transition;
};

class clsAnimePluginBase_old : private clsAnimePluginBase {
public:
    using clsAnimePluginBase::clsAnimePluginBase;

    RunId execute(Animated object, const std::vector<OldAnimeStep>& steps) const;
};

} // namespace zindle
