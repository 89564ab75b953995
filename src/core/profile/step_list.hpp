// The board after every classic step, by key.
#pragma once

#include "core/json_value.hpp"
#include "core/profile/value_ranges.hpp"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zindle {

/// The highest step that a profile holds. A game that gets there goes on at it.
constexpr int lastStep = static_cast<int>(sane::count.high);

/// "step_normal_" and the number, from 1 to `lastStep`.
std::string stepKey(int step);
/// The step that a key names, if it names one that a profile can hold.
std::optional<int> stepOfKey(std::string_view key);

/// Whether a record that the file holds is one that the game could have written on this screen. It is the
/// game's to tell.
using RecordCheck = std::function<bool(const Json& record)>;
/// Any JSON object: all that can be told of a record without the game.
bool isObjectRecord(const Json& record);
/// Whether a JSON object holds records of steps, and every one of them passes `check`.
bool isEveryStepRecord(const Json& records, const RecordCheck& check);

class StepList {
public:
    void store(std::string key, const Json& record);
    [[nodiscard]] bool contains(std::string_view key) const { return records_.contains(key); }
    [[nodiscard]] JsonValue find(std::string_view key) const;

    /// Takes the members of a JSON object in place of all it held; any other value leaves it empty. Gives
    /// the keys that it left out for damage: a key of a step that no profile holds, or a record that fails
    /// `isSound`.
    std::vector<std::string> assign(const Json& records, const RecordCheck& isSound);
    /// The step of the newest record. Nothing when there are none.
    [[nodiscard]] std::optional<int> newestStep() const;
    /// A JSON object of `step` and up to `depth` steps before it. A missing step ends the run.
    [[nodiscard]] std::string encodeRun(int step, int depth) const;

private:
    // As text, a record takes a fraction of the memory, and there is one for every move of a run.
    std::map<std::string, std::string, std::less<>> records_;
};

} // namespace zindle
