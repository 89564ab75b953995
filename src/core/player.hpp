// The music and sound player: `player.sound.play("tapSound")`, `player.music.stop("gamePlay")`.
#pragma once

#include "core/audio/music_group.hpp"
#include "core/audio/sound_group.hpp"
#include "platform/platform.hpp"

namespace zindle {

struct PlayerParams {
    Themes playList = zindle::playList();
    Millis loadingPace = 100ms; ///< between two files of the preloading
    bool heedsStopHow = true;   ///< false: every stop goes by the interrupt mode
};

struct LoadingScreen {
    std::function<void(double percent)> setBar;
    Action gotoNextScreen;
};

class clsPlayer {
public:
    explicit clsPlayer(Platform& platform, PlayerParams params = {});

    /// Registers the theme's lists and files. Nothing is loaded yet.
    void setTheme(std::string_view name);
    /// Loads the theme's files, one a step. The screen hears of it for as long as `owner` lasts.
    void loading(const Owner& owner, LoadingScreen screen);
    // Accepted, and without effect.
    void push() {}
    void pop() {}

private:
    void loadStep(std::size_t loadingCount);

    Timers& timers_;
    PlayerParams params_;
    SoundBank bank_;
    Lease screenLease_;
    LoadingScreen screen_;
    Timer nextStep_;
    Scope work_;

public: // after the bank, on which they are built
    MusicGroup music;
    SoundGroup sound;
};

} // namespace zindle
