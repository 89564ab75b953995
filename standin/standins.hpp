// All the local stand-ins for the outside services, ready for a program to hand to the game.
#pragma once

#include "standin/local_leaderboards.hpp"
#include "standin/local_social_network.hpp"
#include "standin/maker_server.hpp"

namespace zindle {

/// Must last for as long as the platform runs frames.
class Standins {
public:
    Standins(Platform& platform, const AccountSettings& account)
        : server(account.cryptKey), socialNetwork(platform, account.graphUrl),
          leaderboards(platform, account) {
        // At the development address alone: any other `pingUrl` names a real server.
        serveInProcess(server, platform.http, AccountSettings().pingUrl);
    }

    MakerServer server;
    LocalSocialNetwork socialNetwork;
    LocalLeaderboards leaderboards;
};

} // namespace zindle
