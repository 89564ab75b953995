// Easings: how far a tween has come at each share of its time.
#pragma once

namespace zindle {

enum class Easing { linear, inQuad, outQuad, inOutQuad, outBounce, outElastic };

/// The progress, 0 at the start and 1 at the end, when the share `u` of the time has passed.
double ease(Easing easing, double u);

} // namespace zindle
