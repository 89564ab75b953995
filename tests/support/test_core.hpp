// A test platform with the application core on top, as the start-up leaves it, except that the server link
// does not run yet.
#pragma once

#include "core/core.hpp"
#include "support/test_platform.hpp"

namespace zindle {

class TestCore : public TestPlatform {
public:
    explicit TestCore(PlatformSetup setup = {}, AccountSettings account = {});

    /// Runs the preloading to its end. Sounds also play without it: they are then loaded on first use.
    void loadSounds();

    Config config;
    UserData userData;
    SaveFiles saves{platform, config, userData};
    clsConnect connect{platform, config, userData.connectOutBuffer};
    clsStats stats{config, userData, connect};
    clsPlayer player{platform};
    Core core{config, userData, saves, connect, stats, player};
};

} // namespace zindle
