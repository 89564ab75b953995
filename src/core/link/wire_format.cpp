#include "core/link/wire_format.hpp"

#include "core/bxlib.hpp"
#include "core/link/base64.hpp"
#include "core/link/json_outline.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <unordered_map>

namespace zindle {
namespace {

constexpr double defaultTtl = 10;
constexpr int simulatorDeviceId = 100;

std::optional<double> numberOf(const Json& record, std::string_view name) {
    const Json& field = fieldOf(record, name);
    return field.is_number() ? field.get<double>() : toNumber(textOf(record, name));
}

/// What a message's status says of its type and time, read without building the message.
struct Header {
    std::optional<std::string> type;
    std::optional<double> time;
};

constexpr JsonProbe statusProbe{.record = "status", .fields = {"type", "time"}};

Header headerOf(const JsonMember& message) {
    const auto [type, time] = message.probed;
    if (!type.starts_with('"'))
        return {};
    return {.type = textOfString(type),
            .time = toNumber(time.starts_with('"') ? textOfString(time) : std::string(time))};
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
                                     const ReplyLimits& limits) {
    const std::string text = clsBase64::decode(body);
    const auto entries = outlineObject(text, statusProbe);
    if (!entries)
        return {};
    struct Typed {
        std::optional<double> time;
        std::string id;
        JsonMember message;
    };
    // So that a heap holds the oldest on top. Without a time, a message counts as the oldest.
    const auto isNewer = [](const Typed& one, const Typed& other) {
        return std::tie(other.time, other.id) < std::tie(one.time, one.id);
    };
    // As in a decoded object, the last entry under an id counts.
    std::unordered_map<std::string, JsonMember> byId;
    byId.reserve(entries->size());
    for (const JsonMember& entry : *entries)
        byId.insert_or_assign(textOfString(entry.name), entry);

    ServerReply reply;
    std::vector<Typed> typed;
    for (auto& [id, message] : byId) {
        const Header header = headerOf(message);
        if (header.type == "acknowledge")
            reply.acknowledged.push_back(id);
        else if (!header.type)
            continue;
        else if (message.values > limits.mostValues || message.value.size() > limits.longestText)
            reply.tooLarge.push_back(id);
        else
            typed.push_back({header.time, id, message});
    }
    // Only the oldest few are needed, so they are not all put in order.
    std::ranges::make_heap(typed, isNewer);
    std::size_t values = 0;
    std::size_t length = 0;
    for (; !typed.empty() && reply.messages.size() < limits.mostMessages; typed.pop_back()) {
        std::ranges::pop_heap(typed, isNewer);
        const JsonMember& message = typed.back().message;
        values += message.values;
        length += message.value.size();
        if (values > limits.mostValues || length > limits.longestText)
            break;
        reply.messages.push_back(
            received(typed.back().id, *JsonValue::decode(message.value), arrivalSeconds));
    }
    reply.leftOut = typed.size();
    return reply;
}

} // namespace zindle
