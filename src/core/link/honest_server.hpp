// What an honest server may send in one reply at most. It knows nothing of the game's limits: it acknowledges
// every message, sends its own until they are acknowledged, and may hold many. The link's limits are set from
// these figures, and the benchmark and the tests send them.
#pragma once

#include <cstddef>

namespace zindle::honest_server {

/// Bytes of JSON for a letter that is not ASCII, since many encoders write "\u0416" for it.
constexpr std::size_t escapedLetter = 6;
/// Letters of a long name on the social network.
constexpr std::size_t longestName = 100;
/// A friend list holds 100 friends, and the answer may name the player too.
constexpr std::size_t friendsAnswered = 101;
/// Of one friend's entry, besides the name: the id, the score and the brackets.
constexpr std::size_t friendEntryFrame = 100;
/// Values in one friend's entry: the entry, its id, name and score, and the score's value.
constexpr std::size_t friendEntryValues = 5;

/// A "set" may rewrite both announcements, each with a title, two texts and two buttons' labels.
constexpr std::size_t announcements = 2;
constexpr std::size_t textsOfAnnouncement = 5;
constexpr std::size_t longestAnnouncementText = 500; ///< letters
/// The other fields that a "set" of the whole profile may hold, in bytes of JSON.
constexpr std::size_t restOfProfile = 8 << 10;

/// Own messages in a request besides the statistics' backlog and the answers: friend lists and scores.
constexpr std::size_t otherOwnMessages = 256;
/// An acknowledgement under one of the game's ids, in bytes of JSON.
constexpr std::size_t acknowledgementSize = 64;

/// The server's own messages that wait for the game, and the length of each.
constexpr std::size_t pendingMessages = 200;
constexpr std::size_t pendingMessageSize = 256;

} // namespace zindle::honest_server
