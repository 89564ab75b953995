/*
 * Loads layouts whose dynamic_, static_ and joint items become bodies and joints of a physics
 * world, lets frames pass and checks where the pictures go. Each group gets its shapes from a
 * function stored in physicsData; groups may share one world by sharing the physics member, which
 * has to be set before loadObject. In these layouts static_sticker is the floor: centred at 900
 * and 100 high, it has its top at 850, where falling bodies come to rest. The last test reads
 * joint parameters from text without a world.
 */
#include "dormant/toolkit/physics_layout.hpp"

#include "support/test_ui.hpp"

#include <gtest/gtest.h>

namespace zindle {
namespace {

// Ties layouts to shapes: it stands in their param list, and makeGroup stores the shape function
// under the same name.
constexpr LayoutItem marker{"physicsSweets"};

// A cake above the floor, and a candy that is hinged to a peg 200 units to its left.
constexpr LayoutData playground{.param = {marker},
                                .variants = {{ScreenType::large,
                                              ScreenFormat::f133,
                                              {{"j_hinge:bA=pie,bodyB=candy", 405, 205, 10, 10},
                                               {"joint_loose:bA=pie,bB=nothing", 0, 0, 10, 10},
                                               {"dynamic_cake", 100, 100, 80, 80},
                                               {"dynamic_candy", 600, 200, 40, 40},
                                               {"static_pie", 400, 200, 20, 20},
                                               {"static_sticker", 384, 900, 768, 100}}}}};

constexpr LayoutData crate{
    .param = {marker},
    .variants = {{ScreenType::large, ScreenFormat::f133, {{"image_cake", 40, 40, 80, 80}}}}};

constexpr LayoutData yard{.param = {marker},
                          .variants = {{ScreenType::large,
                                        ScreenFormat::f133,
                                        {{"object_crate:cake", 100, 700, 80, 80},
                                         {"object_crate", 300, 700, 80, 80},
                                         {"static_sticker", 384, 900, 768, 100}}}}};

class PhysicsLayout : public testing::Test, public TestUi {
protected:
    PhysicsLayout() : TestUi(screenOf(768, 1024)) {}

    /// Every shape is the box of its picture.
    std::unique_ptr<PhysicsLayoutGroup> makeGroup() {
        auto group = std::make_unique<PhysicsLayoutGroup>(ui);
        group->physicsData[marker.name] = [this](std::string_view name, double xScale, double yScale,
                                                 Point offset) {
            // The scales apply to the picture's own size, so the box must be measured from the
            // same picture that the item shows.
            const Size own = config.loadImg(config.path_image + std::string(name))->size;
            return std::vector<Fixture>{{BoxShape{{own.width * xScale, own.height * yScale}, offset}}};
        };
        return group;
    }

