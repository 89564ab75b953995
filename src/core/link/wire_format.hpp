// The bytes of the link's requests and replies.
#pragma once

#include "core/link/connect_listener.hpp"
#include "platform/device.hpp"

namespace zindle {

/// Messages as they travel, by id.
using MessageMap = std::map<std::string, JsonValue>;

/// A message of the server, with the header fields that only the link needs.
struct ReceivedMessage {
    ConnectMessage message;
    std::optional<double> time;         ///< orders the delivery; without one it comes first
    std::optional<double> requestDelay; ///< seconds
    double ttl = 0;                     ///< seconds that it may wait for its listener
    std::int64_t localTime = 0;         ///< the second of its arrival
};

struct ServerReply {
    std::vector<std::string> acknowledged; ///< ids of the game's messages
    std::vector<ReceivedMessage> messages; ///< oldest first
};

JsonValue wireMessage(const ConnectMessage& message, const std::string& time);
JsonValue acknowledgement(std::int64_t wallSeconds);

/// The JSON text that every request carries scrambled.
std::string deviceInformation(const Device& device, std::string_view version, std::string_view market);

std::string requestBody(std::string_view appName, std::string_view scrambledInformation,
                        const MessageMap& messages);

/// Nothing unless the body is the Base64 of a JSON object. Entries that are no messages are passed over.
std::optional<ServerReply> readReply(std::string_view body, std::int64_t arrivalSeconds);

} // namespace zindle
