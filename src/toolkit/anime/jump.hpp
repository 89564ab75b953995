// The "Jump" plug-in: moves, pulses, hops and elastic entrances.
#pragma once

#include "toolkit/anime/plugin_base.hpp"

namespace zindle {

// In these records `owner` and `onComplete` are as in Motion.

struct ScaleBoom {
    double scale = 1;
    Millis time = 0ms;
    std::optional<Millis> delay;
    const Owner* owner = nullptr;
    Action onComplete;
};

struct MacJump {
    double height = 0;
    Millis time = 150ms;
    const Owner* owner = nullptr;
    Action onComplete;
};

struct MoveFromTo {
    double xFrom = 0;
    double yFrom = 0;
    double xTo = 0; ///< a distance, not a place
    double yTo = 0;
    Millis time = 0ms; ///< half of the whole
    const Owner* owner = nullptr;
    Action onComplete;
};

/// Place and angle are relative to the object's; the scales are absolute.
struct Elastic {
    Millis time = 0ms;
    Millis delay = 0ms;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> xScale;
    std::optional<double> yScale;
};

struct FlyTo {
    Millis time = 150ms;
    double alpha = 0.1;
    double xTo = -300; ///< a place in the parent
    double yTo = -300;
};

struct PreJump {
    Millis time = 150ms; ///< each way
};

class clsAnimePluginJump : public clsAnimePluginBase {
public:
    using clsAnimePluginBase::clsAnimePluginBase;

    void moveTo(Animated object, const Motion& motion) const;
    /// Puts the object out of place at once and brings it back. No factor may be 0.
    void moveFrom(Animated object, const Motion& motion) const;
    /// Shows a swipe: the object fades in, rests, moves, rests and fades almost out.
    RunId moveFromTo(Animated object, const MoveFromTo& param) const;
    /// Scales the object and scales it back.
    void scaleBoom(Animated object, const ScaleBoom& param) const;
    /// Hops up and falls back.
    void macJump(Animated object, const MacJump& param) const;

    void elasticFrom(Animated object, const Elastic& param) const;
    void elasticTo(Animated object, const Elastic& param) const;
    void flyTo(Animated target, const FlyTo& param = {}) const;
    /// Squashes the object and lets it return to scale 1.
    void preJump(Animated target, const PreJump& param = {}) const;

    [[nodiscard]] AnimePlugin actions() const;
};

} // namespace zindle
