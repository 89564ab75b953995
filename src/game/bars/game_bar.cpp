/*
 * Gives a bar the background of its mode, which also fixes the bar's bounds, and reports taps to
 * the sound player and the statistics.
 */
#include "game/bars/game_bar.hpp"

#include "core/player.hpp"
#include "core/stats.hpp"

namespace zindle {

void GameBar::chooseBackground(double angle) {
    const std::string classic =
        image("game_control_large_bg") ? "game_control_large_bg" : "game_control_normal_bg";
    const std::string blitz = classic + "_blitz";
    show(mode == GameMode::blitz ? classic : blitz, false);
    // The bounds are taken before the turn. They stay as they were when the layout has no such
    // image.
    if (Image* background = image(mode == GameMode::blitz ? blitz : classic)) {
        fixedBounds = Rect::around(background->position(), background->scaledSize());
        background->rotation = angle;
    }
}

void GameBar::announce(std::string_view sound, std::string_view event) const {
    game.core.player.sound.play(sound);
    game.core.stats.logEvent(event);
}

} // namespace zindle
