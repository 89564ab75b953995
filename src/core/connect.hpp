// The link to the maker's server: a cycle of requests that carry acknowledged messages both ways.
#pragma once

#include "core/bxlib.hpp"
#include "core/config.hpp"
#include "core/link/crypt.hpp"
#include "core/link/inbox.hpp"
#include "core/link/outbox.hpp"

namespace zindle {

class clsConnect {
public:
    clsConnect(Platform& platform, const Config& config);

    /// The registration ends with its owner. An owner that registers again replaces its listener.
    void addListner(const Owner& owner, std::string name, ConnectListener listener = {});
    void removeListner(const Owner& owner) { inbox_.removeListner(owner); }

    /// The most bytes of a reply that the link reads: the work of one reply must fit in a frame.
    static constexpr std::size_t longestReply = 32 << 10;
    /// The most JSON that a reply can hold: its Base64 takes four characters for every three bytes.
    static constexpr std::size_t longestReplyText = longestReply / 4 * 3;
    /// The most of the server's messages taken from one reply. The others go unacknowledged, and so the
    /// server sends them again.
    static constexpr std::size_t mostMessagesPerReply = 4;

    /// Queues a message of the game's own for every request until the server acknowledges it, and gives its
    /// id. It is never dropped, but a request carries only as many as fit, oldest first.
    std::string setOutBuffer(const ConnectMessage& message);
    /// Whether so many own messages wait, as after hours without a network, that needless ones should stay
    /// out.
    [[nodiscard]] bool isBacklogged() const { return outbox_.ownCount() >= longestBacklog; }
    /// Sends the queue now, unless a request is in flight or the link does not run yet.
    void sendOutBuffer();

    /// Starts the request cycle; the first request leaves at once.
    void run();
    /// To be called every second. Restarts a cycle that has stalled.
    void watchDogTik();

    /// Tells the reason, after the restart's request has left.
    Signal<std::string_view> watchDogRestart;

private:
    enum class State { init, idle, waitingResponse };

    static constexpr Millis shortestRestartTime = 30s;
    static constexpr std::size_t longestBacklog = 1000;

    void sendData();
    void networkListener(bool isError, const std::string& response);
    void take(const ServerReply& reply);
    void deliver();
    std::optional<std::string> queue(const ConnectMessage& message, Outbox::Origin origin);
    void setRequestDelay(Millis delay, int delaysOfPatience);
    /// Runs `work` with the mark set. A failure inside leaves it set for the watchdog to find.
    void watch(bool& mark, const Action& work);
    void restart();

    Platform& platform_;
    const Config& config_;
    clsCrypt crypt_;
    TimeStamps stamps_;

    Inbox inbox_;
    Outbox outbox_;

    State state_ = State::init;
    Millis requestDelay_ = 10s;
    Timer timer_;
    Scope work_;

    Millis watchDogTimerCounterValue_{};
    Millis watchDogTimerRestartTime_ = shortestRestartTime;
    bool watchDogInDataError_ = false;
    bool watchDogOutDataError_ = false;
};

} // namespace zindle
