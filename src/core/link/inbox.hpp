// The link's listeners, and the server's messages that wait for one.
#pragma once

#include "core/link/wire_format.hpp"

namespace zindle {

class Inbox {
public:
    using Answer = std::function<void(const ConnectMessage&)>;

    /// The most messages that wait. Those for a name that nobody has registered may stay for long.
    static constexpr std::size_t mostWaiting = 64;
    /// Seconds. A longer time to live counts as this, for a listener that may never come.
    static constexpr double longestTtl = 60.0 * 60;

    void addListner(const Owner& owner, clsConnectListner listener);
    void removeListner(const Owner& owner);

    /// Takes the place of a waiting message of the same id. Refused, and false given, when `mostWaiting`
    /// others wait.
    bool store(ReceivedMessage received);
    /// Hands every listener, in the order of registration, what waits for it or for "all".
    void deliver(const Answer& answer);
    /// Tells every listener that a request has failed.
    void reportError() const;

    /// Drops the messages that have waited longer than their time to live.
    void collectgarbage(std::int64_t wallSeconds);
    void clear() { inBuffer_.clear(); }

private:
    struct Registration {
        const Owner* owner;
        Lease lease;
        clsConnectListner listener;
    };

    /// A listener may add and remove listeners, itself too, so a walk holds them weakly.
    [[nodiscard]] std::vector<std::weak_ptr<Registration>> registrations() const;
    std::vector<ReceivedMessage> getInDataList(const std::string& name);
    void drop(std::string_view listener);

    std::vector<std::shared_ptr<Registration>> listenerList_;
    std::map<std::string, ReceivedMessage> inBuffer_;
};

} // namespace zindle
