// The link to the maker's server: a cycle of requests that carry acknowledged messages both ways.
#pragma once

#include "core/bxlib.hpp"
#include "core/config.hpp"
#include "core/link/console_tally.hpp"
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

    /// Own messages that may wait before the needless ones, the statistics' events, stay out.
    static constexpr std::size_t longestBacklog = 1000;

    /// The most bytes of a reply that the link reads: three times the longest that an honest server sends,
    /// which knows nothing of this game's limits (worked out in connect.cpp from `honest_server`). A longer
    /// one is refused.
    static constexpr std::size_t longestReply = 1 << 20;
    /// What one reply may make the link build and hand out, so that a reply as long as the link reads takes
    /// a frame at most, however the server fills it, and the largest message of an honest server is taken
    /// with another beside it. Messages beyond these go unacknowledged, and an honest server sends them
    /// again.
    static constexpr ReplyLimits replyLimits{
        .mostMessages = 8, .mostValues = 1 << 12, .longestText = 160 << 10};

    /// Queues a message of the game's own for every request until the server acknowledges it, and gives its
    /// id. It is never dropped, and every request carries it.
    std::string setOutBuffer(const ConnectMessage& message);
    /// Queues a message that may stay out, unless `longestBacklog` own messages wait, as after hours without
    /// a network. The console says when such messages begin to stay out, and how many did once they go again.
    void setOutBufferUnlessBacklogged(const ConnectMessage& message);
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

    void sendData();
    void networkListener(bool isError, const std::string& response);
    /// Gives whether messages were left for a later reply.
    bool take(const ServerReply& reply);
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

    std::size_t leftOutWhileBacklogged_ = 0;
    ConsoleTally tooLongReplies_;
    ConsoleTally leftUnacknowledged_;
    ConsoleTally tooLargeMessages_;
    ConsoleTally droppedAnswers_;
};

} // namespace zindle
