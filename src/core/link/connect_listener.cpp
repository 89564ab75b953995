#include "core/link/connect_listener.hpp"

#include "core/bxlib.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr int deepestCopiedLevel = 15;

/// How far a field is allowed: null when not at all. An empty tree allows everything.
const FieldTree* allowedBelow(const FieldTree& tree, std::string_view name) {
    if (tree.empty())
        return &tree;
    const auto field = std::ranges::find(tree, name, &AllowedField::name);
    return field == tree.end() ? nullptr : &field->below;
}

bool isLeftOut(const std::string& name, const Json& ignoreVarList) {
    return name == "connectListener" || name == "connectObject" || ignoreVarList.contains(name);
}

Json snapshot(const Json& value, const FieldTree& tree, const Json& ignoreVarList, int level) {
    if (!value.is_structured())
        return value;
    if (level > deepestCopiedLevel)
        return Json::object();
    Json copy(value.type());
    for (const auto& [name, field] : value.items()) {
        const FieldTree* below = allowedBelow(tree, name);
        if (!below || field.is_null() || isLeftOut(name, ignoreVarList))
            continue;
        Json& place = copy.is_array() ? copy.emplace_back() : copy[name];
        place = snapshot(field, *below, ignoreVarList, level + 1);
    }
    return copy;
}

bool isPlain(const Json& value) {
    return value.is_primitive() && !value.is_null();
}

void overwrite(Json& record, const Json& changes, const FieldTree& tree) {
    if (!record.is_object() || !changes.is_object())
        return;
    for (const auto& [name, change] : changes.items()) {
        const FieldTree* below = allowedBelow(tree, name);
        const auto field = record.find(name);
        if (!below || field == record.end())
            continue;
        if (isPlain(change) && isPlain(*field))
            *field = toTypeValue(change);
        else
            overwrite(*field, change, *below);
    }
}

template <class Operations, class... Params>
void call(const Operations& operations, const Json& data, const Params&... params) {
    if (const auto operation = operations.find(textOf(data, "functionName")); operation != operations.end())
        operation->second(params...);
}

} // namespace

std::optional<ConnectMessage> clsConnectListner::callBack(const ConnectMessage& message) const {
    const std::string& type = message.status.type;
    const Json& data = *message.data;
    const AllowList& allowed = listener_.allowList;

    if (type == "ping")
        return answer(std::string(messageType::pingBack), Json::object());
    if (type == "get") {
        if (!allowed.get.empty())
            return answer(std::string(messageType::getBack),
                          snapshot(*allowed.read(), allowed.get, fieldOf(data, "ignoreVarList"), 0));
    } else if (type == "set") {
        set(data);
    } else if (type == "callSelf") {
        call(allowed.callSelf, data);
    } else if (type == "callGlobal") {
        if (const JsonValue param = fieldOf(data, "param"))
            call(allowed.callGlobal, data, param);
    } else if (listener_.connectListenerCallBack) {
        listener_.connectListenerCallBack(message);
    }
    return {};
}

void clsConnectListner::error() const {
    if (listener_.connectListenerError)
        listener_.connectListenerError();
}

ConnectMessage clsConnectListner::answer(std::string type, JsonValue data) const {
    return {.status = {.type = std::move(type), .listener = name_}, .data = std::move(data)};
}

void clsConnectListner::set(const Json& changes) const {
    const AllowList& allowed = listener_.allowList;
    if (allowed.set.empty())
        return;
    Json fields = *allowed.read();
    overwrite(fields, changes, allowed.set);
    allowed.write(std::move(fields));
}

} // namespace zindle
