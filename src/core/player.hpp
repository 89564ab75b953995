// The music and sound player: `player.sound.play("tapSound")`, `player.music.stop("gamePlay")`.
#pragma once

#include "core/audio/play_list.hpp"
#include "platform/platform.hpp"

namespace zindle {

enum class StopHow {
    byMode,  ///< as the interrupt mode says: in the wait mode the file plays to its end
    breakNow ///< at once, in the wait mode too
};

enum class VolumeScope {
    next, ///< heard from the next file on
    all   ///< heard at once
};

class SoundGroup {
public:
    void play(std::string_view name);
    void setVolume(double volume, VolumeScope scope = VolumeScope::next);
    [[nodiscard]] double getVolume() const;
};

class MusicGroup {
public:
    void play(std::string_view name);
    void stop(std::string_view name, StopHow how = StopHow::byMode);
    void setVolume(double volume, VolumeScope scope = VolumeScope::next);
    [[nodiscard]] double getVolume() const;
};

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

    MusicGroup music;
    SoundGroup sound;
};

} // namespace zindle
