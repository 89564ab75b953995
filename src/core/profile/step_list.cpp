#include "core/profile/step_list.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zindle {

std::string stepKey(int step) {
    return fmt::format("step_normal_{}", step);
}

void StepList::store(std::string key, const Json& record) {
    std::string text = encodeJson(record);
    text.shrink_to_fit();
    records_.insert_or_assign(std::move(key), std::move(text));
}

JsonValue StepList::find(std::string_view key) const {
    const auto record = records_.find(key);
    return record == records_.end() ? JsonValue() : JsonValue::decode(record->second);
}

void StepList::assign(const Json& records) {
    records_.clear();
    if (records.is_object())
        for (const auto& [key, record] : records.items())
            store(key, record);
}

std::string StepList::encodeRun(int step, int depth) const {
    std::string members;
    for (int number = step; number >= step - depth; --number) {
        const auto record = records_.find(stepKey(number));
        if (record == records_.end())
            break;
        members += fmt::format(R"({}"{}":{})", members.empty() ? "" : ",", record->first, record->second);
    }
    return '{' + members + '}';
}

} // namespace zindle
