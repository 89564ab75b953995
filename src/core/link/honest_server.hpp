// What an honest server may send in one reply: it knows nothing of the game's limits, acknowledges every
// message, and sends each of its own in every reply until the game acknowledges it. The benchmark and the
// tests send these figures; the link itself has no bound on a reply's length to set from them.
#pragma once

#include <cstddef>

namespace zindle::honest_server {

/// Letters of a long name on the social network.
constexpr std::size_t longestName = 100;
/// A friend list holds 100 friends, and the answer may name the player too.
constexpr std::size_t friendsAnswered = 101;

/// Letters of a long text of an announcement, which a "set" may rewrite.
constexpr std::size_t longestAnnouncementText = 500;

/// Own messages in a request besides the statistics' backlog and the answers: friend lists and scores.
constexpr std::size_t otherOwnMessages = 256;

/// The server's own messages that wait for the game, and the length of each.
constexpr std::size_t pendingMessages = 200;
constexpr std::size_t pendingMessageSize = 256;

} // namespace zindle::honest_server