    // The stage owns the group; this is just a reference. makeGroup can run here because the
    // TestUi base with ui is built before the members.
    PhysicsLayoutGroup& group = platform.stage.root().insert(makeGroup());
};

TEST_F(PhysicsLayout, ABodyFallsAndLandsWhileAnotherSwingsOnItsJoint) {
    ASSERT_TRUE(group.loadObject(playground));
    // Only the hinge counts. The loose joint names a body that does not exist, so it is reported
    // and left out, and loading still succeeds.
    EXPECT_EQ(group.joinList.size(), 1U);
    EXPECT_TRUE(hasPrinted("ERROR: init Joint \"loose:bA=pie,bB=nothing\", bodyB is nil !!!"));

    const Image& candy = *group.image("candy");
    double leftmost = candy.x;
    for (int frame = 0; frame < 240; ++frame) {
        wait(frameTime);
        // The hinge item is 10 by 10 around (405, 205), so its top left corner falls on the peg's
        // centre (400, 200). The candy keeps its 200 from that point in every frame; an anchor at
        // the item's centre would let the distance drift.
        ASSERT_NEAR(length(candy.position() - Point{400, 200}), 200, 2);
        leftmost = std::min(leftmost, candy.x);
    }
    // The candy starts at x 600 and its circle ends at 200, so getting below 220 proves a swing
    // right through to the other side.
    EXPECT_LT(leftmost, 220);
    EXPECT_NEAR(group.image("cake")->screenBounds().bottom, 850, 2);
}

TEST_F(PhysicsLayout, AGuestInAnotherWorldIsMovedByItsOffsetAndTakesItsBodiesAway) {
    group.loadObject(crate);
    auto& guest = platform.stage.root().insert(makeGroup());
    // World and offset must be in place before loadObject, which creates the bodies in one and
    // shifts them by the other.
    guest.physics = group.physics;
    guest.offset = {10, 20};
    guest.loadObject(playground);
    // A handle turns empty when its node goes, so it can still be asked after clean.
    const Handle<Image> cake = guest.image("cake");
    // The picture hangs in the group that owns the world, not in the guest, so removing the
    // guest's content has to reach into another group.
    EXPECT_EQ(cake->parent(), &group);
    EXPECT_EQ(cake->position(), (Point{110, 120}));
    wait(500ms);
    EXPECT_NEAR(length(guest.image("candy")->position() - Point{410, 220}), 200, 2);

    guest.clean();
    EXPECT_FALSE(cake);
    EXPECT_EQ(group.physics->world.jointCount(), 0);
    // Steps the shared world once more, now that the guest's bodies and joint are gone.
    wait(100ms);
}

TEST_F(PhysicsLayout, AChildObjectWithAShapeIsABodyThatCanBeWoken) {
    modules["crate"] = [this](const ObjectParams& params) {
        auto child = makeGroup();
        // The child joins its parent's world; the cast throws if the parent is a group of another
        // type.
        child->physics = dynamic_cast<PhysicsLayoutGroup&>(*params.parentGroup).physics;
        child->isPhysicsBody = true;
        // The full item name arrives here, suffix included, although the module is found by
        // "crate" alone. The item without a suffix gets no body name.
        child->physicsBodyName = params.name == "crate:cake" ? "cake" : "";
        child->loadObject(crate);
        return child;
    };
    group.loadObject(yard);
    EXPECT_TRUE(hasPrinted("ERROR: OBJECT.PhysicsBodyName NOT DEFINED!"));
    wait(4s);
    const Node& body = *group.object("crate:cake");
    EXPECT_NEAR(body.screenBounds().bottom, 850, 2);
    // Without a body name the crate is reported and stays where it was placed, at 700 - 80 / 2,
    // while the other falls to the floor.
    EXPECT_EQ(group.object("crate")->y, 660);

    // After 4 s the landed body has gone to sleep; this has to hold first, or the wake-up below
    // would prove nothing.
    EXPECT_FALSE(group.physics->world.isAwake(body));
    group.isAwakeAll();
    EXPECT_TRUE(group.physics->world.isAwake(body));
}

TEST(JointItem, TheRightOneOfTwoNamesWinsAndLimitsComeInPairs) {
    // Where a property has two names, the winner is fixed by the name, not by place or length: t
    // beats type though it comes later, maxForce beats maxF, and l beats length. A lower limit rLM
    // without its partner rLP gives no limits at all.
    const auto params =
        readJointParams("a:type=weld,t=pst,maxForce=2,maxF=1,l=4,length=3,isMotorEnabled=1,rLM=-5");
    ASSERT_TRUE(params);
    EXPECT_EQ(params->type, JointType::piston);
    EXPECT_EQ(params->maxForce, 2);
    EXPECT_EQ(params->length, 4);
    EXPECT_TRUE(params->isMotorEnabled);
    EXPECT_FALSE(params->rotationLimits);
    EXPECT_EQ(readJointParams("a:rLM=-5,rLP=9")->rotationLimits->upper, 9);
    // An unknown joint type makes the whole item unreadable instead of falling back to some
    // default.
    EXPECT_FALSE(readJointParams("a:t=rope"));
}

} // namespace
} // namespace zindle
