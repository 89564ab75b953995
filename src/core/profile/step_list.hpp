// The board after every classic step, by key.
#pragma once

#include "core/json_value.hpp"

#include <map>
#include <optional>

namespace zindle {

/// "step_normal_" and the number.
std::string stepKey(int step);

class StepList {
public:
    void store(std::string key, const Json& record);
    [[nodiscard]] bool contains(std::string_view key) const { return records_.contains(key); }
    [[nodiscard]] JsonValue find(std::string_view key) const;

    /// Takes the members of a JSON object in place of all it held. Any other value leaves it empty.
    void assign(const Json& records);
    struct Run {
        int newest = 0;
        bool isUnbroken = false; ///< every step from the oldest record to the newest has one
    };

    /// The steps of the records. Nothing when there are none.
    [[nodiscard]] std::optional<Run> run() const;
    /// A JSON object of `step` and up to `depth` steps before it. A missing step ends the run.
    [[nodiscard]] std::string encodeRun(int step, int depth) const;

private:
    // As text, a record takes a fraction of the memory, and there is one for every move of a run.
    std::map<std::string, std::string, std::less<>> records_;
};

} // namespace zindle
