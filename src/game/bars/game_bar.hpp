// What the two bars of the game scene have in common.
#pragma once

#include "core/game_mode.hpp"
#include "game/game_services.hpp"
#include "toolkit/layout/layout_group.hpp"

namespace zindle {

class clsBoxField;

class GameBar : public LayoutGroup {
public:
    Handle<clsBoxField> field;

protected:
    GameBar(GameServices& services, GameMode gameMode)
        : LayoutGroup(services.ui), game(services), mode(gameMode) {}

    /// Shows the mode's background, turned by `angle`, and takes the bar's size from it.
    void chooseBackground(double angle);
    /// The sound and the statistics event of a tap.
    void announce(std::string_view sound, std::string_view event) const;

    GameServices& game;
    const GameMode mode;
};

} // namespace zindle
