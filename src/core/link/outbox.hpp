// What waits to go to the maker's server: the game's own messages, its answers to the server's commands and
// the acknowledgements, and how much of it one request carries.
#pragma once

#include "core/link/wire_format.hpp"

namespace zindle {

class Outbox {
public:
    enum class Origin {
        own,   ///< kept until the server acknowledges it, however long that takes
        answer ///< to a command of the server, which is the server's to lose when too many wait
    };

    /// The most answers that wait. The server's commands can ask for more than the game may hold.
    static constexpr std::size_t mostAnswers = 64;
    /// The JSON text of the answers in one request; the others wait for the next. The game's own messages
    /// all go in every request: the player may be waiting for one.
    static constexpr std::size_t longestAnswerData = 64 << 10;

    /// Waits for every request until the server acknowledges it. An answer is refused, and false given,
    /// when `mostAnswers` wait or it is too large for any request.
    bool queue(const std::string& id, const JsonValue& message, Origin origin);
    /// Goes with the next request alone, in place of one that waits there under the same id.
    void queueAcknowledgement(const std::string& id, const JsonValue& acknowledgement);
    /// The server has the message of that id, if one waits.
    void acknowledge(const std::string& id);

    [[nodiscard]] bool contains(const std::string& id) const {
        return waiting_.contains(id) || acknowledgements_.contains(id);
    }
    [[nodiscard]] std::size_t ownCount() const { return waiting_.size() - answerCount_; }
    /// The ids of the messages that wait for an acknowledgement, answers too.
    [[nodiscard]] std::vector<std::string> waitingIds() const;

    /// What the next request carries: the acknowledgements, which leave, every own message, and the oldest
    /// answers that fit.
    std::vector<EncodedMessage> nextRequest();
    void clear();

private:
    struct Entry {
        EncodedMessage message;
        std::uint64_t order;
        Origin origin;
    };

    using Waiting = std::map<std::string, Entry>;

    [[nodiscard]] std::vector<Waiting::const_iterator> byPriority() const;

    Waiting waiting_;
    // They bear the server's ids, and must not displace a message that has the same.
    std::map<std::string, EncodedMessage> acknowledgements_;
    std::size_t answerCount_ = 0;
    std::uint64_t queuedCount_ = 0;
};

} // namespace zindle
