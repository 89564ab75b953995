/*
 * Drives the particle engine on a test platform and checks what is born, drawn, reported and heard
 * after exact waits. The fixture turns the engine's updates on, and its helper makes a particle
 * type, an emitter and their attachment under one counted name, so a test can look up "1" or "2".
 * Nothing is emitted until a test calls start or fire. Waiting then moves the time on, and results
 * are read from the live count, the quads the stage draws, or a listener.
 */
#include "support/test_platform.hpp"

#include <gmock/gmock.h>

namespace zindle {
namespace {

constexpr Point middle{320, 480};

class ParticlesTest : public testing::Test {
protected:
    ParticlesTest() { particles.startUpdates(); }

    // The type comes by value because its image and size are overwritten here, so the widths
    // expected below build on 10 by 10. Params given without .at replace the whole default
    // argument, and the position middle is lost with it.
    Emitter& emitterOf(ParticleType type, const EmissionPlan& plan,
                       const EmitterParams& params = {.at = middle}) {
        const std::string name = std::to_string(++made);
        type.image = "img_final/flame3.png";
        type.size = {10, 10};
        particles.defineType(name, type);
        Emitter& emitter = particles.createEmitter(group, name, params);
        emitter.attach(name, plan);
        return emitter;
    }

    DrawList drawn() {
        DrawList list;
        test.platform.stage.draw(list);
        return list;
    }

    // Corners 0 and 2 lie opposite each other, so their mean is the centre of a turned quad too.
    static Point centreOf(const Quad& quad) { return (quad.corners[0] + quad.corners[2]) * 0.5; }
    static double widthOf(const Quad& quad) { return length(quad.corners[1] - quad.corners[0]); }

