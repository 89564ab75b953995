/*
 * Checks how the stage routes touches, how removal ends an object's work, and how scenes replace
 * each other. Listeners, hooks and scene factories write to one shared log, and most tests compare
 * that log as a whole, so order and absence both count. Removed objects stay in memory until the
 * current event is over, and scene changes wait for that moment too; settle, wait and the touch
 * calls are what bring it about.
 */
#include "support/test_platform.hpp"

#include <gmock/gmock.h>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

// Runs a given action when it is removed from the tree, which lets a test see removals or
// interfere with them.
class Hooked : public Group {
public:
    explicit Hooked(Action hook) : hook_(std::move(hook)) {}

protected:
    void onRemove() override { hook_(); }

private:
    Action hook_;
};

class StageTest : public testing::Test, public TestPlatform {
protected:
    static constexpr Point inside{50, 50};
    static constexpr Point outside{500, 500};
    enum class Greed { passes, keeps, holds };

    /// Logs "name phase" for each touch event.
    void listen(Node& node, const std::string& name, Greed greed) {
        // Returning true keeps the touch, false lets it go on. A holder takes the focus at the
        // start of a touch and at no other phase. The names in phases must stand in the order of
        // TouchPhase, whose value is the index.
        node.onTouch = [this, &node, name, greed](const Touch& touch) {
            constexpr std::array phases{" began", " moved", " ended", " cancelled"};
            log.push_back(name + phases.at(static_cast<std::size_t>(touch.phase)));
            if (greed == Greed::holds && touch.phase == began)
                node.takeFocus(touch.id);
            return greed != Greed::passes;
        };
    }

    // The pad covers 0 to 100 both ways from its position, so at the origin it contains inside.
    // Turned by 90 degrees about its corner it no longer does.
    Node& pad(Group& parent, const std::string& name, Greed greed) {
        Node& node = parent.add<Rectangle>(Rect{0, 0, 100, 100}, Rgba{});
        listen(node, name, greed);
        return node;
    }

    Action logging(const std::string& line) {
        return [this, line] { log.push_back(line); };
    }

    Group& root = platform.stage.root();
    std::vector<std::string> log;
};

TEST_F(StageTest, ATouchBubblesUpThenSinksUntilKept) {
    pad(root, "deepest", Greed::keeps);
    pad(root, "floor", Greed::keeps);
    auto& group = root.add<Group>();
    listen(group, "group", Greed::passes);
    pad(group, "lower", Greed::passes);
    pad(group, "upper", Greed::passes).alpha = 0.01;
    pad(root, "hidden", Greed::keeps).isVisible = false;
    pad(root, "faded", Greed::keeps).alpha = 0;
    pad(root, "flat", Greed::keeps).xScale = 0;
    pad(root, "out of play", Greed::keeps).isTouchable = false;
    pad(root, "turned away", Greed::keeps).rotation = 90;

    platform.touch({began, inside});
    // The search runs from the last added to the first. The upper pad passes the touch up to its
    // group, then it sinks to the lower pad without telling the group again, and floor keeps it
    // before deepest is reached. An alpha of 0.01 still takes touches; 0 does not.
    EXPECT_THAT(log, ElementsAre("upper began", "group began", "lower began", "floor began"));
}

TEST_F(StageTest, EachFingerHasItsOwnFocusUntilItEndsOrIsReleased) {
    pad(root, "a", Greed::holds);
    Node& b = pad(root, "b", Greed::holds);
    b.setPosition(outside);
    platform.touch({began, inside, 1});
    platform.touch({began, outside, 2});
    log.clear();

    platform.touch({moved, outside, 1});
    platform.touch({moved, inside, 2});
    // Finger 1 belongs to a, so b's release of it changes nothing. After the release of finger 2,
    // its next move goes to whatever lies under it, here a. Finger 1 is free once it has ended, so
    // its later move reaches b.
    b.releaseFocus(1);
    b.releaseFocus(2);
    platform.touch({moved, inside, 2});
    platform.touch({ended, outside, 1});
    platform.touch({moved, outside, 1});
    EXPECT_THAT(log, ElementsAre("a moved", "b moved", "a moved", "a ended", "b moved"));
}

TEST_F(StageTest, TheTouchOfARemovedHolderGoesNowhere) {
    pad(root, "beneath", Greed::keeps);
    Node& holder = pad(root, "holder", Greed::holds);
    platform.touch({began, inside});
    holder.remove();
    // The rest of this touch must not fall through to the pad beneath. The end clears the finger,
    // and the next touch is routed afresh.
    platform.touch({moved, inside});
    platform.touch({ended, inside});
    platform.touch({began, inside});
    EXPECT_THAT(log, ElementsAre("holder began", "beneath began"));
}

TEST_F(StageTest, ALostEndOrASuspensionCancelsTheTouchOnce) {
    pad(root, "a", Greed::holds);
    platform.touch({began, inside});
    // A second start without an end between cancels the first touch. After the suspension the same
    // finger's move is dropped, although it lies over the pad.
    platform.touch({began, inside});
    platform.life(LifeEvent::suspend);
    platform.touch({moved, inside});
    platform.life(LifeEvent::resume);
    tap(inside);
    EXPECT_THAT(log, ElementsAre("a began", "a cancelled", "a began", "a cancelled", "a began", "a ended"));
}

