/*
 * Brings the core to its state after start-up, and can preload the sounds by running frames until
 * the loader reports its end.
 */
#include "support/test_core.hpp"

namespace zindle {

TestCore::TestCore(PlatformSetup setup, AccountSettings account)
    : TestPlatform(std::move(setup)), config(platform, std::move(account)) {
    // Loading comes first, as the volumes below are read from userData.
    saves.load();
    player.setTheme("zkk");
    player.music.setVolume(userData.musicVolume);
    player.sound.setVolume(userData.soundVolume);
}

void TestCore::loadSounds() {
    const Scope screen;
    bool isLoaded = false;
    player.loading(screen, {.gotoNextScreen = [&] { isLoaded = true; }});
    while (!isLoaded)
        wait(frameTime);
}

} // namespace zindle
