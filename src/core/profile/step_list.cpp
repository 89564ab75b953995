/*
 * Keeps step records as JSON text in a map sorted by key, and moves them between that map and JSON
 * objects. `assign` refills the map from a parsed object and reports the step records it drops,
 * `store` adds or replaces one, and `encodeRun` joins stored texts into a new object without
 * parsing them. `stepKey` and `stepOfKey` turn a number into a key and back, and the second
 * accepts only what the first would write.
 */
#include "core/profile/step_list.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace zindle {

namespace {

constexpr std::string_view keyStart = "step_normal_";

} // namespace

std::optional<int> stepOfKey(std::string_view key) {
    int step = 0;
    // `substr` throws when its offset is past the end, so the offset is capped: the key "step"
    // gives offset 4 and no digits, and `from_chars` then reports an error.
    const std::string_view digits = key.substr(std::min(key.size(), keyStart.size()));
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), step);
    const bool isHeld = read.ec == std::errc() && step > 0 && step <= lastStep;
    // Building the key again refuses what `from_chars` lets through: "step_normal_07" and
    // "step_normal_7x" both read as 7, but neither equals "step_normal_7". It also refuses a key
    // with another start of the same length.
    return isHeld && key == stepKey(step) ? std::optional(step) : std::nullopt;
}

bool isObjectRecord(const Json& record) {
    return record.is_object();
}

// Goes by the start of the key alone, so "step_normal_x" is checked as a record too, while keys
// with another start are passed over.
bool isEveryStepRecord(const Json& records, const RecordCheck& check) {
    if (!records.is_object())
        return false;
    bool isAny = false;
    for (const auto& [key, record] : records.items()) {
        if (!key.starts_with(keyStart))
            continue;
        if (!check(record))
            return false;
        isAny = true;
    }
    // Still false for an empty object or one with other keys only: without a step record there is
    // nothing that passed.
    return isAny;
}

std::string stepKey(int step) {
    return fmt::format("{}{}", keyStart, step);
}

void StepList::store(std::string key, const Json& record) {
    std::string text = encodeJson(record);
    text.shrink_to_fit();
    records_.insert_or_assign(std::move(key), std::move(text));
}

// Decodes the text anew on each call, so the result does not point into the map. A missing key
// gives a default `JsonValue`.
JsonValue StepList::find(std::string_view key) const {
    const auto record = records_.find(key);
    return record == records_.end() ? JsonValue() : JsonValue::decode(record->second);
}

// The key is tested before `isSound` sees the record. "step_normal_007" has the start of a step
// key but is not one that `stepKey` writes, so it is reported as damaged and not stored.
std::vector<std::string> StepList::assign(const Json& records, const RecordCheck& isSound) {
    records_.clear();
    std::vector<std::string> damaged;
    if (!records.is_object())
        return damaged;
    for (const auto& [key, record] : records.items()) {
        // Other keys are no business of the game's, and no save writes them again.
        if (!key.starts_with(keyStart))
            store(key, record);
        else if (stepOfKey(key) && isSound(record))
            store(key, record);
        else
            damaged.push_back(key);
    }
    return damaged;
}

// Looks at each key because the map sorts them as text: "step_normal_10" comes before
// "step_normal_9", so the last entry need not be the newest step.
std::optional<int> StepList::newestStep() const {
    std::optional<int> newest;
    for (const auto& [key, record] : records_)
        if (const auto step = stepOfKey(key))
            newest = std::max(newest.value_or(0), *step);
    return newest;
}

// With step 7 and depth 2 it tries 7, 6 and 5, so up to `depth` + 1 records. If 6 is missing, only
// 7 is written, even where 5 is held; if 7 itself is missing, the result is "{}".
std::string StepList::encodeRun(int step, int depth) const {
    std::string members;
    for (int number = step; number >= step - depth; --number) {
        const auto record = records_.find(stepKey(number));
        if (record == records_.end())
            break;
        // The key goes between quotes unescaped, which holds because `stepKey` makes it of
        // letters, underscores and digits. The record is JSON text already and goes in as it is.
        members += fmt::format(R"({}"{}":{})", members.empty() ? "" : ",", record->first, record->second);
    }
    return '{' + members + '}';
}

} // namespace zindle
