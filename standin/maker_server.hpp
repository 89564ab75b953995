// A local stand-in for the maker's statistics and control server.
#pragma once

#include "core/link/crypt.hpp"
#include "core/link/wire_format.hpp"
#include "platform/net/http.hpp"

#include <deque>

namespace zindle {

class MakerServer {
public:
    struct Received {
        std::string id;
        JsonValue message;
    };

    /// How many of the game's messages are remembered: a request may carry a backlog of a thousand.
    static constexpr std::size_t receivedLimit = 2000;

    explicit MakerServer(std::string_view cryptKey) : crypt_(cryptKey) {}

    /// Answers one request: acknowledges every message, and carries all of its own that wait. A body that
    /// makes no sense gets a reply without messages.
    std::string handle(std::string_view requestBody);

    /// Puts a message into every reply until the game acknowledges it, and gives its id.
    /// `header` is a record of further fields of the status, such as `ttl` or `requestDelay`.
    std::string queue(std::string_view type, std::string_view listener, const JsonValue& data = {},
                      const JsonValue& header = {});
    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }

    /// The game's latest messages, each once, without its acknowledgements.
    [[nodiscard]] const std::deque<Received>& received() const { return received_; }
    [[nodiscard]] std::vector<JsonValue> received(std::string_view type) const;
    /// As the latest request gave it.
    [[nodiscard]] const JsonValue& deviceInformation() const { return deviceInformation_; }
    [[nodiscard]] int requestCount() const { return requestCount_; }

private:
    void take(const std::string& id, const Json& message);
    void keepScore(const Json& data);
    void answerFriendList(const Json& data);
    [[nodiscard]] std::optional<std::int64_t> scoreOf(const std::string& id, const std::string& mode) const;

    clsCrypt crypt_;
    MessageMap pending_;
    std::deque<Received> received_;
    std::map<std::pair<std::string, std::string>, std::int64_t> scores_; // by player's id and mode
    JsonValue deviceInformation_;
    int requestCount_ = 0;
    int queuedCount_ = 0;
};

/// Requests to the scheme, host and port of `pingUrl` then reach `server`, which must last as long, and
/// touch no network.
void serveInProcess(MakerServer& server, Http& http, std::string_view pingUrl);

} // namespace zindle
