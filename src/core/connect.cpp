/*
 * Runs the request cycle with the server. sendOutBuffer posts what the outbox holds,
 * networkListener takes the reply, handOut passes its messages to the inbox in portions, and
 * endHandling sets the timer for the next request; state_ tells which of these steps is under way.
 * The game's messages and answers stand in both the outbox and waiting_ until they are
 * acknowledged, so the two must change together. Failures inside a step leave a mark, and the
 * watchdog restarts a cycle that has gone without a reply for too long.
 */
#include "core/connect.hpp"

#include <nlohmann/json.hpp>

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
/// Due after the present frame, whatever the length of the next.
constexpr Millis inTheNextFrame = 1ms;

// A server that asks for 0.05 s gets 1 s, 0.25 s stays as it is, and 5000 s becomes 600 s.
Millis allowedDelay(double seconds) {
    const Millis asked = std::chrono::duration<double>(seconds);
    return asked < shortestDelay ? delayForTooShort : std::min(asked, longestDelay);
}

} // namespace

clsConnect::clsConnect(Platform& platform, const Config& config, WaitingMessages& waiting)
    : platform_(platform), config_(config), crypt_(config.cryptKey), waiting_(waiting) {}

void clsConnect::addListner(const Owner& owner, std::string name, ConnectListener listener) {
    inbox_.addListner(owner, {std::move(name), std::move(listener)});
}

std::string clsConnect::setOutBuffer(const ConnectMessage& message) {
    // This relies on the outbox accepting every message of origin `own`; after a refusal there
    // would be no id to read.
    return *queue(message, Outbox::Origin::own);
}

void clsConnect::setOutBufferUnlessBacklogged(const ConnectMessage& message) {
    if (!leavesOutAnEvent())
        setOutBuffer(message);
}

// Asking has an effect: a true answer has already counted one event as left out, so ask once for
// each event and then drop it. The first false answer afterwards prints the count and sets it back
// to 0.
bool clsConnect::leavesOutAnEvent() {
    if (outbox_.ownCount() >= longestBacklog) {
        if (leftOutWhileBacklogged_++ == 0)
            platform_.console.print(
                "WARNING: {} of the game's own messages wait for the server; newer events "
                "are counted and left out until they have gone",
                longestBacklog);
        return true;
    }
    if (leftOutWhileBacklogged_ > 0)
        platform_.console.print(
            "WARNING: events left out while the game's own messages waited for the server: {}",
            std::exchange(leftOutWhileBacklogged_, 0));
    return false;
}

std::optional<std::string> clsConnect::queue(const ConnectMessage& message, Outbox::Origin origin) {
    // Acknowledgements wait under the server's ids, and saved messages under theirs until the first run.
    std::string id = ids_.next(platform_.random, [this](const std::string& taken) {
        return outbox_.contains(taken) || waiting_.byId.contains(taken);
    });
    if (!keep(id, wireMessage(message, stamps_.getUTime(platform_.clock)), origin))
        return {};
    return id;
}

bool clsConnect::keep(const std::string& id, JsonValue message, Outbox::Origin origin) {
    // The outbox is asked first, so a refused answer is not added to waiting_. It gets a copy,
    // because the message is moved into the map afterwards.
    if (!outbox_.queue(id, message, origin)) {
        ++droppedAnswers_;
        return false;
    }
    waiting_.byId.insert_or_assign(id, std::move(message));
    return true;
}

void clsConnect::run() {
    // Only the first run takes up the saved messages. A restart also comes through here, but finds
    // them queued already.
    if (state_ == State::init)
        queueWaiting();
    state_ = State::idle;
    sendOutBuffer();
}

void clsConnect::queueWaiting() {
    using Saved = std::pair<std::optional<double>, std::string>; // without a time, a message is the oldest
    std::vector<Saved> fit;
    std::size_t unfit = 0;
    for (auto saved = waiting_.byId.begin(); saved != waiting_.byId.end();) {
        ids_.take(saved->first); // whatever becomes of it, the server may know its id
        const Json& status = fieldOf(*saved->second, "status");
        // The loop below reads the type without checking again, so an entry without an object for
        // its status, or without a text for its type, must go here.
        if (MessageIds::isOwn(saved->first) && status.is_object() && fieldOf(status, "type").is_string()) {
            fit.emplace_back(toNumber(textOf(status, "time")), saved->first);
            ++saved;
        } else {
            saved = waiting_.byId.erase(saved);
            ++unfit;
        }
    }
    if (unfit > 0)
        platform_.console.print("WARNING: {} saved messages for the server left out: not the game's own",
                                unfit);
    // In the order in which the game queued them, and by the rules by which it did.
    std::ranges::sort(fit);
    // The map is ordered by id, so the sort by time restores the order of queueing. An absent time
    // sorts before any number.
    for (const auto& [time, id] : fit) {
        const auto saved = waiting_.byId.find(id);
        const std::string type = textOf(fieldOf(*saved->second, "status"), "type");
        // The entry is already in waiting_ and keep only writes it back under the same id, so
        // whatever is not queued has to be erased here.
        if (type == messageType::event && leavesOutAnEvent())
            waiting_.byId.erase(saved);
        else if (!keep(id, saved->second, isAnswerType(type) ? Outbox::Origin::answer : Outbox::Origin::own))
            waiting_.byId.erase(id);
    }
    reportDroppedAnswers();
}

