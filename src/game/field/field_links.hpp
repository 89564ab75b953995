// What the field reaches of the scene around it. Whatever is left empty is passed over.
#pragma once

#include "platform/display/node.hpp"
#include "platform/time/timers.hpp"
#include "toolkit/widgets/counter.hpp"

namespace zindle {

struct FieldLinks {
    Handle<CountingDisplay> scoreCounter;
    Handle<CountingDisplay> stepBackCounter;
    Handle<Node> stepBackButton;
    Handle<Node> socialButton;
    Action onGameOver;
};

} // namespace zindle
