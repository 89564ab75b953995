// One started game, with the platform beneath it and the local stand-ins for the outside services.
#pragma once

#include "app/application.hpp"
#include "programs/launch/options.hpp"
#include "standin/standins.hpp"

namespace zindle {

struct RunningGame {
    explicit RunningGame(const Options& options)
        : platform(options.platform), standins(platform, options.account),
          app(platform, options.account, {standins.socialNetwork, standins.leaderboards}) {
        platform.life(LifeEvent::start);
    }

    Platform platform;
    Standins standins;
    Application app;
};

} // namespace zindle
