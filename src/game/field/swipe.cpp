/*
 * Remembers the cell where each finger was first seen, and pairs it with the cell where the touch
 * ends.
 */
#include "game/field/swipe.hpp"

namespace zindle {

std::optional<FingerWay> SwipeInput::touch(const Touch& touch) {
    field_.takeFocus(touch.id);
    if (trail_)
        trail_->follow(touch);

    const Cell cell = cellAt(field_.fromScreen(touch.at));
    if (touch.phase == TouchPhase::began) {
        startCells_.insert_or_assign(touch.id, cell);
        setka_.setPressed(true);
    } else if (touch.phase == TouchPhase::moved) {
        startCells_.try_emplace(touch.id, cell); // it may have been dragged onto the field
    } else {
        setka_.setPressed(false);
        // Any phase but began and moved ends the touch. Extracting the start also forgets it, so a
        // later touch with the same id starts afresh.
        if (const auto start = startCells_.extract(touch.id))
            return FingerWay{start.mapped(), cell};
    }
    return std::nullopt;
}

} // namespace zindle
