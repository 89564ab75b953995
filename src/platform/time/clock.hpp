// The game's clocks. They move only when the host says so, which lets the drive repeat a run exactly.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace zindle {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;

constexpr Millis frameTime = 1000.0ms / 60;

/// Whether `moment` has come. Sums of sixtieths of a second are not exact, hence the slack.
constexpr bool hasReached(Millis now, Millis moment) {
    return now >= moment - 0.01ms;
}

class Clock {
public:
    /// With a start, the wall clock and the processor time are virtual too; without, the system's.
    explicit Clock(std::optional<std::int64_t> virtualWallStart) : virtualWallStart_(virtualWallStart) {}

    /// Game time since the start. It stands still while the game is suspended.
    [[nodiscard]] Millis now() const { return now_; }

    /// Time since the start, suspensions included.
    [[nodiscard]] Millis uptime() const { return now_ + suspended_; }

    /// Unix time in whole seconds.
    [[nodiscard]] std::int64_t wallSeconds() const {
        if (!virtualWallStart_)
            return std::time(nullptr);
        return *virtualWallStart_ + std::chrono::floor<std::chrono::seconds>(uptime() + 0.01ms).count();
    }

    /// Processor time used so far, in seconds.
    [[nodiscard]] double processorSeconds() const {
        if (!virtualWallStart_)
            return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        return static_cast<double>(std::chrono::round<std::chrono::milliseconds>(now_).count()) / 1000;
    }

    void advance(Millis elapsed) { now_ += elapsed; }
    void advanceSuspended(Millis elapsed) { suspended_ += elapsed; }

private:
    std::optional<std::int64_t> virtualWallStart_;
    Millis now_{};
    Millis suspended_{};
};

} // namespace zindle
