#include "platform/net/http.hpp"

#include "platform/net/wire.hpp"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace zindle {
namespace {

constexpr Millis inProcessLatency = 50ms;
/// How long virtual time stands still for a real transfer, so that a run repeats.
constexpr Millis virtualPatience = 5s;
/// And for the reading of a body that has all arrived, which takes as long as the body is long: in a build
/// for checking memory, seconds for some megabytes.
constexpr Millis virtualReadingPatience = 60s;
/// How often a settling looks again at a host in the process whose reply is being read.
constexpr auto settlingPoll = std::chrono::milliseconds(1);

HttpReply noReply() {
    return {.status = 0};
}

bool isSuccess(const HttpReply& reply) {
    return reply.status / 100 == 2 && reply.body.size() <= Http::sizeLimit;
}

std::chrono::steady_clock::time_point realDeadline(Millis patience) {
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(patience);
}

} // namespace

/// It is answered by a host in the process or over the wire. With neither, it has failed.
struct Http::Transfer {
    Lease lease;
    HttpRequest request;
    Completion completion;
    Millis startedAt;
    Host host;
    std::unique_ptr<BodyReading> reading; // before the exchange, which feeds it
    std::unique_ptr<Exchange> exchange;
    std::optional<HttpReply> reply; ///< what arrived, while its body may still be read
    bool wasAwaited = false;
    bool wasReadingAwaited = false;
    bool isUrgent = false; ///< a host answers at once
};

Http::Http(Files& files, const Clock& clock, Timers& timers, bool isVirtual)
    : files_(files), clock_(clock), timers_(timers), isVirtual_(isVirtual) {}

Http::~Http() = default;

void Http::post(const Owner& owner, std::string url, std::string form, Completion completion) {
    start(owner, {.url = std::move(url), .form = std::move(form)}, std::move(completion));
}

void Http::post(const Owner& owner, std::string url, std::string form, std::shared_ptr<BodyReader> reader,
                ReadCompletion completion) {
    start(
        owner, {.url = std::move(url), .form = std::move(form)},
        [done = std::move(completion)](bool isError, const std::string&) {
            if (done)
                done(isError);
        },
        std::move(reader));
}

void Http::download(const Owner& owner, std::string url, std::string fileName, Completion completion) {
    start(owner, {.url = std::move(url)},
          [this, name = std::move(fileName), done = std::move(completion)](bool isError,
                                                                           const std::string& body) {
              const bool isStored = !isError && files_.write(name, body);
              if (done)
                  done(!isStored, {});
          });
}

void Http::serve(std::string_view address, Host handler) {
    auto parsed = parseWebAddress(address);
    if (!parsed)
        throw std::invalid_argument("a host in the process needs an http or https address");
    hosts_.insert_or_assign(std::move(parsed->origin), std::move(handler));
}

void Http::setReachable(bool isReachable) {
    if (std::exchange(isReachable_, isReachable) == isReachable)
        return;
    for (Transfer& transfer : transfers_) {
        transfer.host = nullptr;
        transfer.exchange.reset();
    }
    reachability_.emit(isReachable);
}

void Http::watchReachability(const Owner& owner, const std::function<void(bool)>& listener) {
    timers_.after(owner, 0ms, [this, &owner, listener] {
        reachability_.listen(owner, listener);
        listener(isReachable_);
    });
}

Http::Transfer& Http::start(const Owner& owner, HttpRequest request, Completion completion,
                            std::shared_ptr<BodyReader> reader) {
    const auto address = parseWebAddress(request.url);
    Transfer& transfer = transfers_.emplace_back(
        Transfer{Lease(owner), std::move(request), std::move(completion), clock_.now()});
    const auto read = [&](std::function<void()> notify) {
        if (reader)
            transfer.reading =
                std::make_unique<BodyReading>(std::move(reader), std::move(notify), &abandonedReadings_);
    };
    if (!address || !isReachable_)
        return transfer;
    transfer.request.path = address->path;
    if (const auto host = hosts_.find(address->origin); host != hosts_.end()) {
        transfer.host = host->second;
        read([] {}); // waited for on its own
        return transfer;
    }
    if (!wire_)
        wire_ = std::make_unique<Wire>();
    read([wire = wire_.get()] { wire->wakeUp(); });
    transfer.exchange = std::make_unique<Exchange>(*wire_, transfer.request, transfer.reading.get());
    return transfer;
}