TEST_F(StageTest, AnAlertOpenedByAReleaseDoesNotCancelThatRelease) {
    Node& button = pad(root, "button", Greed::holds);
    // The capture copies the old handler before the assignment replaces it. The alert opens ahead
    // of the logging, so a cancellation caused by it would show in the log.
    button.onTouch = [this, logged = button.onTouch](const Touch& touch) {
        if (touch.phase == ended)
            platform.alerts.show({});
        return logged(touch);
    };
    tap(inside);
    EXPECT_THAT(log, ElementsAre("button began", "button ended"));
}

TEST_F(StageTest, AHandlerMayRemoveItsOwnGroupAndWhatLiesBeneath) {
    pad(root, "floor", Greed::keeps);
    Node& beneath = pad(root, "beneath", Greed::keeps);
    auto& group = root.add<Group>();
    listen(group, "group", Greed::keeps);
    Node& node = pad(group, "", Greed::passes);
    node.onTouch = [&](const Touch&) {
        group.remove();
        beneath.remove();
        // Writing to the node after its group is gone works because removal does not free it
        // during the event. Neither the group's listener nor beneath may be told any more, so the
        // touch sinks to floor.
        node.x = 1;
        return false;
    };
    platform.touch({began, inside});
    EXPECT_THAT(log, ElementsAre("floor began"));
}

TEST_F(StageTest, RemovalRunsEachHookOnceAndEndsAllTheTreesWork) {
    const std::size_t objectsBefore = platform.stage.liveCount();
    auto& parent = root.add<Hooked>(logging("parent"));
    const Handle child = parent.add<Hooked>(logging("child"));
    platform.timers.after(*child, 10ms, logging("timer"));
    platform.timers.everyFrame(*child, logging("frame"));
    platform.tweens.to(*child, {.time = 10ms, .onComplete = logging("tween")});
    platform.lifeCycle.listen(*child, [this](LifeEvent) { log.emplace_back("signal"); });

    // The child's hook runs before the parent's, and a second removal runs neither. The timer,
    // frame handler, tween and listener owned by the child must all stay silent, as must work
    // started later for the removed parent.
    parent.remove();
    parent.remove();
    platform.timers.after(parent, 0ms, logging("too late"));
    EXPECT_FALSE(Handle(parent.add<Group>()));
    EXPECT_FALSE(child);
    wait(50ms);
    platform.life(LifeEvent::exit);

    EXPECT_THAT(log, ElementsAre("child", "parent"));
    EXPECT_EQ(platform.timers.liveCount() + platform.tweens.liveCount(), 0);
    EXPECT_EQ(platform.stage.liveCount(), objectsBefore);
}

TEST_F(StageTest, AnObjectWhoseHookRemovesItsParentLastsUntilTheEventIsOver) {
    auto& parent = root.add<Hooked>(logging("parent"));
    auto memory = std::make_shared<int>();
    const std::weak_ptr<int> childMemory = memory;
    // The hook holds the sole strong reference to the memory, so the weak pointer tells when the
    // hook itself is destroyed. That may not happen while it is still running.
    parent.add<Hooked>([&parent, kept = std::move(memory)] { parent.remove(); }).remove();
    EXPECT_FALSE(childMemory.expired());
    platform.settle();
    EXPECT_TRUE(childMemory.expired());
    EXPECT_THAT(log, ElementsAre("parent"));
}

class ScenesTest : public StageTest {
protected:
    // The onEnter action runs inside the factory, before the new scene is handed over, so a change
    // asked for there falls in the middle of another change.
    void define(
        const std::string& name, const Action& onEnter = [] {}) {
        platform.scenes.define(name, [this, name, onEnter](const Scenes::Params& params) {
            log.push_back(name + std::to_string(Scenes::read<int>(params)));
            auto scene = std::make_unique<Hooked>(logging("left " + name));
            pad(*scene, name, Greed::keeps);
            onEnter();
            return scene;
        });
    }
};

TEST_F(ScenesTest, AChangeWaitsForTheEndOfTheEventAndTheLastSoundRequestWins) {
    define("a");
    define("b");
    platform.scenes.change("a", 1);
    platform.scenes.change("b", 2);
    // An unknown name is reported on the console and leaves the earlier request for b in force.
    // The factory of a never runs.
    platform.scenes.change("unknown");
    EXPECT_THAT(log, IsEmpty());
    platform.settle();
    EXPECT_THAT(log, ElementsAre("b2"));
    EXPECT_TRUE(hasPrinted("unknown"));
}

TEST_F(ScenesTest, ChangesDuringAChangeLeaveExactlyOneScene) {
    define("a");
    define("relay", [this] { platform.scenes.change("a", 3, SceneEffect::crossfade); });
    platform.scenes.change("a", 1);
    platform.settle();
    const std::size_t objects = platform.stage.liveCount();

    // The old scene's hook runs before the new scene's factory even with a crossfade. Relay asks
    // for a while it is being built, so it enters and leaves at once. Full alpha and the same
    // object count as before show that no remains of the fades are left.
    platform.scenes.change("a", 2, SceneEffect::crossfade);
    wait(100ms);
    platform.scenes.change("relay", {}, SceneEffect::crossfade);
    wait(400ms);
    platform.touch({began, inside});

    EXPECT_THAT(log, ElementsAre("a1", "left a", "a2", "left a", "relay0", "left relay", "a3", "a began"));
    EXPECT_EQ(platform.scenes.current()->alpha, 1);
    EXPECT_EQ(platform.stage.liveCount(), objects);
}

} // namespace
} // namespace zindle
