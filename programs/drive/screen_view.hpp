// What is on the screen, as the drive finds and reports it.
#pragma once

#include "game/field/box_field.hpp"
#include "programs/launch/running_game.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

/// The objects of one type below a group that are not hidden, bottom first.
template <class T>
std::vector<T*> visibleIn(const Group& group) {
    std::vector<T*> found;
    group.visit([&found](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node); match && node.isVisible)
            found.push_back(match);
        return node.isVisible;
    });
    return found;
}

/// Bottom first; one that has begun to close no longer counts.
std::vector<PopupFrame*> openPopups(const Platform& platform);

/// The buttons with that key, from the top of the screen down, in the topmost popup that has one, else
/// anywhere on the screen.
std::vector<UiButton*> findButtons(const Platform& platform, std::string_view key);

/// Null outside a game.
clsBoxField* fieldOnScreen(const Platform& platform);

/// What is wrong with the field, if anything: each box must be in exactly one cell, and know it.
std::optional<std::string> findFieldFault(const clsBoxField& field);

/// The answer to `state`. It takes the log of sounds.
Json describeState(RunningGame& game);

} // namespace zindle
