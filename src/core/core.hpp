// The application core as the screens see it: references to objects that live for the whole run.
#pragma once

#include "core/config.hpp"
#include "core/connect.hpp"
#include "core/player.hpp"
#include "core/save_files.hpp"
#include "core/stats.hpp"
#include "core/user_data.hpp"

namespace zindle {

struct Core {
    Config& config;
    UserData& userData;
    SaveFiles& saves;
    clsConnect& connect;
    clsStats& stats;
    clsPlayer& player;
};

} // namespace zindle