void Http::frame() {
    transfers_.remove_if([](const Transfer& transfer) { return !transfer.lease; });
    abandonedReadings_.forgetEnded();
    awaitWire();
    complete();
}

void Http::settle(Millis patience) {
    const auto deadline = realDeadline(patience);
    for (;;) {
        for (Transfer& transfer : transfers_)
            transfer.isUrgent = true;
        transfers_.remove_if([](const Transfer& transfer) { return !transfer.lease; });
        complete();
        if (transfers_.empty() || std::chrono::steady_clock::now() >= deadline)
            return;
        const bool isOnWire = std::ranges::any_of(transfers_, [](const Transfer& transfer) {
            return transfer.exchange && !transfer.exchange->isOver();
        });
        if (isOnWire)
            wire_->waitForNews();
        else
            std::this_thread::sleep_for(settlingPoll);
    }
}

void Http::complete() {
    // Only those present now: a completion may start more.
    auto next = transfers_.begin();
    for (std::size_t count = transfers_.size(); count > 0; --count) {
        const auto transfer = next++;
        const auto reply = transfer->lease ? outcome(*transfer) : std::nullopt;
        if (!reply)
            continue;
        const Completion completion = std::move(transfer->completion);
        transfers_.erase(transfer);
        if (completion)
            completion(!isSuccess(*reply), isSuccess(*reply) ? reply->body : std::string());
    }
}

void Http::awaitWire() {
    if (!isVirtual_)
        return;
    for (Transfer& transfer : transfers_) {
        if (!transfer.exchange || std::exchange(transfer.wasAwaited, true))
            continue;
        const auto isOver = [&] {
            return transfer.exchange->isOver() && (!transfer.reading || transfer.reading->isDone());
        };
        // The patience is for the network: while it waits for the reader, the wait goes on.
        auto deadline = realDeadline(virtualPatience);
        while (!isOver() && std::chrono::steady_clock::now() < deadline) {
            wire_->waitForNews();
            if (transfer.exchange->wasHeldBack())
                deadline = realDeadline(virtualPatience);
        }
    }
}

std::optional<HttpReply> Http::outcome(Transfer& transfer) {
    if (!transfer.reply)
        transfer.reply = arrived(transfer);
    if (!transfer.reply)
        return {};
    // The reading of a failure is abandoned with the transfer: nobody takes what it read.
    const bool isRead = !transfer.reading || transfer.reply->status / 100 != 2 || transfer.reading->isDone();
    if (!isRead) {
        // In virtual time the reading ends in the frame of the reply, so that a run repeats.
        if (isVirtual_ && !std::exchange(transfer.wasReadingAwaited, true))
            transfer.reading->waitUntilDone(realDeadline(virtualReadingPatience));
        if (!transfer.reading->isDone())
            return {};
    }
    return transfer.reply;
}

std::optional<HttpReply> Http::arrived(Transfer& transfer) {
    const Millis age = clock_.now() - transfer.startedAt;
    if (const Host host = transfer.host) { // a copy: the handler may take the network down
        if (!transfer.isUrgent && !hasReached(age, inProcessLatency))
            return {};
        HttpReply reply = host(transfer.request);
        if (transfer.reading) {
            if (reply.status / 100 == 2)
                transfer.reading->offerWhole(std::exchange(reply.body, {}));
            else
                transfer.reading->end();
        }
        return reply;
    }
    if (transfer.exchange) {
        if (auto reply = transfer.exchange->reply())
            return reply;
        if (age < timeLimit)
            return {};
        transfer.exchange.reset();
    }
    if (transfer.reading)
        transfer.reading->end();
    return noReply();
}

} // namespace zindle
