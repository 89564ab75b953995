// Damages JSON by chance: its structure, as a careless program would, or its bytes, as a bad disk would.
#pragma once

#include "platform/json_fwd.hpp"
#include "platform/random.hpp"

#include <string>

namespace zindle {

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    /// The text of `value` after a few changes. Most are still JSON.
    std::string mutated(Json value);
    std::string withBadBytes(std::string bytes);

    Random random;

private:
    void changeOne(Json& root);
    Json nastyValue(const Json& old);
};

} // namespace zindle
