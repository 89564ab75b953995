// The real network, through libcurl, on a thread of its own: the frame only starts requests and takes their
// replies, and never waits for the network or pays for the bytes that it moves.
#pragma once

#include "platform/net/body_reading.hpp"
#include "platform/net/http.hpp"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zindle {

class Wire {
public:
    Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    /// Abandons what is under way, and waits for the network's thread.
    ~Wire();

    /// Waits a moment, or less if an exchange ends or is held back by its reader meanwhile.
    void waitForNews();
    /// Has the network's thread look again at once: at a reader that has room. It may be called from any
    /// thread.
    void wakeUp();

private:
    friend class Exchange;
    struct Transfer;

    void run();
    void start(const std::shared_ptr<Transfer>& transfer);
    void abandon(const std::shared_ptr<Transfer>& transfer);
    void tellNews();

    void* multi_;
    std::mutex mutex_;
    std::condition_variable news_;
    std::size_t newsCount_ = 0;
    std::vector<std::shared_ptr<Transfer>> starting_;
    std::vector<std::shared_ptr<Transfer>> abandoned_;
    bool isStopping_ = false;
    std::thread network_; // last, so that it starts when all else is there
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

    [[nodiscard]] bool isOver() const;
    /// Nothing while it is under way; status 0 when it broke down. A failure's status is told also when its
    /// body, which nobody reads, was cut off unread, and so is a success's whose reader refused the rest.
    [[nodiscard]] std::optional<HttpReply> reply() const;
    /// True once after the network was held back while the reading's pipe was full: then the network waited
    /// for the reader, not the reader for the network.
    [[nodiscard]] bool wasHeldBack();

private:
    Wire& wire_;
    std::shared_ptr<Wire::Transfer> transfer_;
};

} // namespace zindle
