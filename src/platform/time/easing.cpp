/*
 * Maps a share of time to progress. The ends are settled before a curve is chosen, so the formulas
 * see only shares between them and a tween lands exactly on 1.
 */
#include "platform/time/easing.hpp"

#include <cmath>
#include <numbers>

namespace zindle {
namespace {

/// A fall and three ever smaller rebounds, each a parabola.
double bounce(double u) {
    // Neighbouring arcs meet at height 1: at u = 1/2.75 the first gives 1 and the second 0.25 +
    // 0.75.
    constexpr double span = 2.75;
    const auto arc = [u](double middle, double lowest) { return std::pow(u * span - middle, 2) + lowest; };
    if (u < 1 / span)
        return arc(0, 0);
    if (u < 2 / span)
        return arc(1.5, 0.75);
    if (u < 2.5 / span)
        return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

double elastic(double u) {
    constexpr double period = 0.3;
    // Overshoots before it settles: u = 0.15 gives about 1.35.
    return 1 - std::exp2(-10 * u) * std::cos(u * 2 * std::numbers::pi / period);
}

} // namespace

double ease(Easing easing, double u) {
    if (u <= 0)
        return 0;
    if (u >= 1)
        return 1;
    switch (easing) {
    case Easing::linear: return u;
    case Easing::inQuad: return u * u;
    case Easing::outQuad: return u * (2 - u);
    case Easing::inOutQuad: return u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    case Easing::outBounce: return bounce(u);
    case Easing::outElastic: return elastic(u);
    }
    return u;
}

} // namespace zindle
