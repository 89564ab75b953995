/*
 * Builds the body of a request out of the link's messages. A message is first shaped as JSON, then
 * encoded to text together with its id, and requestBody joins those texts into one envelope and
 * puts it in Base64. Nothing is kept between calls.
 */
#include "core/link/wire_format.hpp"

#include "core/bxlib.hpp"
#include "core/link/base64.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr int simulatorDeviceId = 100;

} // namespace

JsonValue wireMessage(const ConnectMessage& message, const std::string& time) {
    const ConnectMessage::Status& own = message.status;
    Json status{{"time", time}};
    if (!own.type.empty())
        status["type"] = own.type;
    if (!own.listener.empty())
        status["listener"] = own.listener;
    // Presence decides for these two, not the value: an eventCount of 0 is still sent, while an
    // empty type or listener is left out.
    if (own.eventName)
        status["eventName"] = *own.eventName;
    if (own.eventCount)
        status["eventCount"] = *own.eventCount;
    return JsonValue::record({{"status", status}, {"data", message.data}});
}

JsonValue acknowledgement(std::int64_t wallSeconds) {
    return JsonValue::record({{"status", Json{{"type", "acknowledge"}, {"time", wallSeconds}}}});
}

std::string deviceInformation(const Device& device, std::string_view version, std::string_view market) {
    const bool isSimulator = device.environment == Environment::simulator;
    return encodeJson({
        {"ver", version},
        {"src", market},
        {"deviceID", isSimulator ? Json(simulatorDeviceId) : Json(device.deviceID)},
        {"platformName", device.platformName},
        {"platformVersion", device.platformVersion},
        {"maxTextureSize", device.maxTextureSize},
        {"architectureInfo", device.architectureInfo},
        {"model", device.model},
        {"uiLanguage", device.uiLanguage.value_or("nil")},
    });
}

EncodedMessage encodeMessage(const std::string& id, const JsonValue& message) {
    // The id is encoded with its quotes and escapes, so that requestBody can use it as a key
    // unchanged.
    return {.id = encodeJson(id), .text = encodeJson(*message)};
}

std::string requestBody(std::string_view appName, std::string_view scrambledInformation,
                        const std::vector<EncodedMessage>& messages) {
    // Joined from texts that the encoder made, so that a message is not copied and encoded anew each time.
    std::size_t size = 2;
    // For the id "a" and the message {}, 2 + 3 + 2 + 2 = 9 bytes are reserved for the 8 of
    // {"a":{}}.
    for (const EncodedMessage& message : messages)
        size += message.size();
    std::string data;
    data.reserve(size);
    // Still empty means that no message came before, hence the brace; after the loop it means
    // there were none.
    for (const EncodedMessage& message : messages)
        data.append(data.empty() ? "{" : ",").append(message.id).append(":").append(message.text);
    data.append(data.empty() ? "{}" : "}");
    const std::string connectEnvelope =
        fmt::format(R"({{"crypt":{},"data":{}}})", encodeJson(scrambledInformation), data);
    return fmt::format("app={}&data={}", appName, clsBase64::encode(connectEnvelope));
}

} // namespace zindle
