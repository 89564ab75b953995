// The real network, through libcurl: requests that make progress whenever they are pumped.
#pragma once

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

private:
    friend class Exchange;

    void* multi_;
};

/// One request on the wire. Destroying it abandons the request.
class Exchange {
public:
    Exchange(Wire& wire, const HttpRequest& request);
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange();

    /// Nothing while it is under way; status 0 when it broke down.
    [[nodiscard]] const std::optional<HttpReply>& reply() const { return reply_; }

private:
    friend class Wire;

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);
    void finish(bool isWhole);

    Wire& wire_;
    void* easy_;
    std::string received_;
    std::optional<HttpReply> reply_;
};

} // namespace zindle
