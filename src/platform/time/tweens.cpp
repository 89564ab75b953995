/*
 * Moves a node's properties to given values over time. to() appends a shared entry and hands back
 * a Tween that holds it weakly, so the list keeps the entry alive. run() first drops the ended
 * entries, then takes those whose delay has passed: begin() reads the origins once, and advance()
 * sets the values between origin and goal. An entry ends when its lease is emptied or lapses, or
 * when its object goes.
 */
#include "platform/time/tweens.hpp"

#include <algorithm>
#include <array>

namespace zindle {
namespace {

struct Channel {
    Property property;
    std::optional<double> TweenParams::*value;
};

// A new property takes a field in TweenParams and a row here; the loops and the size of `origins`
// follow this table.
constexpr std::array channels{
    Channel{Property::x, &TweenParams::x},
    Channel{Property::y, &TweenParams::y},
    Channel{Property::xScale, &TweenParams::xScale},
    Channel{Property::yScale, &TweenParams::yScale},
    Channel{Property::rotation, &TweenParams::rotation},
    Channel{Property::alpha, &TweenParams::alpha},
    Channel{Property::width, &TweenParams::width},
};

} // namespace

struct Tween::Entry {
    Handle<Node> object;
    Lease lease;
    Millis start;
    TweenParams params;
    std::array<double, channels.size()> origins{};
    bool hasStarted = false;

    [[nodiscard]] bool isLive() const { return object && lease; }

    void show(double progress) const {
        for (std::size_t i = 0; i < channels.size(); ++i)
            if (const auto& goal = params.*channels[i].value)
                object->set(channels[i].property, std::lerp(origins[i], *goal, progress));
    }

    void begin() {
        hasStarted = true;
        for (std::size_t i = 0; i < channels.size(); ++i)
            if (params.*channels[i].value)
                origins[i] = object->get(channels[i].property);
        if (params.onStart)
            params.onStart();
    }

    void advance(Millis now) {
        // With a time of 0 this holds as soon as the delay has passed, so the division below is
        // not reached.
        if (!hasReached(now, start + params.time)) {
            show(ease(params.easing, (now - start) / params.time));
            return;
        }
        show(1);
        // Emptied before the handler runs, so isActive() is already false inside onComplete.
        lease = {};
        if (params.onComplete)
            params.onComplete();
    }
};

bool Tween::isActive() const {
    const auto entry = entry_.lock();
    return entry && entry->isLive();
}

void Tween::cancel() {
    if (const auto entry = entry_.lock())
        entry->lease = {};
}

void Tween::skipToEnd() {
    // This works before begin() too: at progress 1 std::lerp gives the goal exactly, whatever the
    // origins hold.
    if (const auto entry = entry_.lock(); entry && entry->isLive())
        entry->show(1);
    cancel();
}

Tween Tweens::to(Node& object, TweenParams params) {
    const Lease lease(params.owner ? *params.owner : object);
    const Millis start = clock_.now() + params.delay;
    return Tween(entries_.emplace_back(
        std::make_shared<Tween::Entry>(Tween::Entry{object, lease, start, std::move(params)})));
}

Tween Tweens::from(Node& object, TweenParams params) {
    // With x at 50 and a given x of 10, the object jumps to 10 and the goal becomes 50.
    for (const Channel& channel : channels) {
        if (auto& value = params.*channel.value) {
            const double present = object.get(channel.property);
            object.set(channel.property, *value);
            value = present;
        }
    }
    return to(object, std::move(params));
}

void Tweens::run() {
    std::erase_if(entries_, [](const auto& entry) { return !entry->isLive(); });
    const Millis now = clock_.now();
    // By index, and only those present now: a handler may start more.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        // The entry lives on the heap, so this reference stays good when a handler adds a tween
        // and the vector grows.
        Tween::Entry& entry = *entries_[i];
        if (!hasReached(now, entry.start))
            continue;
        if (entry.isLive() && !entry.hasStarted)
            entry.begin();
        // Asked again because onStart may have cancelled the tween or removed its object.
        if (entry.isLive())
            entry.advance(now);
    }
}

std::size_t Tweens::liveCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(entries_, [](const auto& entry) { return entry->isLive(); }));
}

} // namespace zindle
