/*
 * Keeps timers and frame handlers as shared entries that a Timer handle can reach while they
 * exist. An entry lives as long as its lease; cancelling it or firing it once only drops the
 * lease, and the next run erases it. A run of timers gathers what is due, sorts it and fires it,
 * while `lateness_` tells new timers how far behind its moment the present one fired.
 */
#include "platform/time/timers.hpp"

#include <algorithm>
#include <tuple>

namespace zindle {

struct Timer::Entry {
    const Clock& clock;
    Lease lease;
    std::uint64_t order;
    Millis due;
    std::optional<Millis> period;
    Action action;
    std::optional<Millis> pausedAt;

    [[nodiscard]] bool isLive() const { return static_cast<bool>(lease); }
    [[nodiscard]] bool isDue() const { return isLive() && !pausedAt && hasReached(clock.now(), due); }
};

bool Timer::isPending() const {
    const auto entry = entry_.lock();
    return entry && entry->isLive();
}

void Timer::cancel() {
    // The lists stay untouched, so an action may cancel its own timer or another in the middle of
    // a run.
    if (const auto entry = entry_.lock())
        entry->lease = {};
}

void Timer::pause() {
    if (const auto entry = entry_.lock(); entry && !entry->pausedAt)
        entry->pausedAt = entry->clock.now();
}

void Timer::resume() {
    if (const auto entry = entry_.lock(); entry && entry->pausedAt) {
        // Shifts the due moment by the length of the pause: due at 500, paused at 200 and resumed
        // at 900, it fires at 1200, still 300 away.
        entry->due += entry->clock.now() - *entry->pausedAt;
        entry->pausedAt.reset();
    }
}

Timer Timers::after(const Owner& owner, Millis delay, Action action) {
    return add(timers_, owner, delay, std::nullopt, std::move(action));
}

Timer Timers::every(const Owner& owner, Millis period, Action action) {
    return add(timers_, owner, period, period, std::move(action));
}

Timer Timers::everyFrame(const Owner& owner, Action action) {
    // The due moment has come at once and is not moved by firing, so the handler runs in each
    // frame unless paused.
    return add(frameHandlers_, owner, 0ms, 0ms, std::move(action));
}

Timer Timers::add(Entries& list, const Owner& owner, Millis delay, std::optional<Millis> period,
                  Action action) {
    // A timer armed by another counts from when that one was due, so that chains do not drift by frames.
    const Millis due = clock_.now() - lateness_ + delay;
    return Timer(list.emplace_back(std::make_shared<Timer::Entry>(
        Timer::Entry{clock_, Lease(owner), started_++, due, period, std::move(action)})));
}

void Timers::runTimers() {
    std::erase_if(timers_, [](const auto& entry) { return !entry->isLive(); });
    due_.clear();
    std::ranges::copy_if(timers_, std::back_inserter(due_), [](const auto& entry) { return entry->isDue(); });
    // Timers due at the same moment fire in the order in which they were started.
    std::ranges::sort(due_, {}, [](const auto& entry) { return std::tuple(entry->due, entry->order); });

    for (const auto& entry : due_) {
        // An earlier action in this run may have cancelled or paused this one, or ended its owner.
        if (!entry->isDue())
            continue;
        // Never before the previous run, so short periods build up no backlog. With runs at 100,
        // 116.7 and 133.3, a 10 ms timer due at 105 fires in the second and is next due at 115;
        // the third counts it from 116.7, not 115.
        const Millis firedAt = std::max(entry->due, previousRun_);
        // Settled before the action runs, so that a cancel or pause from inside it is not
        // overwritten.
        if (entry->period)
            entry->due = firedAt + *entry->period;
        else
            entry->lease = {};
        lateness_ = clock_.now() - firedAt;
        entry->action();
    }
    due_.clear();
    // Timers armed outside a run count from the present moment.
    lateness_ = {};
    previousRun_ = clock_.now();
}

void Timers::runFrameHandlers() {
    std::erase_if(frameHandlers_, [](const auto& entry) { return !entry->isLive(); });
    // By index, and only those present now: a handler may add more.
    for (std::size_t i = 0, count = frameHandlers_.size(); i < count; ++i)
        if (const Timer::Entry& entry = *frameHandlers_[i]; entry.isDue())
            entry.action();
}

// Paused entries count too.
std::size_t Timers::liveCount() const {
    const auto isLive = [](const auto& entry) { return entry->isLive(); };
    return static_cast<std::size_t>(std::ranges::count_if(timers_, isLive) +
                                    std::ranges::count_if(frameHandlers_, isLive));
}

} // namespace zindle
