// The two social services of a run, bundled for the screens that lead to them.
#pragma once

#include "social/facebook.hpp"
#include "social/game_network.hpp"

namespace zindle {

struct Social {
    clsFacebook& facebook;
    clsGameNetwork& gameNetwork;
};

} // namespace zindle
