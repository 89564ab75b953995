// What the player sees and hears of a clearing move: stars, points, praise, a chime and perhaps a prize.
#pragma once

#include "core/game_mode.hpp"
#include "game/effects/floating_text.hpp"
#include "game/field/field_links.hpp"
#include "game/game_services.hpp"
#include "game/rules/clearing.hpp"

namespace zindle {

/// Lies above the bars; its coordinates are the screen's.
class Celebration final : public Group {
public:
    Celebration(GameServices& game, GameMode mode, const Node& field)
        : game_(game), mode_(mode), field_(field) {}

    void showGroup(const ClearedGroup& group);
    void showPraise(const Clearing& clearing);
    void playChime(const Clearing& clearing);
    /// By chance, and only while the prize drop is on.
    void dropPrize(const Clearing& clearing, const Handle<CountingDisplay>& stepBackCounter);

private:
    void addPrize(Point columnAndRow, const Handle<CountingDisplay>& stepBackCounter);
    [[nodiscard]] Point fieldScale() const { return {field_->xScale, field_->yScale}; }
    [[nodiscard]] Point placeOver(Point columnAndRow) const;

    GameServices& game_;
    GameMode mode_;
    Handle<const Node> field_;
};

} // namespace zindle
