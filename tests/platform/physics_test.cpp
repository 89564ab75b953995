/*
 * Checks the physics world by letting bodies fall, rest, hang and turn, and reading the results
 * from the stage nodes they are tied to. The helper adds a node to the layout group and gives it a
 * body; waiting then steps the world through the platform's timers. The world sits in an optional
 * so that a test can destroy it while the nodes live on.
 */
#include "platform/physics/physics.hpp"
#include "support/test_platform.hpp"

#include <gtest/gtest.h>

namespace zindle {
namespace {

class PhysicsTest : public testing::Test {
protected:
    Node& body(Point at, BodyType type, const Fixture& fixture = {BoxShape{{20, 20}}}) {
        Node& node = layout.add<Group>();
        node.setPosition(at);
        world->addBody(node, type, {fixture});
        return node;
    }

    TestPlatform test;
    Group& layout = test.platform.stage.root().add<Group>();
    std::optional<PhysicsWorld> world{std::in_place, test.platform.timers, test.platform.clock, layout};
};

TEST_F(PhysicsTest, ABallRestsOnAFloorThatTheGameMovedAndFallsWhenThatGoes) {
    Node& floor = body({0, 100}, BodyType::staticBody, {PolygonShape{{{-50, 0}, {50, 0}, {0, 40}}}});
    const Node& ball = body({0, 0}, BodyType::dynamicBody, {CircleShape{10}});
    // The game moves the node and the body has to follow. The floor's flat top is then at 400, so
    // a ball of radius 10 comes to rest at 390.
    floor.y = 400;
    test.wait(1s);
    // Five metres in the first second are 300 units here, which makes 60 units a metre.
    EXPECT_NEAR(ball.y, 300, 6); // five metres
    test.wait(3s);
    EXPECT_NEAR(ball.y, 390, 1);
    EXPECT_FALSE(world->isAwake(ball));

    // The ball is asleep by now, so losing its support has to wake it.
    floor.remove();
    test.wait(1s);
    const double fallenTo = ball.y;
    EXPECT_GT(fallenTo, 600);
    world.reset();
    test.wait(1s);
    EXPECT_EQ(ball.y, fallenTo);
}

TEST_F(PhysicsTest, EveryJointHoldsItsBodyUntilItIsRemoved) {
    const Node& post = body({0, 0}, BodyType::staticBody);
    for (const JointParams& params : std::vector<JointParams>{
             {.type = JointType::pivot},
             {.type = JointType::friction, .maxForce = 100, .maxTorque = 100},
             {.type = JointType::weld},
             {.type = JointType::distance},
             {.type = JointType::piston, .maxMotorForce = 100, .isMotorEnabled = true},
             {.type = JointType::wheel},
             {.type = JointType::pulley, .anchor = {0, -100}},
             {.type = JointType::touch, .anchor = {0, 100}},
         }) {
        // Earlier loads are left to fall; each was found below 300 before the next one starts at
        // 100.
        Node& load = body({0, 100}, BodyType::dynamicBody);
        const JointId joint = world->addJoint(post, load, params).value();
        test.wait(1s);
        EXPECT_NEAR(load.y, 100, 5) << static_cast<int>(params.type);
        world->removeJoint(joint);
        test.wait(1s);
        EXPECT_GT(load.y, 300) << static_cast<int>(params.type);
    }
}

TEST_F(PhysicsTest, AMotorTurnsInDegreesUpToItsLimitAndTheJointGoesWithABody) {
    const Node& post = body({0, 0}, BodyType::staticBody);
    Node& arm = body({0, 0}, BodyType::dynamicBody);
    // At 30 degrees a second the arm meets the 45 degree limit after 1.5 s. The limits are given
    // with the higher one first, and must work in that order.
    const auto joint = world->addJoint(
        post, arm,
        {.motorSpeed = 30, .maxMotorTorque = 100, .isMotorEnabled = true, .rotationLimits = {{45, -10}}});
    test.wait(1s);
    EXPECT_NEAR(arm.rotation, 30, 1);
    test.wait(2s);
    EXPECT_NEAR(arm.rotation, 45, 2);

    arm.remove();
    test.wait(frameTime);
    EXPECT_EQ(world->jointCount(), 0);
    // This id belongs to a joint that went with the arm, a case removeJoint has to accept.
    world->removeJoint(*joint);
}

TEST_F(PhysicsTest, SenselessShapesAndJointsAreSurvived) {
    const Node& line = body({}, BodyType::dynamicBody, {PolygonShape{{{0, 0}, {10, 10}, {20, 20}}}});
    const Node& speck = body({}, BodyType::dynamicBody, {BoxShape{}});
    body({}, BodyType::dynamicBody, {CircleShape{-1}});
    // A joint needs two different nodes that both have a body; layout has none.
    EXPECT_FALSE(world->addJoint(line, line, {}));
    EXPECT_FALSE(world->addJoint(line, layout, {}));
    EXPECT_TRUE(world->addJoint(line, speck, {.type = JointType::distance, .length = -5, .frequency = NAN}));
    test.wait(1s);
    // NaN spreads through any sum it enters, so a finite position shows that the frequency never
    // reached the simulation.
    EXPECT_TRUE(std::isfinite(speck.y));
}

} // namespace
} // namespace zindle
