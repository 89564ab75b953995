/*
 * Stores the board and its move under a key for each step, and replays an undone step in reverse.
 * The step number is a reference into the classic game's settings, so `save` advances the game's
 * own count.
 */
#include "game/field/step_records.hpp"

#include "core/config.hpp"
#include "core/user_data.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr auto slideBackTime = 1.5 * timeOfMove;
constexpr double returnedGlow = 3;
constexpr double slidBackGlow = 4;

} // namespace

StepRecords::StepRecords(Core& core, BoxGrid& boxes)
    : config_(core.config), step_(core.userData.gameSetting.normal.step), boxes_(boxes) {}

void StepRecords::save(const Move& move) {
    // At `lastStep` the number stays put, and each further save overwrites that record.
    step_ = std::min(step_ + 1, lastStep);
    store(move);
}

void StepRecords::saveAgain() {
    // Storing replaces the whole record, so the old move is read first; without a record an empty
    // move is stored.
    const auto present = load(step_);
    store(present ? present->move : Move{});
}

void StepRecords::store(const Move& move) {
    config_.saveStep(stepKey(step_), toJson(StepRecord{boxes_.board(), move}));
}

std::optional<StepRecord> StepRecords::load(int step) const {
    const JsonValue stored = config_.loadStep(stepKey(step));
    return stored ? std::optional(readStepRecord(*stored, boxes_.extent())) : std::nullopt;
}

void StepRecords::showUndone(int undoneStep) const {
    const JsonValue stored = config_.loadStep(stepKey(undoneStep));
    if (!stored)
        return;
    for (const Cell cell : readEmptyCells(*stored, boxes_.extent()))
        if (clsBox* box = boxes_.at(cell))
            box->glow(returnedGlow);

    const Move undone = readStepRecord(*stored, boxes_.extent()).move;
    for (const Cell cell : undone.box) {
        // The record names the cells where boxes arrived. With delta {1, 0}, the box recorded at
        // {3, 2} is now back in {2, 2}: it is put at {3, 2} and slides home in 270 ms.
        if (clsBox* box = boxes_.at(cell - undone.delta)) {
            box->setPosition(cellCentre(cell));
            box->slideTo(box->cell(), slideBackTime);
            box->glow(slidBackGlow);
        }
    }
}

} // namespace zindle
