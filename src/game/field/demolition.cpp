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

bool Demolition::destroy(Cell cell) {
    clsBox* const box = boxes_.at(cell);
    if (!box || std::exchange(box->isDestroy, true))
        return false;
    if (box->subType)
        listener_.onPoints(setOff(*box) * pointsPerTarget(*box->subType));
    else
        shrink(*box);
    return true;
}

void Demolition::shrink(clsBox& box) {
    box.shrink([this, &box] {
        boxes_.takeOut(box);
        listener_.onCellEmptied();
    });
}

int Demolition::setOff(clsBox& box) {
    const auto targets = bonusTargets(boxes_.board(), box.cell());
    if (box.subType == Bonus::bomba)
        return blast(box, targets);
    return box.subType == Bonus::laser ? beam(box, targets) : strike(box, targets);
}

int Demolition::blast(clsBox& box, const std::vector<Cell>& targets) {
    shrink(box);
    box.explode();
    game_.core.player.sound.play("boomSound");
    int turn = 0;
    for (const Cell target : targets)
        game_.ui.platform.timers.after(boxes_.work(), blastStagger * ++turn,
                                       [this, target] { destroy(target); });
    return turn;
}

int Demolition::beam(clsBox& box, const std::vector<Cell>& targets) {
    box.fireBeams([this, &box] { shrink(box); });
    game_.core.player.sound.play("laserSound");
    int hits = 0;
    for (const Cell target : targets)
        hits += destroy(target) ? 1 : 0;
    return hits;
}

int Demolition::strike(clsBox& box, const std::vector<Cell>& targets) {
    game_.core.player.sound.play("thunderSound");
    box.darkenField(strikeTime, [this, &box] { shrink(box); });
    for (const Cell target : targets) {
        const clsBox& victim = *boxes_.at(target);
        if (victim.isDestroy)
            continue;
        lightning_->newLightning(box.screenCentre(), victim.screenCentre());
        lightning_->currentState = GameStates::lightning;
        game_.ui.platform.timers.after(boxes_.work(), strikeTime, [this, target] {
            lightning_->oneCycleDone = true;
            destroy(target);
        });
    }
    return static_cast<int>(targets.size());
}

} // namespace zindle
