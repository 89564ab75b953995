// The messages of the server link, those who listen for them, and the commands the server may give them.
#pragma once

#include "core/json_value.hpp"
#include "platform/time/timers.hpp"

#include <map>

namespace zindle {

/// The types of the game's messages that the link treats apart.
namespace messageType {
/// The answers to the server's commands, which are the server's to lose when too many wait.
inline constexpr std::string_view pingBack = "pingBack";
inline constexpr std::string_view getBack = "getBack";
/// The statistics' events, which stay out while too many of the game's own messages wait.
inline constexpr std::string_view event = "event";
} // namespace messageType

[[nodiscard]] inline bool isAnswerType(std::string_view type) {
    return type == messageType::pingBack || type == messageType::getBack;
}

struct ConnectMessage {
    struct Status {
        std::string type;
        std::string listener;
        std::optional<std::string> eventName;
        std::optional<std::int64_t> eventCount;
        std::string index; ///< incoming: the id under which it arrived
    };

    Status status;
    JsonValue data; ///< incoming: of any shape
};

/// A field with nothing named below it is allowed together with all it holds.
struct AllowedField {
    std::string name;
    std::vector<AllowedField> below;
};

using FieldTree = std::vector<AllowedField>;

/// What the server may do to a listener besides "ping". An empty part closes its command.
struct AllowList {
    std::map<std::string, Action> callSelf;
    std::map<std::string, std::function<void(const JsonValue& param)>> callGlobal;
    FieldTree get;
    FieldTree set;
    std::function<JsonValue()> read;             ///< the listener's fields, for "get" and "set"
    std::function<void(const JsonValue&)> write; ///< takes them back after a "set"
};

struct ConnectListener {
    /// Gets every message that is no command.
    std::function<void(const ConnectMessage&)> connectListenerCallBack;
    /// Runs after every failed request.
    Action connectListenerError;
    AllowList allowList;
};

/// A registered listener: runs the server's commands on it and hands it all other messages.
class clsConnectListner {
public:
    clsConnectListner(std::string name, ConnectListener listener)
        : name_(std::move(name)), listener_(std::move(listener)) {}

    [[nodiscard]] const std::string& name() const { return name_; }

    /// Gives the answer to queue, if the message asks for one.
    [[nodiscard]] std::optional<ConnectMessage> callBack(const ConnectMessage& message) const;
    void error() const;

private:
    [[nodiscard]] ConnectMessage answer(std::string type, JsonValue data) const;
    void set(const Json& changes) const;

    std::string name_;
    ConnectListener listener_;
};

} // namespace zindle
