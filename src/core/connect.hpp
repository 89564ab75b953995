// The link to the maker's server: a cycle of requests that carry acknowledged messages both ways.
#pragma once

#include "core/bxlib.hpp"
#include "core/config.hpp"
#include "core/link/console_tally.hpp"
#include "core/link/crypt.hpp"
#include "core/link/inbox.hpp"
#include "core/link/message_ids.hpp"
#include "core/link/outbox.hpp"
#include "core/link/reply_reader.hpp"
#include "core/user_data.hpp"

namespace zindle {

class clsConnect {
public:
    /// What waits for the server's acknowledgement, the game's own messages and its answers, is kept in
    /// `waiting` too, for the saves, and what that holds at the first `run`, as after a start, is queued
    /// again under its ids.
    clsConnect(Platform& platform, const Config& config, WaitingMessages& waiting);

    /// The registration ends with its owner. An owner that registers again replaces its listener.
    void addListner(const Owner& owner, std::string name, ConnectListener listener = {});
    void removeListner(const Owner& owner) { inbox_.removeListner(owner); }

    /// Own messages that may wait before the needless ones, the statistics' events, stay out.
    static constexpr std::size_t longestBacklog = 1000;

    /// What one reply may make the link hold of the server's messages. A reply of any length is read as it
    /// arrives, off the frame, and only this much of it is kept: so a reply costs the frame no more than
    /// handing these out, however the server fills it. The rest go unacknowledged, and an honest server
    /// sends them again.
    static constexpr ReplyBudget replyBudget{.memory = 4 << 20, .mostUnread = 64};
    /// What the frame hands out of a reply at a time, so that a long one is spread over frames.
    static constexpr std::size_t mostHandedOutInAFrame = 32;
    static constexpr std::size_t costHandedOutInAFrame = 1 << 20;
    /// How long the exit waits for the server to take the last request.
    static constexpr Millis lastRequestPatience = 2s;

    /// Queues a message of the game's own for every request until the server acknowledges it, and gives its
    /// id. It is never dropped, and every request carries it.
    std::string setOutBuffer(const ConnectMessage& message);
    /// Queues a message that may stay out, unless `longestBacklog` own messages wait, as after hours without
    /// a network. The console says when such messages begin to stay out, and how many did once they go again.
    void setOutBufferUnlessBacklogged(const ConnectMessage& message);
    /// Sends the queue now, unless a request is in flight or the link does not run yet. While the messages
    /// of a reply are being handed out, it sends once they all are.
    void sendOutBuffer();
    /// Sends all that waits in one last request, in place of any in flight, and waits for the server to take
    /// it, at most `lastRequestPatience`: at the exit, when no frame follows. Of the reply only the
    /// acknowledgements are taken: the server's messages are neither handed out nor acknowledged, so an
    /// honest server sends them again at the next start. True when the server took any of the game's own
    /// messages, which are then no longer among those that wait.
    bool sendLastRequest();

    /// Starts the request cycle; the first request leaves at once.
    void run();
    /// To be called every second. Restarts a cycle that has stalled.
    void watchDogTik();

    /// Tells the reason, after the restart's request has left.
    Signal<std::string_view> watchDogRestart;

private:
    enum class State { init, idle, waitingResponse, handingOut, lastRequest };

    static constexpr Millis shortestRestartTime = 30s;

    /// Queues again the messages that a saved profile holds, oldest first, as the game queued them.
    void queueWaiting();
    /// Whether an event stays out, as it does while `longestBacklog` own messages wait. It is counted then.
    bool leavesOutAnEvent();
    /// Into the outbox, and into `waiting`. An answer that does not fit is dropped, and counted.
    bool keep(const std::string& id, JsonValue message, Outbox::Origin origin);
    void reportDroppedAnswers();
    void sendData();
    /// Takes the server's acknowledgements of the game's own messages. Gives how many there were.
    std::size_t takeAcknowledgements(const ServerReply& reply);
    void networkListener(bool isError, ReplyReader& reader);
    void startHandingOut(ServerReply reply);
    /// Hands out the next of the reply's messages, and ends the handling once they all are.
    void handOut();
    void endHandling(bool isLeftForLater);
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
    WaitingMessages& waiting_; // what the outbox holds but the acknowledgements, as it travels
    MessageIds ids_;

    State state_ = State::init;
    bool isSendAsked_ = false;
    std::size_t lastAcknowledged_ = 0; // by the reply to the last request
    Millis requestDelay_ = 10s;
    Timer timer_;
    Scope work_;

    std::optional<ServerReply> handedOut_;
    std::size_t nextHandedOut_ = 0;
    std::size_t leftUnstored_ = 0; // of the reply being handed out
    std::size_t droppedAnswers_ = 0;

    Millis watchDogTimerCounterValue_{};
    Millis watchDogTimerRestartTime_ = shortestRestartTime;
    bool watchDogInDataError_ = false;
    bool watchDogOutDataError_ = false;

    std::size_t leftOutWhileBacklogged_ = 0;
    ConsoleTally leftUnacknowledged_;
    ConsoleTally tooLargeMessages_;
    ConsoleTally answersDropped_;
};

} // namespace zindle
