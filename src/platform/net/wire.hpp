// The real network, through libcurl: requests that make progress whenever they are pumped.
#pragma once

#include "platform/net/body_reading.hpp"
#include "platform/net/http.hpp"

namespace zindle {

class Wire {
public:
    Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire();

    /// Moves every exchange on as far as it can go without waiting.
    void pump();
    /// The same, after a short wait for something to happen.
    void waitAndPump();
    /// Ends a wait of `waitAndPump` at once. It may be called from any thread.
    void wakeUp();

private:
    friend class Exchange;

    void* multi_;
};

/// One request on the wire. Destroying it abandons the request.
class Exchange {
public:
    /// With a `reading`, which must outlive it, a successful reply's body goes there as it arrives, and the
    /// reply holds none of it.
    Exchange(Wire& wire, const HttpRequest& request, BodyReading* reading = nullptr);
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange();

    /// Nothing while it is under way; status 0 when it broke down. A failure's status is told also when its
    /// body, which nobody reads, was cut off unread.
    [[nodiscard]] const std::optional<HttpReply>& reply() const { return reply_; }
    /// Goes on receiving, if it was held back while the reading's pipe was full. True when it was: then the
    /// network waited for the reader, not the reader for the network.
    bool resume();

private:
    friend class Wire;

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);
    void finish(bool isWhole);

    Wire& wire_;
    void* easy_;
    BodyReading* reading_;
    bool isPaused_ = false;
    long refusedStatus_ = 0; ///< of a failure whose body the reading was not to get
    std::string received_;
    std::optional<HttpReply> reply_;
};

} // namespace zindle
