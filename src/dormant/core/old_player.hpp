// The older music and sound player: it preloads faster, and no stop can break into a file in the wait mode.
#pragma once

#include "core/player.hpp"

namespace zindle {

struct LobbyLoadingScreen {
    std::function<void(double percent)> setBar;
    Action gotoLobbyScreen;
};

class zOld_clsPlayer : public clsPlayer {
public:
    explicit zOld_clsPlayer(Platform& platform, Themes themes = playList())
        : clsPlayer(platform, {.playList = std::move(themes), .loadingPace = 80ms, .heedsStopHow = false}) {}

    void loading(const Owner& owner, LobbyLoadingScreen screen) {
        clsPlayer::loading(owner, {std::move(screen.setBar), std::move(screen.gotoLobbyScreen)});
    }
};

} // namespace zindle
