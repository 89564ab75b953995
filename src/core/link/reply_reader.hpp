// Reads a reply of the server as it arrives, with the JSON library's parser, into the messages that the link
// takes of it, in memory that stays within a budget whatever the reply's length.
#pragma once

#include "core/link/wire_format.hpp"
#include "platform/net/body_reading.hpp"

namespace zindle {

/// What one reply may make the link hold of the server's messages, besides its acknowledgements.
struct ReplyBudget {
    /// Of the messages taken and the ids acknowledged unread, all together, as the reading charges them: at
    /// least a value for each event of the parser, and each heap block that it holds. A message that costs
    /// more on its own is acknowledged unread; those that do not fit beside the others wait for a later
    /// reply. The message being read is charged apart, so the reading holds at most twice this, besides what
    /// the parser keeps of the longest text, as long as this, that it is given.
    std::size_t memory = 0;
    /// Messages acknowledged unread in one reply; more of them wait for a later one.
    std::size_t mostUnread = 0;
};

class ReplyReader final : public BodyReader {
public:
    /// `ownIds` are the ids of the game's messages that the request carried: only acknowledgements of those
    /// are kept.
    ReplyReader(std::vector<std::string> ownIds, const ReplyBudget& budget);

    void read(std::istream& body) override;

    /// Nothing unless the body was the Base64 of a JSON object, whole. To be taken once, after the reading.
    [[nodiscard]] std::optional<ServerReply> take() { return std::exchange(reply_, {}); }

private:
    std::vector<std::string> ownIds_; // in order
    ReplyBudget budget_;
    std::optional<ServerReply> reply_;
};

/// Reads a whole body at once, as the link reads one that arrives.
std::optional<ServerReply> readReply(std::string_view body, std::vector<std::string> ownIds,
                                     const ReplyBudget& budget);

} // namespace zindle
