// The link to the maker's server: a cycle of requests that carry acknowledged messages both ways.
#pragma once

#include "core/config.hpp"
#include "core/link/connect_listener.hpp"

namespace zindle {

class clsConnect {
public:
    clsConnect(Platform& platform, const Config& config);

    /// The registration ends with its owner. An owner that registers again replaces its listener.
    void addListner(const Owner& owner, std::string name, ConnectListener listener = {});
    void removeListner(const Owner& owner);

    /// Queues a message for every request until the server acknowledges it, and gives its id.
    std::string setOutBuffer(ConnectMessage message);
    /// Sends the queue now, unless a request is in flight or the link does not run yet.
    void sendOutBuffer();

    /// Starts the request cycle; the first request leaves at once.
    void run();
    /// To be called every second. Restarts a cycle that has stalled.
    void watchDogTik();

    /// Tells the reason, after the restart's request has left.
    Signal<std::string_view> watchDogRestart;
};

} // namespace zindle
