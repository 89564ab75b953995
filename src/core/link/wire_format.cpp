#include "core/link/wire_format.hpp"

#include "core/bxlib.hpp"
#include "core/link/base64.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <span>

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

EncodedMessage encodeMessage(const std::string& id, const JsonValue& message) {
    return {.id = encodeJson(id), .text = encodeJson(*message)};
}

std::string requestBody(std::string_view appName, std::string_view scrambledInformation,
                        const std::vector<EncodedMessage>& messages) {
    // Joined from texts that the encoder made, so that a message is not copied and encoded anew each time.
    std::size_t size = 2;
    for (const EncodedMessage& message : messages)
        size += message.size();
    std::string data;
    data.reserve(size);
    for (const EncodedMessage& message : messages)
        data.append(data.empty() ? "{" : ",").append(message.id).append(":").append(message.text);
    data.append(data.empty() ? "{}" : "}");
    const std::string connectEnvelope =
        fmt::format(R"({{"crypt":{},"data":{}}})", encodeJson(scrambledInformation), data);
    return fmt::format("app={}&data={}", appName, clsBase64::encode(connectEnvelope));
}

std::optional<ServerReply> readReply(std::string_view body, std::int64_t arrivalSeconds,
                                     std::size_t mostMessages) {
    const JsonValue messages = JsonValue::decode(clsBase64::decode(body));
    if (!messages->is_object())
        return {};
    struct Typed {
        std::optional<double> time;
        const std::string* id;
        const Json* message;
    };
    ServerReply reply;
    std::vector<Typed> typed;
    for (const auto& [id, message] : messages->get_ref<const Json::object_t&>()) {
        const Json& status = fieldOf(message, "status");
        const Json& type = fieldOf(status, "type");
        if (type == "acknowledge")
            reply.acknowledged.push_back(id);
        else if (type.is_string())
            typed.push_back({numberOf(status, "time"), &id, &message});
    }
    std::ranges::stable_sort(typed, {}, &Typed::time);
    const std::size_t read = std::min(typed.size(), mostMessages);
    for (const Typed& each : std::span(typed).first(read))
        reply.messages.push_back(received(*each.id, *each.message, arrivalSeconds));
    reply.leftOut = typed.size() - read;
    return reply;
}

} // namespace zindle
