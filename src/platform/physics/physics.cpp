/*
 * Ties display nodes to bodies in a Box2D world and steps that world in fixed slices of
 * `frameTime`. A frame first runs `followNodes`, which carries the game's changes to nodes over to
 * the bodies, then the steps that are due, then `moveNodes`, which writes the dynamic bodies'
 * places back. Each link remembers the place last agreed on, and a node that differs from it has
 * been moved by the game. `followNodes` also destroys the bodies whose nodes are gone or unlinked.
 */
#include "platform/physics/physics.hpp"

#include "platform/physics/joints.hpp"

namespace zindle {
namespace {

/// After a longer frame the rest is skipped, or catching up would make the next frame longer still.
constexpr Millis longestCatchUp = 250ms;

b2BodyType engineType(BodyType type) {
    if (type == BodyType::staticBody)
        return b2_staticBody;
    return type == BodyType::dynamicBody ? b2_dynamicBody : b2_kinematicBody;
}

/// Whether some three corners make a triangle that Box2D will not collapse.
bool hasArea(const std::vector<b2Vec2>& corners) {
    for (const b2Vec2& b : corners)
        for (const b2Vec2& c : corners) {
            const b2Vec2& a = corners.front();
            const float longest = std::max({b2Distance(a, b), b2Distance(a, c), b2Distance(b, c)});
            // The cross product is the longest side times the height on it, so the height must
            // exceed twice the slop: at Box2D's usual slop of 0.005, more than 0.01 metres. Both
            // orders of `b` and `c` are tried, so the winding does not matter. With no corners the
            // loops do not run and `front` is not called.
            if (b2Cross(b - a, c - a) > 2 * b2_linearSlop * longest)
                return true;
        }
    return false;
}

struct FixtureMaker {
    b2Body& body;
    const Fixture& fixture;
    Metres metres;

    // Goes through the polygon overload, so a box without area makes no fixture either.
    void operator()(const BoxShape& box) const {
        const Corners corners = cornersOf(Rect::around(box.centre, box.size), {});
        (*this)(PolygonShape{{corners.begin(), corners.end()}});
    }

    void operator()(const CircleShape& circle) const {
        b2CircleShape shape;
        shape.m_p = metres(circle.centre);
        shape.m_radius = metres(circle.radius);
        if (shape.m_radius > b2_linearSlop)
            create(shape);
    }

    void operator()(const PolygonShape& polygon) const {
        std::vector<b2Vec2> corners;
        std::ranges::transform(polygon.corners, std::back_inserter(corners), metres);
        // `Set` asserts on too many corners and on a collapsed shape. Such a polygon is skipped,
        // and the body simply lacks that fixture.
        if (corners.size() > b2_maxPolygonVertices || !hasArea(corners))
            return;
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int>(corners.size()));
        create(shape);
    }

    void create(const b2Shape& shape) const {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.density = tameAmount(fixture.density);
        definition.friction = tameAmount(fixture.friction);
        definition.restitution = tameAmount(fixture.bounce);
        definition.isSensor = fixture.isSensor;
        // Box2D clones the shape, so a local one will do.
        body.CreateFixture(&definition);
    }
};

} // namespace

// The callback keeps `this` and a reference to `clock`, so the clock has to outlast it and the
// destructor cancels it. Simulated time starts at the present, which spares the first frame from
// catching up on the time before.
PhysicsWorld::PhysicsWorld(Timers& timers, const Clock& clock, const Owner& owner,
                           const PhysicsSettings& settings)
    : settings_(settings),
      world_(std::make_unique<b2World>(b2Vec2(tame(settings.gravity.x), tame(settings.gravity.y)))),
      simulatedUntil_(clock.now()),
      stepper_(timers.everyFrame(owner, [this, &clock] { runUntil(clock.now()); })) {}

PhysicsWorld::~PhysicsWorld() {
    stepper_.cancel();
}

