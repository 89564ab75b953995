// The words that float up from a clearing: its points and its praise. They remove themselves.
#pragma once

#include "platform/display/node.hpp"
#include "platform/time/clock.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

struct FloatingText {
    std::string text;
    Point at;
    Point fieldScale; ///< across and down
};

void showFlyText(Ui& ui, Group& parent, const FloatingText& words);
/// `timeQuant` multiplies every duration.
void showPraiseText(Ui& ui, Group& parent, const FloatingText& words, double timeQuant);

} // namespace zindle
