// The bottom bar: in classic the ways to the shop, the boards and the options; in blitz the time left.
#pragma once

#include "game/bars/game_bar.hpp"

namespace zindle {

class clsGameControl;

class clsGameControlBottom final : public GameBar {
public:
    clsGameControlBottom(GameServices& services, GameMode gameMode);

    Handle<clsGameControl> topBar;

    /// Puts out the glow with which the last game ended; it would wash over the new board.
    void startBlitz() const;
    /// Shows the time left, ever more urgently towards the end.
    void setTimeLine(int seconds, int total);
    void setPrgBar(double percent) const;

private:
    void defineControls();
    void arrangeButtons() const;
    void tapMarket() const;
    /// The tap of a leaderboard button; the round one starts the leaderboard service first.
    void tapLeaderboards(std::string_view event, bool startsService) const;
    void tapOptions() const;
    void tapSocial() const;

    Handle<Node> timeUpGlow_;
};

} // namespace zindle
