// Lists of listeners that end with their owners, and the global channel of named events.
#pragma once

#include "platform/owner.hpp"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zindle {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// To stop listening earlier than the object ends, listen with a Scope and renew it.
    void listen(const Owner& owner, Handler handler) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.lease; });
        listeners_.push_back({Lease(owner), std::move(handler)});
    }

    void emit(Args... args) const {
        const auto listeners = listeners_; // a handler may add listeners
        for (const Listener& listener : listeners)
            if (listener.lease)
                listener.handler(args...);
    }

private:
    struct Listener {
        Lease lease;
        Handler handler;
    };

    std::vector<Listener> listeners_;
};

class Node;

/// Events by name, each with the display object that it is about.
using EventChannel = std::map<std::string, Signal<Node&>, std::less<>>;

} // namespace zindle
