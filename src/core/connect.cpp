#include "core/connect.hpp"

#include "core/link/honest_server.hpp"

namespace zindle {
namespace {

constexpr Millis delayAfterFailure = 20s;
constexpr Millis shortestDelay = 100ms;
constexpr Millis delayForTooShort = 1s;
constexpr Millis longestDelay = 600s;
constexpr int delaysUntilRestart = 3;
constexpr int failureDelaysUntilRestart = 2;
constexpr Millis watchDogPeriod = 1s;

/// While a reply has left messages for later, the next request leaves this soon at the latest, so that an
/// honest server's backlog reaches the game within seconds.
constexpr Millis delayWhileMessagesWait = 1s;

namespace honest = honest_server;

// The longest reply of an honest server, in bytes of JSON: the answer to a friend list of long names...
constexpr std::size_t friendScoreListText =
    honest::friendsAnswered * (honest::longestName * honest::escapedLetter + honest::friendEntryFrame);
// ... a "set" of every field that the server may change, both announcements with long texts...
constexpr std::size_t wholeProfileText = honest::announcements * honest::textsOfAnnouncement *
                                             honest::longestAnnouncementText * honest::escapedLetter +
                                         honest::restOfProfile;
// ... the acknowledgements of a request that carries all that the game may queue...
constexpr std::size_t fullRequestAcknowledgements =
    (clsConnect::longestBacklog + Outbox::mostAnswers + honest::otherOwnMessages) *
    honest::acknowledgementSize;
// ... and the server's own messages that wait.
constexpr std::size_t honestReplyText = friendScoreListText + wholeProfileText + fullRequestAcknowledgements +
                                        honest::pendingMessages * honest::pendingMessageSize;
constexpr std::size_t base64Length(std::size_t bytes) {
    return (bytes + 2) / 3 * 4;
}
static_assert(3 * base64Length(honestReplyText) <= clsConnect::longestReply,
              "every reply of an honest server is read, with room to spare");
static_assert(2 * std::max(friendScoreListText, wholeProfileText) <= clsConnect::replyLimits.longestText &&
                  2 * honest::friendsAnswered * honest::friendEntryValues <=
                      clsConnect::replyLimits.mostValues,
              "the largest message of an honest server is taken, and another beside it");

constexpr int lowestId = 1'000'000;
constexpr int highestId = 9'999'999;

Millis allowedDelay(double seconds) {
    const Millis asked = std::chrono::duration<double>(seconds);
    return asked < shortestDelay ? delayForTooShort : std::min(asked, longestDelay);
}

} // namespace

clsConnect::clsConnect(Platform& platform, const Config& config)
    : platform_(platform), config_(config), crypt_(config.cryptKey) {}

void clsConnect::addListner(const Owner& owner, std::string name, ConnectListener listener) {
    inbox_.addListner(owner, {std::move(name), std::move(listener)});
}

std::string clsConnect::setOutBuffer(const ConnectMessage& message) {
    return *queue(message, Outbox::Origin::own);
}

void clsConnect::setOutBufferUnlessBacklogged(const ConnectMessage& message) {
    if (outbox_.ownCount() >= longestBacklog) {
        if (leftOutWhileBacklogged_++ == 0)
            platform_.console.print(
                "WARNING: {} of the game's own messages wait for the server; newer events "
                "are counted and left out until they have gone",
                longestBacklog);
        return;
    }
    if (leftOutWhileBacklogged_ > 0)
        platform_.console.print(
            "WARNING: events left out while the game's own messages waited for the server: {}",
            std::exchange(leftOutWhileBacklogged_, 0));
    setOutBuffer(message);
}

std::optional<std::string> clsConnect::queue(const ConnectMessage& message, Outbox::Origin origin) {
    std::string id;
    do
        id = std::to_string(platform_.random.between(lowestId, highestId));
    while (outbox_.contains(id));
    if (!outbox_.queue(id, wireMessage(message, stamps_.getUTime(platform_.clock)), origin))
        return {};
    return id;
}

void clsConnect::run() {
    state_ = State::idle;
    sendOutBuffer();
}

void clsConnect::sendOutBuffer() {
    if (state_ != State::idle)
        return;
    timer_.cancel();
    watch(watchDogOutDataError_, [this] { sendData(); });
}

void clsConnect::sendData() {
    const std::vector<EncodedMessage> messages = outbox_.nextRequest();
    const std::string information = deviceInformation(platform_.device, config_.currVer, config_.market);
    platform_.random.seed(static_cast<std::uint64_t>(platform_.clock.wallSeconds())); // for the salt
    std::string body = requestBody(config_.appName, crypt_.crypt(information, platform_.random), messages);
    platform_.http.post(work_, config_.pingUrl, std::move(body),
                        [this](bool isError, const std::string& response) {
                            watch(watchDogInDataError_, [&] { networkListener(isError, response); });
                        });
    state_ = State::waitingResponse;
}

void clsConnect::networkListener(bool isError, const std::string& response) {
    state_ = State::idle;
    watchDogTimerCounterValue_ = {};
    bool isLeftForLater = false;
    if (isError) {
        platform_.console.print("ERROR: networkListener ");
        setRequestDelay(delayAfterFailure, failureDelaysUntilRestart);
        inbox_.reportError();
    } else if (response.size() > longestReply) {
        if (const auto due = tooLongReplies_.add(platform_.clock.uptime(), 1))
            platform_.console.print(
                "ERROR: decode data: replies longer than the {} bytes that the link reads: {}", longestReply,
                due->count);
    } else if (const auto reply = readReply(response, platform_.clock.wallSeconds(), replyLimits)) {
        isLeftForLater = take(*reply);
    } else {
        platform_.console.print("ERROR: decode data ");
    }
    inbox_.collectgarbage(platform_.clock.wallSeconds());

    timer_.cancel(); // after a restart two requests may complete, but there is one cycle
    const Millis delay = isLeftForLater ? std::min(requestDelay_, delayWhileMessagesWait) : requestDelay_;
    timer_ = platform_.timers.after(work_, delay, [this] { sendOutBuffer(); });
}

bool clsConnect::take(const ServerReply& reply) {
    const Millis now = platform_.clock.uptime();
    for (const std::string& id : reply.acknowledged)
        outbox_.acknowledge(id);
    for (const std::string& id : reply.tooLarge)
        outbox_.queueAcknowledgement(id, acknowledgement(platform_.clock.wallSeconds()));
    if (!reply.tooLarge.empty())
        if (const auto due = tooLargeMessages_.add(now, reply.tooLarge.size()))
            platform_.console.print(
                "WARNING: {} messages acknowledged unread, each larger alone than a reply "
                "may bring (replies: {})",
                due->count, due->times);
    std::size_t taken = 0;
    for (const ReceivedMessage& received : reply.messages) {
        if (!inbox_.store(received))
            continue;
        ++taken;
        outbox_.queueAcknowledgement(received.message.status.index, acknowledgement(received.localTime));
        if (received.requestDelay)
            setRequestDelay(allowedDelay(*received.requestDelay), delaysUntilRestart);
    }
    // Unacknowledged, they come again from an honest server.
    if (const std::size_t left = reply.leftOut + reply.messages.size() - taken; left > 0)
        if (const auto due = leftUnacknowledged_.add(now, left))
            platform_.console.print("WARNING: {} messages left unacknowledged, for later (replies: {})",
                                    due->count, due->times);
    if (taken > 0)
        deliver();
    return reply.leftOut > 0;
}

void clsConnect::deliver() {
    std::size_t dropped = 0;
    inbox_.deliver([&](const ConnectMessage& answer) {
        if (!queue(answer, Outbox::Origin::answer))
            ++dropped;
    });
    if (dropped > 0)
        if (const auto due = droppedAnswers_.add(platform_.clock.uptime(), dropped))
            platform_.console.print("WARNING: {} answers to the server dropped: too many wait (replies: {})",
                                    due->count, due->times);
}

void clsConnect::setRequestDelay(Millis delay, int delaysOfPatience) {
    requestDelay_ = delay;
    watchDogTimerRestartTime_ = std::max(delay * delaysOfPatience, shortestRestartTime);
}

void clsConnect::watch(bool& mark, const Action& work) {
    mark = true;
    try {
        work();
        mark = false;
    } catch (const std::exception&) {
        // Its text is left out: it may quote a message.
        platform_.console.print("ERROR: the server link was cut short; the watchdog will restart it");
    }
}

void clsConnect::watchDogTik() {
    static_assert(Http::timeLimit > failureDelaysUntilRestart * delayAfterFailure + 2 * watchDogPeriod,
                  "a silent server is the watchdog's to notice");
    if (watchDogTimerCounterValue_ > watchDogTimerRestartTime_)
        restart();
    watchDogTimerCounterValue_ += watchDogPeriod;
}

void clsConnect::restart() {
    watchDogTimerCounterValue_ = {};
    std::string_view reason = "undefError";
    if (watchDogInDataError_ || watchDogOutDataError_) {
        // One of the messages may be the cause.
        reason = watchDogOutDataError_ ? "outDataError" : "inDataError";
        inbox_.clear();
        outbox_.clear();
    }
    run();
    watchDogRestart.emit(reason);
}

} // namespace zindle