void PhysicsWorld::addBody(Node& node, BodyType type, const std::vector<Fixture>& fixtures) {
    // A node has one body at most: adding another replaces the first, and Box2D destroys the first
    // one's joints with it.
    removeBody(node);
    const Metres metres{settings_.pixelsPerMetre};
    b2BodyDef definition;
    definition.type = engineType(type);
    definition.position = metres(node.position());
    definition.angle = tame(radians(node.rotation));
    b2Body* const body = world_->CreateBody(&definition);
    for (const Fixture& fixture : fixtures)
        std::visit(FixtureMaker{*body, fixture, metres}, fixture.shape);
    links_.push_back({node, body, node.position(), node.rotation});
}

void PhysicsWorld::removeBody(const Node& node) {
    // Only unlinks the node; `followNodes` then treats the body like that of a deleted node.
    for (Link& link : links_)
        if (link.node.get() == &node)
            link.node = {};
    followNodes();
}

bool PhysicsWorld::isAwake(const Node& node) const {
    const b2Body* const body = bodyOf(node);
    return body && body->IsAwake();
}

void PhysicsWorld::setAwake(const Node& node, bool isAwake) {
    if (b2Body* body = bodyOf(node))
        body->SetAwake(isAwake);
}

std::optional<JointId> PhysicsWorld::addJoint(const Node& a, const Node& b, const JointParams& params) {
    // A joint is measured from its bodies, so they are first brought to where the nodes stand now.
    followNodes();
    b2Body* const first = bodyOf(a);
    b2Body* const second = bodyOf(b);
    // Box2D asserts on a joint between a body and itself.
    if (!first || !second || first == second)
        return std::nullopt;
    // Ids count up from 1 and are not reused, so the id of a joint that is gone matches no later
    // one.
    createJoint(*first, *second, params, {settings_.pixelsPerMetre}).GetUserData().pointer = ++jointsMade_;
    return JointId{jointsMade_};
}

void PhysicsWorld::removeJoint(JointId id) {
    // A joint may have gone with its body. Searching the world's list then finds nothing, where a
    // stored pointer would dangle.
    b2Joint* joint = world_->GetJointList();
    while (joint && JointId{joint->GetUserData().pointer} != id)
        joint = joint->GetNext();
    if (joint)
        world_->DestroyJoint(joint);
}

int PhysicsWorld::jointCount() const {
    return world_->GetJointCount();
}

b2Body* PhysicsWorld::bodyOf(const Node& node) const {
    const auto link = std::ranges::find(links_, &node, [](const Link& each) { return each.node.get(); });
    return link == links_.end() ? nullptr : link->body;
}

void PhysicsWorld::runUntil(Millis now) {
    followNodes();
    // After a pause of 2 seconds, simulated time jumps to 250 ms before now.
    simulatedUntil_ = std::max(simulatedUntil_, now - longestCatchUp);
    // Time short of a whole step stays owed: a frame of one and a half steps runs one and leaves
    // the half for the next.
    for (; hasReached(now, simulatedUntil_ + frameTime); simulatedUntil_ += frameTime)
        world_->Step(tame(frameTime / 1s), settings_.velocityIterations, settings_.positionIterations);
    moveNodes();
}

void PhysicsWorld::followNodes() {
    const Metres metres{settings_.pixelsPerMetre};
    for (const auto& [node, body, position, rotation] : links_) {
        if (!node) {
            world_->DestroyBody(body);
        } else if (node->position() != position || node->rotation != rotation) {
            body->SetTransform(metres(node->position()), tame(radians(node->rotation)));
            // `SetTransform` does not wake a sleeping body, which would otherwise hang where it
            // was put.
            body->SetAwake(true);
        }
    }
    // Drops the links whose bodies were destroyed above, before anything can use those pointers
    // again.
    std::erase_if(links_, [](const Link& link) { return !link.node; });
}

void PhysicsWorld::moveNodes() {
    for (auto& [node, body, position, rotation] : links_) {
        // The node can be used unchecked, since `followNodes` has dropped the links without one
        // earlier in the same frame.
        if (body->GetType() == b2_dynamicBody) {
            node->setPosition(Point{body->GetPosition().x, body->GetPosition().y} * settings_.pixelsPerMetre);
            node->rotation = degrees(body->GetAngle());
        }
        // Read back from the node and not from the body, so rounding between metres and pixels
        // does not look like a move by the game.
        position = node->position();
        rotation = node->rotation;
    }
}

} // namespace zindle
