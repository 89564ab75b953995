// The bytes of the link's requests and replies.
#pragma once

#include "core/link/connect_listener.hpp"
#include "platform/device.hpp"

namespace zindle {

/// Messages as they travel, by id.
using MessageMap = std::map<std::string, JsonValue>;

/// A message as a request carries it, encoded once: it may go in many requests.
struct EncodedMessage {
    std::string id;   ///< as JSON text
    std::string text; ///< the message as JSON text

    /// In the `data` of a request, with the colon and a comma.
    [[nodiscard]] std::size_t size() const { return id.size() + text.size() + 2; }
};

/// A message of the server, with the header fields that only the link needs.
struct ReceivedMessage {
    ConnectMessage message;
    std::optional<double> time;         ///< orders the delivery; without one it comes first
    std::optional<double> requestDelay; ///< seconds
    double ttl = 0;                     ///< seconds that it may wait for its listener
    std::int64_t localTime = 0;         ///< the second of its arrival
    std::size_t cost = 0;               ///< what holding and handling it costs, in bytes of memory
};

struct ServerReply {
    std::vector<std::string> acknowledged; ///< ids of the game's messages
    std::vector<ReceivedMessage> messages; ///< oldest first
    std::size_t leftOut = 0;               ///< beyond the budget, to be taken from a later reply
    /// Ids of messages that are larger alone than what one reply may bring: they are never read, and are
    /// acknowledged so that the server stops sending them.
    std::vector<std::string> tooLarge;
};

JsonValue wireMessage(const ConnectMessage& message, const std::string& time);
EncodedMessage encodeMessage(const std::string& id, const JsonValue& message);
JsonValue acknowledgement(std::int64_t wallSeconds);

/// The JSON text that every request carries scrambled.
std::string deviceInformation(const Device& device, std::string_view version, std::string_view market);

/// The ids of `messages` must differ.
std::string requestBody(std::string_view appName, std::string_view scrambledInformation,
                        const std::vector<EncodedMessage>& messages);

} // namespace zindle