void clsConnect::sendOutBuffer() {
    if (state_ == State::handingOut)
        isSendAsked_ = true;
    if (state_ != State::idle)
        return;
    // The request about to leave takes the place of the one the timer would have sent.
    timer_.cancel();
    watch(watchDogOutDataError_, [this] { sendData(); });
}

bool clsConnect::sendLastRequest() {
    if (state_ == State::init)
        return false;
    work_.renew(); // what is in flight or being handed out gives way: this request carries all of it
    handedOut_.reset();
    state_ = State::idle;
    lastAcknowledged_ = 0;
    sendOutBuffer();
    // Set after the sending, which itself needs the idle state and leaves waitingResponse. From
    // here networkListener only counts acknowledgements and starts no further cycle.
    state_ = State::lastRequest;
    platform_.http.settle(lastRequestPatience);
    work_.renew(); // a reply that came too late has nobody to take it
    state_ = State::idle;
    return lastAcknowledged_ > 0;
}

void clsConnect::sendData() {
    const std::vector<EncodedMessage> messages = outbox_.nextRequest();
    const std::string information = deviceInformation(platform_.device, config_.currVer, config_.market);
    platform_.random.seed(static_cast<std::uint64_t>(platform_.clock.wallSeconds())); // for the salt
    std::string body = requestBody(config_.appName, crypt_.crypt(information, platform_.random), messages);
    // The callback shares ownership of the reader, so it is still there when the reply is handled.
    // It is given the ids that wait at the time of this request.
    auto reader = std::make_shared<ReplyReader>(outbox_.waitingIds(), replyBudget);
    platform_.http.post(work_, config_.pingUrl, std::move(body), reader, [this, reader](bool isError) {
        watch(watchDogInDataError_, [&] { networkListener(isError, *reader); });
    });
    // Reached only when the request was posted. If a step above throws, the state stays idle and
    // the outbound mark stays set for the watchdog.
    state_ = State::waitingResponse;
}

std::size_t clsConnect::takeAcknowledgements(const ServerReply& reply) {
    std::size_t count = 0;
    for (const std::string& id : reply.acknowledged) {
        // An id that waiting_ no longer holds adds 0, so a repeated acknowledgement is not counted
        // twice.
        count += waiting_.byId.erase(id);
        outbox_.acknowledge(id);
    }
    return count;
}

void clsConnect::networkListener(bool isError, ReplyReader& reader) {
    if (state_ == State::lastRequest) {
        if (auto reply = reader.take(); reply && !isError)
            lastAcknowledged_ += takeAcknowledgements(*reply);
        return;
    }
    state_ = State::idle;
    // Even a failed request sets the count back, since the cycle goes on by itself after an error.
    // What the watchdog looks for is no outcome at all.
    watchDogTimerCounterValue_ = {};
    if (isError) {
        platform_.console.print("ERROR: networkListener ");
        setRequestDelay(delayAfterFailure, failureDelaysUntilRestart);
        inbox_.reportError();
    } else if (auto reply = reader.take()) {
        startHandingOut(std::move(*reply));
        return;
    } else {
        platform_.console.print("ERROR: decode data ");
    }
    endHandling(false);
}

void clsConnect::startHandingOut(ServerReply reply) {
    takeAcknowledgements(reply);
    // These are acknowledged although nobody read them, so that an honest server does not send
    // them again.
    for (const std::string& id : reply.tooLarge)
        outbox_.queueAcknowledgement(id, acknowledgement(platform_.clock.wallSeconds()));
    if (!reply.tooLarge.empty())
        if (const auto due = tooLargeMessages_.add(platform_.clock.uptime(), reply.tooLarge.size()))
            platform_.console.print(
                "WARNING: {} messages acknowledged unread, each larger alone than a reply "
                "may bring (replies: {})",
                due->count, due->times);
    // Kept in a member, with a position beside it, because handing out may take several frames.
    handedOut_ = std::move(reply);
    nextHandedOut_ = 0;
    leftUnstored_ = 0;
    state_ = State::handingOut;
    handOut();
}

