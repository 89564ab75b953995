// The seedable source of all chance in the game.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace zindle {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    void seed(std::uint64_t value) { engine_.seed(value); }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }

    /// A number from 0 up to, but not including, 1.
    double fraction() { return std::uniform_real_distribution()(engine_); }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[static_cast<std::size_t>(between(0, static_cast<int>(std::size(list)) - 1))];
    }

private:
    std::mt19937_64 engine_;
};

} // namespace zindle
