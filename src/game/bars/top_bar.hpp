// The top bar: the menu or pause button, the score, and the step back with its charges.
#pragma once

#include "game/bars/counters.hpp"
#include "game/bars/game_bar.hpp"

namespace zindle {

class clsGameControl final : public GameBar {
public:
    clsGameControl(GameServices& services, GameMode gameMode);

    /// What the menu button does in blitz.
    Action onPause;

    [[nodiscard]] clsGameControlGameScore& scoreCounter() const;
    [[nodiscard]] clsGameControlStepBack& stepBackCounter() const;

    /// Spends a charge on a step back, or opens the shop when there is none left.
    void stepBack();
    void addStepBack(int count);
    void openShop();
    void startBlitz();
    void gotoOptionScreen() const;

private:
    void defineControls();
    void tapMenu();
    void tapStepBack();
    void tapTuning() const;
};

/// The makers of the bar's two counters.
ObjectMakers counterModules(GameServices& game);

} // namespace zindle
