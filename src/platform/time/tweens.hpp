// Tweens of display objects to or from absolute values. A tween ends with its object.
#pragma once

#include "platform/display/node.hpp"
#include "platform/time/easing.hpp"
#include "platform/time/timers.hpp"

#include <optional>

namespace zindle {

/// Properties left out are not touched; a tween of none is a wait.
struct TweenParams {
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing = Easing::linear;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> width;
    /// Whose handlers these are, when not the object's own: the tween ends with this owner too.
    const Owner* owner = nullptr;
    Action onStart; ///< runs when the delay has passed
    Action onComplete;
};

/// Steers a tween. One that was never started, or has ended, ignores every request.
class Tween {
public:
    Tween() = default;

    /// True while it waits or runs.
    [[nodiscard]] bool isActive() const;
    /// Leaves the object as it is now. No handler runs.
    void cancel();
    /// Puts the object at the end values and cancels.
    void skipToEnd();

private:
    friend class Tweens;
    struct Entry;

    explicit Tween(const std::shared_ptr<Entry>& entry) : entry_(entry) {}

    std::weak_ptr<Entry> entry_;
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    /// From the values that the object has when the delay has passed, to the given ones.
    Tween to(Node& object, TweenParams params);
    /// Gives the object the values at once and, after the delay, takes it back to its present ones.
    Tween from(Node& object, TweenParams params);

    void run();

    [[nodiscard]] std::size_t liveCount() const;

private:
    const Clock& clock_;
    std::vector<std::shared_ptr<Tween::Entry>> entries_;
};

} // namespace zindle
