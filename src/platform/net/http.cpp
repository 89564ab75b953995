#include "platform/net/http.hpp"

#include "platform/net/wire.hpp"

#include <algorithm>
#include <stdexcept>

namespace zindle {
namespace {

constexpr Millis inProcessLatency = 50ms;
/// How long virtual time stands still for a real transfer, so that a run repeats.
constexpr Millis virtualPatience = 5s;

HttpReply noReply() {
    return {.status = 0};
}

bool isSuccess(const HttpReply& reply) {
    return reply.status / 100 == 2 && reply.body.size() <= Http::sizeLimit;
}

} // namespace

/// It is answered by a host in the process or over the wire. With neither, it has failed.
struct Http::Transfer {
    Lease lease;
    HttpRequest request;
    Completion completion;
    Millis startedAt;
    Host host;
    std::unique_ptr<Exchange> exchange;
    bool wasAwaited = false;
};

Http::Http(Files& files, const Clock& clock, Timers& timers, bool isVirtual)
    : files_(files), clock_(clock), timers_(timers), isVirtual_(isVirtual) {}

Http::~Http() = default;

void Http::post(const Owner& owner, std::string url, std::string form, Completion completion) {
    start(owner, {.url = std::move(url), .form = std::move(form)}, std::move(completion));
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

void Http::start(const Owner& owner, HttpRequest request, Completion completion) {
    const auto address = parseWebAddress(request.url);
    Transfer& transfer = transfers_.emplace_back(
        Transfer{Lease(owner), std::move(request), std::move(completion), clock_.now()});
    if (!address || !isReachable_)
        return;
    transfer.request.path = address->path;
    if (const auto host = hosts_.find(address->origin); host != hosts_.end()) {
        transfer.host = host->second;
        return;
    }
    if (!wire_)
        wire_ = std::make_unique<Wire>();
    transfer.exchange = std::make_unique<Exchange>(*wire_, transfer.request);
}

void Http::frame() {
    transfers_.remove_if([](const Transfer& transfer) { return !transfer.lease; });
    pumpWire();
    // Only those present now: a completion may start more.
    auto next = transfers_.begin();
    for (std::size_t count = transfers_.size(); count > 0; --count) {
        const auto transfer = next++;
        const auto reply = transfer->lease ? replyTo(*transfer) : std::nullopt;
        if (!reply)
            continue;
        const Completion completion = std::move(transfer->completion);
        transfers_.erase(transfer);
        if (completion)
            completion(!isSuccess(*reply), isSuccess(*reply) ? reply->body : std::string());
    }
}

void Http::pumpWire() {
    if (!wire_ || transfers_.empty())
        return;
    wire_->pump();
    if (!isVirtual_)
        return;
    const auto deadline = std::chrono::steady_clock::now() + virtualPatience;
    for (Transfer& transfer : transfers_)
        if (transfer.exchange && !std::exchange(transfer.wasAwaited, true))
            while (!transfer.exchange->reply() && std::chrono::steady_clock::now() < deadline)
                wire_->waitAndPump();
}

std::optional<HttpReply> Http::replyTo(const Transfer& transfer) const {
    const Millis age = clock_.now() - transfer.startedAt;
    if (const Host host = transfer.host) // a copy: the handler may take the network down
        return hasReached(age, inProcessLatency) ? std::optional(host(transfer.request)) : std::nullopt;
    if (transfer.exchange && (transfer.exchange->reply() || age < timeLimit))
        return transfer.exchange->reply();
    return noReply();
}

} // namespace zindle
