// The values that a saved number may hold, which the game's own sums keep to.
#pragma once

#include <cstddef>

namespace zindle {

struct ValueRange {
    double low = 0;
    double high = 0;

    /// The value itself when the range holds it, else the end that it passed.
    [[nodiscard]] constexpr double nearest(double value) const {
        return value < low ? low : value > high ? high : value;
    }
};

// A value is refused only where the game cannot hold it or its sums would break: not a number, beyond the
// field's type with room for what play adds, or a count below zero. Any other is the maker's to choose.
namespace sane {
constexpr ValueRange unit{0, 1};       ///< a volume
constexpr ValueRange count{0, 1e9};    ///< whole, never negative, and with room to grow in an int
constexpr ValueRange whole{-1e9, 1e9}; ///< a whole number that nothing adds to
constexpr ValueRange tally{0, 1e15};   ///< points, which stay exact in a double
constexpr ValueRange number{-1e15, 1e15};
constexpr std::size_t textBytes = 2000;
} // namespace sane

} // namespace zindle
