// Timers and per-frame handlers. Each is started with an owner and ends with it.
#pragma once

#include "platform/owner.hpp"
#include "platform/time/clock.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zindle {

using Action = std::function<void()>;

/// Steers a timer or frame handler. One that was never started, or has ended, ignores every request.
class Timer {
public:
    Timer() = default;

    /// True until it has fired for the last time, been cancelled or lost its owner; also while paused.
    [[nodiscard]] bool isPending() const;
    void cancel();
    /// A paused timer keeps the rest of its wait.
    void pause();
    void resume();

private:
    friend class Timers;
    struct Entry;

    explicit Timer(const std::shared_ptr<Entry>& entry) : entry_(entry) {}

    std::weak_ptr<Entry> entry_;
};

class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    /// Runs `action` once, in the first frame at least `delay` from now.
    Timer after(const Owner& owner, Millis delay, Action action);
    /// Runs `action` every `period`, but once a frame at most.
    Timer every(const Owner& owner, Millis period, Action action);
    /// Runs `action` in every frame, after the timers and tweens; the clock holds the frame's time.
    Timer everyFrame(const Owner& owner, Action action);

    void runTimers();
    void runFrameHandlers();

    [[nodiscard]] std::size_t liveCount() const;

private:
    using Entries = std::vector<std::shared_ptr<Timer::Entry>>;

    Timer add(Entries& list, const Owner& owner, Millis delay, std::optional<Millis> period, Action action);

    const Clock& clock_;
    Entries timers_;
    Entries frameHandlers_;
    Entries due_;
    std::uint64_t started_ = 0;
    Millis previousRun_{};
    Millis lateness_{}; // of the timer that is firing
};

} // namespace zindle
