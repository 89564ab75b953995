// A world of rigid bodies that move display objects. Lengths are in pixels, angles in degrees.
#pragma once

#include "platform/display/node.hpp"
#include "platform/time/timers.hpp"

#include <variant>

class b2Body;
class b2World;

namespace zindle {

struct PhysicsSettings {
    Point gravity{0, 10}; ///< in metres per second squared
    int velocityIterations = 30;
    int positionIterations = 8;
    double pixelsPerMetre = 60;
};

enum class BodyType { staticBody, dynamicBody, kinematicBody };

struct BoxShape {
    Size size;
    Point centre;
};

struct CircleShape {
    double radius = 0;
    Point centre;
};

/// Convex, of three to eight corners.
struct PolygonShape {
    std::vector<Point> corners;
};

/// One part of a body. Its shape lies around the object's pivot; the object's scale does not apply to it.
struct Fixture {
    std::variant<BoxShape, CircleShape, PolygonShape> shape;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    bool isSensor = false;
};

enum class JointType { pivot, friction, weld, distance, piston, wheel, pulley, touch };

struct RotationLimits {
    double lower = 0;
    double upper = 0;
};

/// A joint ignores the settings that its type has no use for.
struct JointParams {
    JointType type = JointType::pivot;
    /// Where the bodies are joined. A distance joint reaches from here to the second body, a pulley's wheels
    /// hang at this height above the bodies, and a touch joint holds the second body to this point.
    Point anchor;
    Point axis{0, 1}; ///< along which a piston or a wheel slides
    std::optional<double> maxForce;
    double maxTorque = 0;
    double motorSpeed = 0; ///< per second
    double maxMotorForce = 0;
    double maxMotorTorque = 0;
    bool isMotorEnabled = false;
    std::optional<RotationLimits> rotationLimits;
    std::optional<double> length;
    std::optional<double> frequency; ///< of its spring, in hertz
    std::optional<double> dampingRatio;
};

enum class JointId : std::uintptr_t {};

class PhysicsWorld {
public:
    /// It steps in every frame for as long as both it and `owner` last.
    PhysicsWorld(Timers& timers, const Clock& clock, const Owner& owner,
                 const PhysicsSettings& settings = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    /// Makes the object a body, in place of any it was. The body lives in the coordinates of the object's
    /// parent, follows when the game moves the object, and goes when the object does. Shapes without an area
    /// are left out.
    void addBody(Node& node, BodyType type, const std::vector<Fixture>& fixtures);
    /// Its joints go with it.
    void removeBody(const Node& node);
    [[nodiscard]] bool hasBody(const Node& node) const { return bodyOf(node) != nullptr; }
    [[nodiscard]] bool isAwake(const Node& node) const;
    void setAwake(const Node& node, bool isAwake);

    /// Nothing unless the two objects are different bodies of this world.
    std::optional<JointId> addJoint(const Node& a, const Node& b, const JointParams& params);
    /// A joint that has gone already is ignored.
    void removeJoint(JointId id);
    [[nodiscard]] int jointCount() const;

private:
    struct Link {
        Handle<Node> node;
        b2Body* body;
        Point position; ///< as last seen, to notice when the game moves the object
        double rotation;
    };

    [[nodiscard]] b2Body* bodyOf(const Node& node) const;
    void runUntil(Millis now);
    void followNodes();
    void moveNodes();

    PhysicsSettings settings_;
    std::unique_ptr<b2World> world_;
    std::vector<Link> links_;
    std::uintptr_t jointsMade_ = 0;
    Millis simulatedUntil_;
    Timer stepper_;
};

} // namespace zindle
