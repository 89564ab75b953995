/*
 * Builds Box2D joints from the game's joint parameters. `createJoint` picks a method of
 * `JointMaker` by type; the method fills in one Box2D definition, turning pixels into metres,
 * degrees into radians and doubles into finite floats, and `create` hands it to the world of body
 * `a`. Anchors and default lengths are measured from where the bodies stand, so they have to be in
 * place beforehand. The world owns the joint and destroys it together with either body.
 */
#include "platform/physics/joints.hpp"

namespace zindle {
namespace {

struct Spring {
    double frequency;
    double dampingRatio;
};

// A frequency of 0 converts to a stiffness of 0, which leaves a weld or distance joint rigid.
constexpr Spring rigid{0, 0};
constexpr Spring suspension{2, 0.7};
constexpr Spring fingerPull{5, 0.7};
constexpr float fingerForcePerKilogram = 1000;

struct JointMaker {
    b2Body* a;
    b2Body* b;
    const JointParams& params;
    Metres metres;
    // Computed from `params` and `metres`, so it has to stay declared after both.
    b2Vec2 anchor = metres(params.anchor);

    [[nodiscard]] b2Joint& create(const b2JointDef& joint) const {
        return *a->GetWorld()->CreateJoint(&joint);
    }

    [[nodiscard]] b2Vec2 axis() const {
        b2Vec2 direction(tame(params.axis.x), tame(params.axis.y));
        // `Normalize` returns the former length, and 0 for a vector too short to have a direction;
        // the axis is then the y axis.
        return direction.Normalize() > 0 ? direction : b2Vec2(0, 1);
    }

    // `convert` writes the stiffness and damping, scaled by the masses of the two bodies or, in
    // the angular variant, by their rotational inertia. One frequency therefore suits light and
    // heavy bodies alike, but the fixtures that give the mass must exist by now.
    void setSpring(auto& joint, Spring usual,
                   decltype(b2LinearStiffness)& convert = b2LinearStiffness) const {
        convert(joint.stiffness, joint.damping, tameAmount(params.frequency.value_or(usual.frequency)),
                tameAmount(params.dampingRatio.value_or(usual.dampingRatio)), a, b);
    }

    void setTurningMotor(auto& joint) const {
        joint.enableMotor = params.isMotorEnabled;
        joint.motorSpeed = tame(radians(params.motorSpeed));
        joint.maxMotorTorque = tameAmount(params.maxMotorTorque);
    }

    [[nodiscard]] b2Joint& pivot() const {
        b2RevoluteJointDef joint;
        joint.Initialize(a, b, anchor);
        setTurningMotor(joint);
        if (const auto& limits = params.rotationLimits) {
            joint.enableLimit = true;
            // The limits may come in either order: 45 and -30 give a range from -30 to 45.
            joint.lowerAngle = tame(radians(std::min(limits->lower, limits->upper)));
            joint.upperAngle = tame(radians(std::max(limits->lower, limits->upper)));
        }
        return create(joint);
    }

    [[nodiscard]] b2Joint& friction() const {
        b2FrictionJointDef joint;
        joint.Initialize(a, b, anchor);
        joint.maxForce = tameAmount(params.maxForce.value_or(0));
        joint.maxTorque = tameAmount(params.maxTorque);
        return create(joint);
    }

    [[nodiscard]] b2Joint& weld() const {
        b2WeldJointDef joint;
        joint.Initialize(a, b, anchor);
        // A weld's spring acts on the angle alone, hence the angular conversion.
        setSpring(joint, rigid, b2AngularStiffness);
        return create(joint);
    }

    [[nodiscard]] b2Joint& distance() const {
        b2DistanceJointDef joint;
        joint.Initialize(a, b, anchor, b->GetPosition());
        // The floor keeps a length of 0 or less from leaving the joint without a direction.
        if (params.length)
            joint.length = std::max(metres(*params.length), b2_linearSlop);
        setSpring(joint, rigid);
        const bool isSpring = joint.stiffness > 0;
        // A spring may stretch and shrink about its length, so its limits are wide open. Without
        // stiffness both limits equal the length, which makes a rod.
        joint.minLength = isSpring ? 0 : joint.length;
        joint.maxLength = isSpring ? b2_maxFloat : joint.length;
        return create(joint);
    }

    [[nodiscard]] b2Joint& piston() const {
        b2PrismaticJointDef joint;
        joint.Initialize(a, b, anchor, axis());
        joint.enableMotor = params.isMotorEnabled;
        // A piston's speed is a distance per second, so it is converted from pixels and not from
        // degrees.
        joint.motorSpeed = metres(params.motorSpeed);
        joint.maxMotorForce = tameAmount(params.maxMotorForce);
        return create(joint);
    }

    [[nodiscard]] b2Joint& wheel() const {
        b2WheelJointDef joint;
        joint.Initialize(a, b, anchor, axis());
        setTurningMotor(joint);
        setSpring(joint, suspension);
        return create(joint);
    }

    [[nodiscard]] b2Joint& pulley() const {
        const b2Vec2 atA = a->GetPosition();
        const b2Vec2 atB = b->GetPosition();
        b2PulleyJointDef joint;
        // The fixed ends sit at the anchor's height in line with each body, so both ropes start
        // vertical and the anchor's x is unused. At a ratio of 1, ropes of 3 and 5 metres keep a
        // total of 8.
        joint.Initialize(a, b, {atA.x, anchor.y}, {atB.x, anchor.y}, atA, atB, 1);
        return create(joint);
    }

    [[nodiscard]] b2Joint& touch() const {
        b2MouseJointDef joint;
        joint.bodyA = a;
        joint.bodyB = b;
        joint.target = anchor;
        // The joint pulls `b` towards its target. By default the limit grows with the mass: 2 kg
        // allow a force of 2000.
        joint.maxForce = tameAmount(params.maxForce.value_or(fingerForcePerKilogram * b->GetMass()));
        setSpring(joint, fingerPull);
        return create(joint);
    }
};

} // namespace

b2Joint& createJoint(b2Body& a, b2Body& b, const JointParams& params, Metres metres) {
    const JointMaker make{&a, &b, params, metres};
    switch (params.type) {
    case JointType::pivot: break;
    case JointType::friction: return make.friction();
    case JointType::weld: return make.weld();
    case JointType::distance: return make.distance();
    case JointType::piston: return make.piston();
    case JointType::wheel: return make.wheel();
    case JointType::pulley: return make.pulley();
    case JointType::touch: return make.touch();
    }
    return make.pivot();
}

} // namespace zindle
