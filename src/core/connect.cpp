#include "core/connect.hpp"

namespace zindle {
namespace {

constexpr Millis delayAfterFailure = 20s;
constexpr Millis shortestDelay = 100ms;
constexpr Millis delayForTooShort = 1s;
constexpr Millis longestDelay = 600s;
constexpr int delaysUntilRestart = 3;
constexpr int failureDelaysUntilRestart = 2;
constexpr Millis watchDogPeriod = 1s;

// An acknowledgement of the server's, under one of the game's ids, takes some 64 bytes of JSON.
constexpr std::size_t acknowledgementSize = 64;
static_assert(Outbox::mostMessagesPerRequest * acknowledgementSize * 4 / 3 < clsConnect::longestReply / 2,
              "a reply that acknowledges a whole request leaves room for other messages");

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
    if (isError) {
        platform_.console.print("ERROR: networkListener ");
        setRequestDelay(delayAfterFailure, failureDelaysUntilRestart);
        inbox_.reportError();
    } else if (response.size() > longestReply) {
        platform_.console.print("ERROR: decode data: a reply of {} bytes, over the {} that the link reads",
                                response.size(), longestReply);
    } else if (const auto reply = readReply(response, platform_.clock.wallSeconds(), mostMessagesPerReply)) {
        take(*reply);
    } else {
        platform_.console.print("ERROR: decode data ");
    }
    inbox_.collectgarbage(platform_.clock.wallSeconds());

    timer_.cancel(); // after a restart two requests may complete, but there is one cycle
    timer_ = platform_.timers.after(work_, requestDelay_, [this] { sendOutBuffer(); });
}

void clsConnect::take(const ServerReply& reply) {
    for (const std::string& id : reply.acknowledged)
        outbox_.acknowledge(id);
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
        platform_.console.print("WARNING: {} messages of a reply left unacknowledged, for later", left);
    if (taken > 0)
        deliver();
}

void clsConnect::deliver() {
    std::size_t dropped = 0;
    inbox_.deliver([&](const ConnectMessage& answer) {
        if (!queue(answer, Outbox::Origin::answer))
            ++dropped;
    });
    if (dropped > 0)
        platform_.console.print("WARNING: {} answers to the server dropped: too many wait", dropped);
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
