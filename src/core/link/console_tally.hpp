// A console line about something that may happen at every request, said at most once a minute.
#pragma once

#include "platform/time/clock.hpp"

#include <cstddef>
#include <optional>
#include <utility>

namespace zindle {

class ConsoleTally {
public:
    struct Due {
        std::size_t count; ///< since the line was last said
        std::size_t times; ///< the occasions that added to it
    };

    static constexpr Millis quietTime = 1min;

    /// Adds to the count, and gives what the line is to say when it is due: the first time, and then once
    /// `quietTime` has passed since it was last said.
    [[nodiscard]] std::optional<Due> add(Millis now, std::size_t count) {
        count_ += count;
        ++times_;
        if (saidAt_ && !hasReached(now, *saidAt_ + quietTime))
            return {};
        saidAt_ = now;
        return Due{std::exchange(count_, 0), std::exchange(times_, 0)};
    }

private:
    std::size_t count_ = 0;
    std::size_t times_ = 0;
    std::optional<Millis> saidAt_;
};

} // namespace zindle
