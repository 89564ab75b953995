// A test platform with the application core on top, as the start-up leaves it, but for two things:
// the server link does not run yet and no sound is loaded.
#pragma once

#include "core/core.hpp"
#include "support/test_platform.hpp"

namespace zindle {

class TestCore : public TestPlatform {
public:
    explicit TestCore(PlatformSetup setup = {}, AccountSettings account = {});

    /// Loads the theme's files, which takes the game time of the loading scene's bar.
    void loadSounds();

    Config config;
    UserData userData;
    SaveFiles saves{platform, config, userData};
    clsConnect connect{platform, config};
    clsStats stats{config, userData, connect};
    clsPlayer player{platform};
    Core core{config, userData, saves, connect, stats, player};
};

} // namespace zindle