    TestPlatform test;
    Particles& particles = test.platform.particles;
    Group& group = test.platform.stage.root().add<Group>();
    int made = 0;
};

TEST_F(ParticlesTest, EmitsByRateDurationAndDelay) {
    struct Case {
        EmissionPlan plan;
        bool loops;
        std::size_t bornInASecond;
    };
    // Births at 30 per second lie 33 ms apart, so 50 ms hold two, at 0 and 33 ms. In the last case
    // the delay returns with each loop: births at 300, 400, 800 and 900 ms make four. A life of 5
    // s outlasts the wait, so the live count equals the births.
    for (const auto& [plan, loops, born] :
         {Case{{30, 50ms}, false, 2}, Case{{50, 100ms}, false, 5}, Case{{5, 99999ms}, true, 5},
          Case{{10, 5s, 500ms}, false, 5}, Case{{10, 200ms, 300ms}, true, 4}}) {
        Emitter& emitter = emitterOf({.life = 5s}, plan, {.loops = loops});
        emitter.start();
        test.wait(1s);
        EXPECT_EQ(particles.liveCount(), born) << plan.rate;
        emitter.stop();
        particles.clear();
    }
}

TEST_F(ParticlesTest, ParticlesBornAtNoScaleOrNoAlphaGrowAndThenRunOut) {
    // Scale gains 5 a second, is held at 1 from 200 ms, shrinks from 250 ms and is back at 0 at
    // 450 ms. Alpha gains 2 a second, is 0.5 (127.5 of 255) at 250 ms, and falls from 600 ms to 0
    // at 850 ms. Hence one particle is left at 500 ms and none at 900 ms. Starting at 0 must not
    // count as having run out.
    emitterOf({.scale = 0, .scaleIn = 5, .maxScale = 1, .scaleOut = -5, .scaleOutDelay = 250ms}, {}).fire();
    emitterOf({.alpha = 0, .fadeIn = 2, .fadeOut = -4, .fadeOutDelay = 600ms}, {}).fire();
    test.wait(250ms);
    ASSERT_EQ(drawn().size(), 2);
    EXPECT_NEAR(widthOf(drawn()[0]), 10, 0.01);
    EXPECT_NEAR(drawn()[1].colour.alpha, 127.5, 0.01);

    test.wait(250ms);
    EXPECT_EQ(particles.liveCount(), 1);
    test.wait(400ms);
    EXPECT_EQ(particles.liveCount(), 0);
}

TEST_F(ParticlesTest, TheEmitterGivesDirectionAndScaleAndTheGroupCarriesTheParticles) {
    Emitter& emitter = emitterOf({.speed = 100,
                                  .turnsWithMotion = true,
                                  .emission = Emission::line,
                                  .emissionRadius = 20,
                                  .colourChange = {0, -100, -600}},
                                 {20}, {.at = middle, .rotation = 90});
    emitter.setScale(2);
    emitter.fire();
    test.wait(500ms);
    group.x = 7;

    double widestOffset = 0;
    for (const Quad& quad : drawn()) {
        // A speed of 100 for 0.5 s, doubled by the emitter's scale, gives 100 to the right. The 7
        // shows that moving the group also moves particles already born.
        EXPECT_NEAR(centreOf(quad).x, middle.x + 100 + 7, 0.01);
        EXPECT_NEAR(quad.corners[0].x - quad.corners[3].x, 20, 0.01) << "the top leads";
        EXPECT_NEAR(quad.colour.green, 205, 0.01);
        EXPECT_EQ(quad.colour.blue, 0);
        widestOffset = std::max(widestOffset, std::abs(centreOf(quad).y - middle.y));
    }
    // The emission radius of 20 is scaled to 40 as well; an offset above 20 proves it.
    EXPECT_THAT(widestOffset, testing::AllOf(testing::Gt(20), testing::Le(40)));
    EXPECT_TRUE(group.bounds().isEmpty());
}

TEST_F(ParticlesTest, ParticlesOutliveTheirEmitterButNotTheirGroup) {
    emitterOf({.life = 500ms}, {50, 100ms}, {.deletesItself = true}).start();
    test.wait(100ms);
    EXPECT_EQ(particles.emitter("1"), nullptr);
    EXPECT_EQ(particles.liveCount(), 5);
    test.wait(500ms);
    EXPECT_TRUE(group.children().empty());

    emitterOf({}, {50, 5s}).start();
    test.wait(100ms);
    group.remove();
    test.wait(100ms);
    EXPECT_EQ(particles.emitter("2"), nullptr);
    EXPECT_EQ(particles.liveCount(), 0);
}

TEST_F(ParticlesTest, NamesInUseAreRefusedUntilTheCleanUp) {
    Emitter& first = emitterOf({.life = 5s}, {3});
    // Redefining the type, attaching it again and creating the emitter again are each refused with
    // one console line. Had the 1 ms life been taken over, no particle would be left after the
    // second's wait.
    particles.defineType("1", {.life = 1ms});
    first.attach("1", {100});
    EXPECT_EQ(&particles.createEmitter(group, "1"), &first);
    first.fire();
    test.wait(1s);
    EXPECT_EQ(particles.liveCount(), 3);
    EXPECT_EQ(test.consoleLines.size(), 3);

    particles.cleanUp();
    EXPECT_TRUE(group.children().empty());
    // Restarting the count makes the helper use the name "1" again, which the clean-up must have
    // freed: no fourth console line may appear.
    made = 0;
    emitterOf({}, {1, 1s}).start();
    test.wait(100ms);
    EXPECT_EQ(particles.liveCount(), 0) << "the updates have stopped";
    particles.update();
    EXPECT_EQ(particles.liveCount(), 1);
    EXPECT_EQ(test.consoleLines.size(), 3);
}

TEST_F(ParticlesTest, ADeathOffScreenIsToldAndItsListenerMayCleanUp) {
    emitterOf({.speed = 600, .isRemovedOffScreen = true, .life = 5s}, {2}, {.at = {320, 960}}).fire();
    std::vector<Point> deaths;
    // Both particles take the same path and would die together, but the clean-up inside the first
    // call must keep the second from being told.
    particles.onDeath(group, "1", [&](Point at) {
        deaths.push_back(at);
        particles.cleanUp();
    });
    test.wait(2s);
    ASSERT_EQ(deaths.size(), 1);
    EXPECT_NEAR(deaths[0].y, -5, 5.01);
}

TEST_F(ParticlesTest, TheSoundPlaysOncePerStartAfterItsDelay) {
    Audio& audio = test.platform.audio;
    Emitter& emitter = emitterOf({}, {30, 400ms});
    emitter.setSound({.sound = audio.load("sound/wizart3.wav"), .delay = 100ms, .stopsWithEmitter = true});
    for (int run = 0; run < 2; ++run) {
        emitter.start();
        test.wait(50ms);
        EXPECT_FALSE(audio.isBusy(32));
        test.wait(400ms);
        // A count of one in the second run as well shows that takeStarted empties its list.
        EXPECT_EQ(audio.takeStarted().size(), 1);
    }
}

} // namespace
} // namespace zindle
