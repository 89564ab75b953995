#include "core/link/wire_format.hpp"

#include "core/bxlib.hpp"
#include "core/link/base64.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr double defaultTtl = 10;
constexpr int simulatorDeviceId = 100;

std::optional<double> numberOf(const Json& record, std::string_view name) {
    const Json& field = fieldOf(record, name);
    return field.is_number() ? field.get<double>() : toNumber(textOf(record, name));
}

ReceivedMessage received(const std::string& id, const Json& message, std::int64_t arrivalSeconds) {
    const Json& status = fieldOf(message, "status");
    return {
        .message = {.status = {.type = textOf(status, "type"),
                               .listener = textOf(status, "listener"),
                               .index = id},
                    .data = fieldOf(message, "data")},
        .time = numberOf(status, "time"),
        .requestDelay = numberOf(status, "requestDelay"),
        .ttl = numberOf(status, "ttl").value_or(defaultTtl),
        .localTime = arrivalSeconds,
    };
}

} // namespace

JsonValue wireMessage(const ConnectMessage& message, const std::string& time) {
    const ConnectMessage::Status& own = message.status;
    Json status{{"time", time}};
    if (!own.type.empty())
        status["type"] = own.type;
    if (!own.listener.empty())
        status["listener"] = own.listener;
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

std::string requestBody(std::string_view appName, std::string_view scrambledInformation,
                        const MessageMap& messages) {
    Json connectEnvelope{{"crypt", scrambledInformation}, {"data", Json::object()}};
    for (const auto& [id, message] : messages)
        connectEnvelope["data"][id] = *message;
    return fmt::format("app={}&data={}", appName, clsBase64::encode(encodeJson(connectEnvelope)));
}

std::optional<ServerReply> readReply(std::string_view body, std::int64_t arrivalSeconds) {
    const JsonValue messages = JsonValue::decode(clsBase64::decode(body));
    if (!messages->is_object())
        return {};
    ServerReply reply;
    for (const auto& [id, message] : messages->items()) {
        const Json& type = fieldOf(fieldOf(message, "status"), "type");
        if (type == "acknowledge")
            reply.acknowledged.push_back(id);
        else if (type.is_string())
            reply.messages.push_back(received(id, message, arrivalSeconds));
    }
    std::ranges::stable_sort(reply.messages, {}, &ReceivedMessage::time);
    return reply;
}

} // namespace zindle
