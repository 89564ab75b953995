// The game's units and joints in Box2D's terms. Private to the physics world.
#pragma once

#include "platform/physics/physics.hpp"

#include <box2d/box2d.h>

namespace zindle {

/// Box2D works in single precision and asserts on what is not finite.
inline float tame(double value) {
    constexpr double largest = 1e9;
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -largest, largest));
}

inline float tameAmount(double value) {
    return std::max(0.0F, tame(value));
}

struct Metres {
    double pixelsPerMetre;

    float operator()(double pixels) const { return tame(pixels / pixelsPerMetre); }
    b2Vec2 operator()(Point pixels) const { return {(*this)(pixels.x), (*this)(pixels.y)}; }
};

b2Joint& createJoint(b2Body& a, b2Body& b, const JointParams& params, Metres metres);

} // namespace zindle
