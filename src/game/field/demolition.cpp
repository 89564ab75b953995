/*
 * Clears boxes, and lets a bonus box strike further cells, which may hold bonus boxes themselves.
 * `destroy` marks a box and then either shrinks it or sets it off; delayed blows come back to
 * `destroy` through `hitLater`. All blows of one move share a counter that each pending blow
 * raises and `finish` lowers, and its fall to zero reports the chain's end.
 */
#include "game/field/demolition.hpp"

#include "core/player.hpp"
#include "game/rules/bonus.hpp"
#include "platform/platform.hpp"

#include <utility>

namespace zindle {
namespace {

constexpr auto blastStagger = 100ms;
constexpr auto strikeTime = 2000ms;

} // namespace

void Demolition::finish(const Chain& chain) {
    // The count starts at 1 for the move itself: with three blows pending it is 4, and the fourth
    // `finish` reports the end.
    if (--chain->burning == 0)
        listener_.onChainEnd();
}

bool Demolition::destroy(Cell cell, const Chain& chain) {
    clsBox* const box = boxes_.at(cell);
    // Marking comes before any effect, so two lasers that target each other cannot recurse
    // forever: the second call finds the mark and returns false.
    if (!box || std::exchange(box->isDestroy, true))
        return false;
    if (box->subType)
        listener_.onPoints(setOff(*box, chain) * pointsPerTarget(*box->subType));
    else
        shrink(*box);
    return true;
}

void Demolition::hitLater(Cell target, Millis delay, const Chain& chain, Action before) {
    // Counted when scheduled, not when it lands, or the chain could end during the delay.
    ++chain->burning;
    game_.ui.platform.timers.after(boxes_.work(), delay, [this, target, chain, before = std::move(before)] {
        if (before)
            before();
        // Must precede `finish`: a bonus box hit here adds its own blows while this one still
        // holds the chain open.
        destroy(target, chain);
        finish(chain);
    });
}

void Demolition::shrink(clsBox& box) {
    box.shrink([this, &box] {
        // Taken out first, so the listener hears of a cell that is already empty.
        boxes_.takeOut(box);
        listener_.onCellEmptied();
    });
}

int Demolition::setOff(clsBox& box, const Chain& chain) {
    const auto targets = bonusTargets(boxes_.board(), box.cell());
    if (box.subType == Bonus::bomba)
        return blast(box, targets, chain);
    return box.subType == Bonus::laser ? beam(box, targets, chain) : strike(box, targets, chain);
}

int Demolition::blast(clsBox& box, const std::vector<Cell>& targets, const Chain& chain) {
    shrink(box);
    box.explode();
    game_.core.player.sound.play("boomSound");
    int turn = 0;
    // The pre-increment delays even the first target: 100 ms, then 200 ms, then 300 ms.
    for (const Cell target : targets)
        hitLater(target, blastStagger * ++turn, chain);
    return turn;
}

int Demolition::beam(clsBox& box, const std::vector<Cell>& targets, const Chain& chain) {
    box.fireBeams([this, &box] { shrink(box); });
    game_.core.player.sound.play("laserSound");
    int hits = 0;
    for (const Cell target : targets)
        hits += destroy(target, chain) ? 1 : 0;
    return hits;
}

int Demolition::strike(clsBox& box, const std::vector<Cell>& targets, const Chain& chain) {
    game_.core.player.sound.play("thunderSound");
    box.darkenField(strikeTime, [this, &box] { shrink(box); });
    for (const Cell target : targets) {
        const clsBox& victim = *boxes_.at(target);
        if (victim.isDestroy)
            continue;
        lightning_->newLightning(box.screenCentre(), victim.screenCentre());
        lightning_->currentState = GameStates::lightning;
        hitLater(target, strikeTime, chain, [this] { lightning_->oneCycleDone = true; });
    }
    return static_cast<int>(targets.size());
}

} // namespace zindle