void clsConnect::handOut() {
    std::vector<ReceivedMessage>& messages = handedOut_->messages;
    std::size_t count = 0;
    std::size_t cost = 0;
    std::size_t stored = 0;
    // The first message of a portion passes whatever it costs, so each call gets on. With costs of
    // 700,000 and 500,000 the second would bring the sum above 1,048,576 and waits for the next
    // frame.
    for (; nextHandedOut_ < messages.size() && count < mostHandedOutInAFrame &&
           (count == 0 || cost + messages[nextHandedOut_].cost <= costHandedOutInAFrame);
         ++count) {
        ReceivedMessage& received = messages[nextHandedOut_++];
        cost += received.cost;
        received.localTime = platform_.clock.wallSeconds();
        // The id and the delay are copied out first, because store takes the message by move.
        const std::string id = received.message.status.index;
        const std::optional<double> requestDelay = received.requestDelay;
        if (!inbox_.store(std::move(received))) {
            ++leftUnstored_;
            continue;
        }
        ++stored;
        // Acknowledged only once it is stored, so a message that the inbox refuses can come again.
        outbox_.queueAcknowledgement(id, acknowledgement(platform_.clock.wallSeconds()));
        // When several messages ask for a delay, the last one stored decides.
        if (requestDelay)
            setRequestDelay(allowedDelay(*requestDelay), delaysUntilRestart);
    }
    if (stored > 0)
        deliver();
    if (nextHandedOut_ < messages.size()) {
        // Later portions run from the timer, outside the watch around networkListener, so each
        // needs a watch of its own.
        platform_.timers.after(work_, inTheNextFrame,
                               [this] { watch(watchDogInDataError_, [this] { handOut(); }); });
        return;
    }
    // Unacknowledged, they come again from an honest server.
    const std::size_t left = handedOut_->leftOut + leftUnstored_;
    if (left > 0)
        if (const auto due = leftUnacknowledged_.add(platform_.clock.uptime(), left))
            platform_.console.print("WARNING: {} messages left unacknowledged, for later (replies: {})",
                                    due->count, due->times);
    reportDroppedAnswers();
    handedOut_.reset();
    endHandling(left > 0);
}

void clsConnect::endHandling(bool isLeftForLater) {
    state_ = State::idle;
    inbox_.collectgarbage(platform_.clock.wallSeconds());
    timer_.cancel(); // after a restart two requests may complete, but there is one cycle
    // A send asked for during the handing out happens now, in place of the timer. Its own reply
    // sets the timer again.
    if (std::exchange(isSendAsked_, false)) {
        sendOutBuffer();
        return;
    }
    // Only this one wait is shortened: a requestDelay_ of 10 s becomes 1 s here, and 0.25 s stays.
    // The member keeps its value for later requests.
    const Millis delay = isLeftForLater ? std::min(requestDelay_, delayWhileMessagesWait) : requestDelay_;
    timer_ = platform_.timers.after(work_, delay, [this] { sendOutBuffer(); });
}

void clsConnect::deliver() {
    // Answers from the listeners join the outbox for the next request. One that does not fit is
    // counted in keep and reported after the handing out.
    inbox_.deliver([&](const ConnectMessage& answer) { queue(answer, Outbox::Origin::answer); });
}

void clsConnect::reportDroppedAnswers() {
    // The count moves into the tally even when that has nothing to print yet, so droppedAnswers_
    // starts again at 0.
    if (droppedAnswers_ > 0)
        if (const auto due = answersDropped_.add(platform_.clock.uptime(), std::exchange(droppedAnswers_, 0)))
            platform_.console.print("WARNING: {} answers to the server dropped: too many wait (replies: {})",
                                    due->count, due->times);
}

void clsConnect::setRequestDelay(Millis delay, int delaysOfPatience) {
    requestDelay_ = delay;
    // The watchdog's count also runs between requests, so its limit has to grow with the delay: 20
    // s with a patience of 2 gives 40 s, while 1 s with 3 gives only 3 s and is raised to 30 s.
    watchDogTimerRestartTime_ = std::max(delay * delaysOfPatience, shortestRestartTime);
}

void clsConnect::watch(bool& mark, const Action& work) {
    mark = true;
    try {
        work();
        // Skipped when the work throws. A send started from endHandling is watched on its own, so
        // its failure leaves only the outbound mark set.
        mark = false;
    } catch (const std::exception&) {
        // Its text is left out: it may quote a message.
        platform_.console.print("ERROR: the server link was cut short; the watchdog will restart it");
    }
}

void clsConnect::watchDogTik() {
    static_assert(Http::timeLimit > failureDelaysUntilRestart * delayAfterFailure + 2 * watchDogPeriod,
                  "a silent server is the watchdog's to notice");
    // Compared before the count grows: with a limit of 30 s, the 32nd tick after a reply restarts.
    // After a failed request the limit is 40 s, which takes two periods more, the 42 s that the
    // assertion compares with the HTTP time limit.
    if (watchDogTimerCounterValue_ > watchDogTimerRestartTime_)
        restart();
    watchDogTimerCounterValue_ += watchDogPeriod;
}

void clsConnect::restart() {
    watchDogTimerCounterValue_ = {};
    if (state_ == State::handingOut) { // cut short: its messages may be the cause
        work_.renew();
        handedOut_.reset();
        state_ = State::idle;
    }
    std::string_view reason = "undefError";
    // Without a mark the cycle was merely silent, and the queues are kept and sent again. With one
    // they are emptied, the game's own messages included, so that the same message cannot stop the
    // next request too.
    if (watchDogInDataError_ || watchDogOutDataError_) {
        // One of the messages may be the cause.
        reason = watchDogOutDataError_ ? "outDataError" : "inDataError";
        inbox_.clear();
        outbox_.clear();
        waiting_.byId.clear();
    }
    // A request still in flight is not called off here; run sets the state to idle and sends a new
    // one beside it.
    run();
    watchDogRestart.emit(reason);
}

} // namespace zindle
