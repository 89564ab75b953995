// HTTP(S) transfers that never block a frame, hosts that live in the process, and reachability.
#pragma once

#include "platform/files.hpp"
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
    using Host = std::function<HttpReply(const HttpRequest&)>;

    /// A transfer that takes more game time, or brings more bytes, fails. The time is longer than the
    /// patience of the server link's watchdog, which is to be the first to give up on a silent server.
    static constexpr Millis timeLimit = 60s;
    static constexpr std::size_t sizeLimit = 4 << 20;

    Http(Files& files, const Clock& clock, Timers& timers, bool isVirtual);
    ~Http();

    /// Sends `form` as it stands.
    void post(const Owner& owner, std::string url, std::string form, Completion completion);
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

private:
    struct Transfer;

    void start(const Owner& owner, HttpRequest request, Completion completion);
    void pumpWire();
    [[nodiscard]] std::optional<HttpReply> replyTo(const Transfer& transfer) const;

    Files& files_;
    const Clock& clock_;
    Timers& timers_;
    bool isVirtual_;
    bool isReachable_ = true;
    Signal<bool> reachability_;
    std::map<Origin, Host> hosts_;
    std::unique_ptr<Wire> wire_; // made by the first transfer that leaves the process
    std::list<Transfer> transfers_;
};

} // namespace zindle
