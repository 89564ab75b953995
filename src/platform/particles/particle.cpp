/*
 * Simulates and draws single particles. The constructor rolls the random parts of the type once;
 * `advance` then moves velocity, position, rotation, alpha and scale on by the elapsed time, and
 * `isSpent` tells when to drop the particle. The emitter's horizontal scale is copied at birth and
 * multiplies size, speed and emission radius, so rescaling the emitter leaves live particles as
 * they are. Positions are in the coordinates of the emitter's parent group.
 */
#include "platform/particles/particle.hpp"

namespace zindle {
namespace {

/// In units per second squared. A spark of weight 0.2 sinks by a third of a box in its life.
constexpr double gravity = 400;
constexpr double smallestScale = 0.001;
constexpr double fullTurn = 360;

/// Clockwise from straight up.
Point towards(double angle) {
    // The y axis points down: 0 degrees give (0, -1) and 90 give (1, 0).
    return {std::sin(radians(angle)), -std::cos(radians(angle))};
}

Point birthOffset(const ParticleType& type, double direction, Random& random) {
    const double radius = type.emissionRadius;
    switch (type.emission) {
    case Emission::point: break;
    // The quarter turn lays the line across the direction, and fractions of 0, 0.5 and 1 become
    // -1, 0 and 1 times the radius.
    case Emission::line: return towards(direction + fullTurn / 4) * (radius * (2 * random.fraction() - 1));
    case Emission::circle: return towards(fullTurn * random.fraction()) * radius;
    case Emission::disc: {
        // Area grows with the square of the radius, so the root spreads births evenly: a fraction
        // of 0.25 lands at half the radius.
        const double distance = radius * std::sqrt(random.fraction());
        return towards(fullTurn * random.fraction()) * distance;
    }
    }
    return {};
}

/// A value that grows up to its ceiling until `turn`, and changes at another rate from then on.
struct RiseAndFall {
    double rise;
    double ceiling;
    double fall;
    Millis turn;

    [[nodiscard]] double advanced(double value, Millis age, Millis elapsed) const {
        // Splits a step that crosses `turn`: with the turn at 500 ms, an age of 480 and a step of
        // 30, 20 ms rise and 10 ms fall. The ceiling applies in between, so the fall starts from
        // no more than the ceiling.
        const Millis rising = std::clamp(turn - age, Millis{}, elapsed);
        return std::min(value + rise * (rising / 1s), ceiling) + fall * ((elapsed - rising) / 1s);
    }
};

} // namespace

// `position_` reads `emitterScale_`, so that member has to stay declared ahead of it. The
// direction spread is centred: 60 degrees reach 30 to either side.
Particle::Particle(const DefinedParticleType& type, const Node& emitter, Random& random)
    : type_(&type), emitterScale_(emitter.xScale),
      position_(emitter.position() + birthOffset(type, emitter.rotation, random) * emitterScale_),
      velocity_(towards(emitter.rotation + type.directionSpread * (random.fraction() - 0.5))),
      rotation_(type.rotationSpread * random.fraction() +
                (type.followsEmitterRotation ? emitter.rotation : 0)),
      alpha_(type.alpha + type.alphaVariation * random.fraction()),
      scale_(type.scale + type.scaleVariation * random.fraction()), startColour_(type.startColour) {
    velocity_ = velocity_ * ((type.speed + type.speedVariation * random.fraction()) * emitterScale_);
}

void Particle::advance(Millis elapsed) {
    const ParticleType& type = *type_;
    const double seconds = elapsed / 1s;
    // The exponential makes the slowing independent of the frame rate: two steps of 10 ms scale
    // the speed as one of 20 does. A change of -1 leaves about 37% after a second.
    velocity_ = velocity_ * std::exp(type.speedChange * seconds);
    velocity_.y += gravity * type.weight * seconds;
    position_ = position_ + velocity_ * seconds;
    rotation_ += type.rotationChange * seconds;

    const RiseAndFall fading{type.fadeIn, 1, type.fadeOut, type.fadeOutDelay};
    const RiseAndFall scaling{type.scaleIn, type.maxScale.value_or(HUGE_VAL), type.scaleOut,
                              type.scaleOutDelay};
    alpha_ = fading.advanced(alpha_, age_, elapsed);
    scale_ = scaling.advanced(scale_, age_, elapsed);
    // Goes last, since both curves above split the step by the age at its start.
    age_ += elapsed;
}

bool Particle::isSpent() const {
    const bool isGrowing = type_->scaleIn > 0 && age_ <= type_->scaleOutDelay; // it may start from nothing
    // An alpha of exactly 0 does not end the particle, so a type can fade in from nothing.
    return hasReached(age_, type_->life) || alpha_ < 0 || (scale_ < smallestScale && !isGrowing);
}

void Particle::draw(DrawList& list, const Paint& paint) const {
    if (!type_->picture)
        return;
    const double scale = scale_ * emitterScale_;
    const Transform toScreen = paint.toScreen * Transform::place(position_, scale, scale, heading());
    list.push_back({.corners = cornersOf(Rect::around({}, type_->size), toScreen),
                    .picture = type_->picture,
                    .source = Rect::at({}, type_->picture->size),
                    .colour = colour().faded(std::min(alpha_, 1.0) * paint.alpha),
                    .blend = type_->blend});
}

double Particle::heading() const {
    const bool followsPath = type_->turnsWithMotion && velocity_ != Point{};
    // The swapped arguments and the negated y match `towards`: moving up, (0, -1), gives 0 and
    // moving right, (1, 0), gives 90. At a standstill there is no direction to follow.
    return followsPath ? degrees(std::atan2(velocity_.x, -velocity_.y)) : rotation_;
}

Rgba Particle::colour() const {
    const auto channel = [seconds = age_ / 1s](double start, double change) {
        // Worked out from the birth colour and the whole age: 200 with a change of -100 is 150
        // after half a second.
        return std::clamp(start + change * seconds, 0.0, 255.0);
    };
    const ColourChange& change = type_->colourChange;
    return {channel(startColour_.red, change.red), channel(startColour_.green, change.green),
            channel(startColour_.blue, change.blue), startColour_.alpha};
}

void ParticleBatch::paint(DrawList& list, const Paint& paint) const {
    for (const Particle& particle : particles)
        particle.draw(list, paint);
}

} // namespace zindle
