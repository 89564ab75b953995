/*
 * Acts out a clearing above the field, working from the plan of the move and not from the boxes.
 * Places are converted from the field to the screen, and texts follow after short delays, so
 * whatever they need is worked out beforehand and captured by value.
 */
#include "game/field/celebration.hpp"

#include "core/config.hpp"
#include "core/player.hpp"
#include "core/user_data.hpp"
#include "game/effects/stars.hpp"
#include "game/field/metrics.hpp"
#include "menus/shop/prize_drop.hpp"
#include "platform/platform.hpp"

namespace zindle {
namespace {

constexpr auto pointsDelay = 140ms;
constexpr auto praiseDelay = 252ms;
constexpr int chimes = 7;
constexpr double prizeScale = 1.5;

constexpr double showTextTimeQuant(GameMode mode) {
    return mode == GameMode::blitz ? 0.4 : 1;
}

} // namespace

// Columns and rows count from 1. Column 3 gives 2.5 pitches, the middle of the third column; row 2
// also gives 2.5, one more than its own middle at 1.5.
Point Celebration::placeOver(Point columnAndRow) const {
    // One row further down than the cell's own place in the field stands in for the top bar's height.
    return {(columnAndRow.x - 0.5) * cellPitch * field_->xScale,
            (columnAndRow.y + 0.5) * cellPitch * field_->yScale};
}

void Celebration::showGroup(const ClearedGroup& group) {
    for (const Cell cell : group.cells)
        burstStars(game_.ui, *this, field_->toScreen()(cellCentre(cell)));

    const FloatingText points{"+" + game_.ui.config.scoreText(group.pointsSoFar),
                              placeOver(centreOf(group.cells)), fieldScale()};
    game_.ui.platform.timers.after(*this, pointsDelay,
                                   [this, points] { showFlyText(game_.ui, *this, points); });
}

void Celebration::showPraise(const Clearing& clearing) {
    const auto keys = praiseFor(clearing);
    if (keys.empty())
        return;
    Platform& platform = game_.ui.platform;
    const FloatingText praise{fmt::format("{}!", game_.ui.config.txt.get(platform.random.pick(keys))),
                              platform.stage.size().centre(), fieldScale()};
    platform.timers.after(*this, praiseDelay, [this, praise] {
        showPraiseText(game_.ui, *this, praise, showTextTimeQuant(mode_));
    });
}

void Celebration::playChime(const Clearing& clearing) {
    if (!clearing.hasBomb) // its blast is sound enough
        game_.core.player.sound.play(fmt::format("boxHide{}", game_.ui.platform.random.between(1, chimes)));
}

// The chance grows with the boxes cleared: with pPrize at 10, six boxes give 10 * 6 / 4 = 15
// percent. The clearing must have at least one group, as the prize appears over the first.
void Celebration::dropPrize(const Clearing& clearing, const Handle<CountingDisplay>& stepBackCounter) {
    if (!game_.prizeOn || mode_ != GameMode::normal)
        return;
    const double percent = game_.core.userData.pPrize * clearing.count / 4;
    if (game_.ui.platform.random.fraction() * 100 < percent)
        addPrize(centreOf(clearing.groups.front().cells), stepBackCounter);
}

void Celebration::addPrize(Point columnAndRow, const Handle<CountingDisplay>& stepBackCounter) {
    PrizeDrop* const prize = getSurprise(game_.ui, game_.core, *this, [stepBackCounter](int count) {
        // The counter may be gone by the time the prize reports its count.
        if (stepBackCounter)
            stepBackCounter->setInstant(count);
    });
    if (!prize)
        return;
    prize->setPosition(placeOver(columnAndRow));
    prize->xScale = prizeScale * field_->xScale;
    prize->yScale = prizeScale * field_->yScale;
    const MacJump hop{.height = 70 / game_.ui.config.mapScale, .time = 400ms};
    // Three hops of 400 ms, a second apart. The prize owns the timers, so none fires on it after
    // it has gone.
    for (const auto delay : {1000ms, 2000ms, 3000ms})
        game_.ui.platform.timers.after(*prize, delay,
                                       [prize, hop] { prize->anime.jump().macJump(prize, hop); });
}

} // namespace zindle
