// HTTP(S) transfers that never block a frame, hosts that live in the process, and reachability.
#pragma once

#include "platform/files.hpp"
#include "platform/net/body_reading.hpp"
#include "platform/net/web_address.hpp"
#include "platform/signal.hpp"
#include "platform/time/timers.hpp"

#include <list>

namespace zindle {

class Wire;

struct HttpRequest {
    std::string url;
    std::string path;                ///< of the address, from its first slash, without the query
    std::optional<std::string> form; ///< the body of a POST; none for a GET
};

struct HttpReply {
    int status = 200;
    std::string body;
};

class Http {
public:
    /// Runs in a later frame, never inside the call that starts the transfer. A status outside 2xx is an
    /// error. The response is empty after an error.
    using Completion = std::function<void(bool isError, const std::string& response)>;
    /// Runs once both the transfer and the reading of its body are over.
    using ReadCompletion = std::function<void(bool isError)>;
    using Host = std::function<HttpReply(const HttpRequest&)>;

    /// A transfer that takes more game time, or brings more bytes where the body is held whole, fails. The
    /// time is longer than the patience of the server link's watchdog, which is to be the first to give up
    /// on a silent server.
    static constexpr Millis timeLimit = 60s;
    static constexpr std::size_t sizeLimit = 4 << 20;

    Http(Files& files, const Clock& clock, Timers& timers, bool isVirtual);
    ~Http();

    /// Sends `form` as it stands.
    void post(const Owner& owner, std::string url, std::string form, Completion completion);
    /// Sends `form` as it stands, and hands the body of a successful reply to `reader` as it arrives, of
    /// whatever length. The reader may have read part of a body that then failed.
    void post(const Owner& owner, std::string url, std::string form, std::shared_ptr<BodyReader> reader,
              ReadCompletion completion);
    /// Fetches into a file of the documents folder. A failure leaves the folder as it was.
    void download(const Owner& owner, std::string url, std::string fileName, Completion completion);

    /// Requests to the scheme, host and port of `address` get the handler's reply a moment later, and touch
    /// no network. The same host on another port is another server, which this one must not stand in for.
    /// Throws std::invalid_argument when `address` is no web address.
    void serve(std::string_view address, Host handler);

    [[nodiscard]] bool isReachable() const { return isReachable_; }
    /// While the network is down every transfer fails, also those under way.
    void setReachable(bool isReachable);
    /// The listener hears the state in the next frame, and then of each change.
    void watchReachability(const Owner& owner, const std::function<void(bool isReachable)>& listener);

    void frame();
    /// Runs the transfers under way, in real time, until they are over or `patience` has passed, as at the
    /// exit, when no frame is to follow. Hosts in the process answer at once.
    void settle(Millis patience);

private:
    struct Transfer;

    Transfer& start(const Owner& owner, HttpRequest request, Completion completion,
                    std::shared_ptr<BodyReader> reader = nullptr);
    /// In virtual time, waits for what the wire has begun, so that a run repeats.
    void awaitWire();
    /// Runs the completions of the transfers that are over.
    void complete();
    /// The reply, once the transfer and the reading of its body are over.
    [[nodiscard]] std::optional<HttpReply> outcome(Transfer& transfer);
    /// What the host, the wire or their absence has answered so far.
    [[nodiscard]] std::optional<HttpReply> arrived(Transfer& transfer);

    Files& files_;
    const Clock& clock_;
    Timers& timers_;
    bool isVirtual_;
    bool isReachable_ = true;
    Signal<bool> reachability_;
    std::map<Origin, Host> hosts_;
    AbandonedReadings abandonedReadings_; // outlives the wire and the transfers, whose readings it takes
    std::unique_ptr<Wire> wire_;          // made by the first transfer that leaves the process
    std::list<Transfer> transfers_;
};

} // namespace zindle
