// One particle, and the display object that draws a batch of them.
#pragma once

#include "platform/display/node.hpp"
#include "platform/particles/particle_type.hpp"
#include "platform/random.hpp"
#include "platform/signal.hpp"

namespace zindle {

/// A type as it has been defined.
struct DefinedParticleType : ParticleType {
    PictureRef picture;
    std::optional<Signal<Point>> deaths; ///< none until someone listens
};

class Particle {
public:
    /// Born at the emitter, with its direction and scale.
    Particle(const DefinedParticleType& type, const Node& emitter, Random& random);

    void advance(Millis elapsed);
    /// Whether its life, its alpha or its scale has run out.
    [[nodiscard]] bool isSpent() const;
    void draw(DrawList& list, const Paint& paint) const;

    [[nodiscard]] const DefinedParticleType& type() const { return *type_; }
    [[nodiscard]] Point position() const { return position_; }

private:
    [[nodiscard]] double heading() const;
    [[nodiscard]] Rgba colour() const;

    const DefinedParticleType* type_;
    double emitterScale_;
    Point position_;
    Point velocity_;
    double rotation_;
    double alpha_;
    double scale_;
    Rgba startColour_;
    Millis age_{};
};

/// It has no bounds and takes no touches, so the group that holds it is otherwise as it was.
class ParticleBatch final : public Node {
public:
    ParticleBatch() { isTouchable = false; }

    std::vector<Particle> particles;

    [[nodiscard]] Rect bounds() const override { return {}; }

protected:
    void paint(DrawList& list, const Paint& paint) const override;
};

} // namespace zindle
