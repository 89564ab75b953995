// The dormant screens, popups and objects of the game and the menus, each within the running application.
#include "dormant/game/active_help.hpp"
#include "dormant/game/fx_presets.hpp"
#include "dormant/game/polled_score.hpp"
#include "dormant/game/shooter.hpp"
#include "dormant/menus/fireworks.hpp"
#include "dormant/modules.hpp"
#include "dormant/toolkit/cls_slider.hpp"
#include "game/screen_level.hpp"
#include "programs/drive/screen_view.hpp"
#include "scenarios/play.hpp"

namespace zindle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Puts each test inside a running classic game. The references point into `play`, so it has to be
// declared before them: members are initialised in the order of their declaration.
class DormantScreens : public testing::Test {
protected:
    DormantScreens() { play.startClassic({"rr.b"}); }

    // Looks in the topmost popup only, so a popup must be open, and its opening must have been
    // waited for where that takes time.
    clsSlider& slider(const std::string& tag) const {
        return *openPopups(platform).back()->content().object<clsSlider>("clsSlider:" + tag);
    }

    /// Takes the thumb and drags it to `value`. Gives the way to let it go.
    Action drag(const clsSlider& dragged, double value) {
        // The share runs from 0 at the left end to 1 at the right. On a slider from 0 to 100, the
        // value 20 gives 0.2, which lies 0.3 of the travel left of the centre.
        const double share =
            (value - dragged.getMinValue()) / (dragged.getMaxValue() - dragged.getMinValue());
        // The thumb's centre stops half a thumb short of either end, so its way is shorter than
        // the track by one thumb.
        const double travel = dragged.track.width() - dragged.thumbDefault.width();
        const Point to = dragged.toScreen()(Point{(share - 0.5) * travel, 0});
        platform.touch({TouchPhase::began, dragged.thumbDefault.screenBounds().centre()});
        platform.touch({TouchPhase::moved, to});
        // Letting go is left to the caller, so that a test can look at the state while the thumb
        // is still held. Calling the result at once makes a whole drag.
        return [this, to] { platform.touch({TouchPhase::ended, to}); };
    }

    // Reads what was stored, so a change made only in the live profile does not show here.
    Json savedProfile() const { return *app.config.loadObjectDirect("user_data"); }

    Play play;
    Application& app = play.app();
    Platform& platform = app.platform;
    UserData& profile = play.profile();
};

TEST_F(DormantScreens, ATriggerPushesTheOtherAlongButWritesOnlyItsOwnField) {
    play("open clsPopupAlgo; wait 300");
    // Pulling the first slider down to 20 takes the second along from 30. While the thumb is held
    // the profile keeps 70; on release only the first field becomes 20, and the second stays 30
    // although its slider shows 20.
    const Action letGo = drag(slider("1"), 20);
    EXPECT_NEAR(slider("2").getValue(), 20, 1e-6);
    EXPECT_EQ(profile.upperFull, 70);
    letGo();
    EXPECT_EQ(profile.upperFull, 20);
    EXPECT_EQ(profile.lowerFull, 30);

    // Upwards the push works the other way: 85 lifts the first slider from 20 to 85. Going back to
    // 40 leaves it there, and its stored value is still 20.
    drag(slider("2"), 85)();
    drag(slider("2"), 40)();
    EXPECT_NEAR(slider("1").getValue(), 85, 1e-6);
    EXPECT_EQ(profile.upperFull, 20);
    EXPECT_EQ(profile.lowerFull, 40);
}

TEST_F(DormantScreens, TheTuningPanelRoundsWhatItShowsAndStoresAndGoesWithTheGame) {
    profile.currFull = 57;
    profile.currluckShift = 19.9349;
    profile.upperluck = 500;
    app.game.openTuningPanel();
    play("wait 300");
    EXPECT_THAT(play.texts(), IsSupersetOf({"Fill Factor: 57%", "Current Luck Shift: 19.93", "GameStep: 1"}));

    // Each field is rounded in its own way: -61.7 to the whole number -62, 12.34 to one decimal as
    // 12.3, and -0.0734 to three as -0.073.
    drag(slider("4"), -61.7)();
    drag(slider("fartShiftDeltaStepBack"), 12.34)();
    drag(slider("fartShiftDeltaStep"), -0.0734)();
    const Json saved = savedProfile();
    EXPECT_EQ(saved["lowerluck"], -62);
    EXPECT_EQ(saved["luckShiftDeltaStepBack"], 12.3);
    EXPECT_EQ(saved["luckShiftDeltaStep"], -0.073);
    EXPECT_EQ(saved["upperluck"], 500) << "out of range, but its slider was not touched";

    play("open clsOptionScreen");
    EXPECT_THAT(play.popups(), IsEmpty());
}

TEST_F(DormantScreens, EachGrantAddsItsChargesOnceAndTakesNoCoins) {
    const auto inventory = profile.exist;
    // The charges add up from one popup to the next, so the expected number is worked out anew
    // from the live profile each time. The buttons must be gone right after the tap, or a second
    // tap could grant again.
    for (const int charges : {100, 200, 500, 1000}) {
        const int expected = profile.stepBack + charges;
        play(fmt::format("open clsPopupBuyStepBack; wait 300; tap button_get_{}_sb", charges));
        EXPECT_FALSE(play.hasButton("button_get_100_sb"));
        play("wait 500");
        EXPECT_EQ(savedProfile()["stepBack"], expected);
        EXPECT_THAT(play.texts(), Contains(testing::EndsWith(fmt::format("|{}", expected))));
    }
    EXPECT_EQ(profile.exist, inventory);
}

TEST_F(DormantScreens, AFlagRebuildsTheLobbyInItsLanguage) {
    play("open clsLobbyScreen");
    // Flag and language differ for two entries: both uk and us lead to en, while ua has a language
    // of its own. No two neighbours share a language, so each tap has to change it.
    for (const auto& [flag, language] : {std::pair{"de", "de"},
                                         {"uk", "en"},
                                         {"ua", "ua"},
                                         {"fr", "fr"},
                                         {"es", "es"},
                                         {"it", "it"},
                                         {"ru", "ru"},
                                         {"us", "en"}}) {
        play(fmt::format("tap flag_{}; wait 600", flag));
        EXPECT_EQ(nameOf(app.config.lang), language);
        EXPECT_EQ(play.scene(), "clsLobbyScreen");
        EXPECT_THAT(play.texts(), Contains(app.config.txt.get("Continue")));
    }
}

TEST_F(DormantScreens, TheLobbyContinuesTheGameUnderWayOrStartsOneAfterTheHelp) {
    const Board underWay = play.board();
    // Texts show a hundred times the stored number: 123 reads as 12,300.
    profile.hScore = 123;
    play("open clsLobbyScreen; wait 4600");
    EXPECT_THAT(play.texts(), ElementsAre("Continue", "Your best: 12,300"));
    play("tap continue; wait 500");
    EXPECT_EQ(play.board(), underWay);

    // Step 0 stands for no game under way, so the lobby offers Play, and without a best score it
    // leaves that line out. The leftover score of 9 must be gone once the new game starts.
    profile.hScore = 0;
    profile.gameSetting.normal = {.step = 0, .score = 9};
    play("open clsLobbyScreen; wait 4600");
    EXPECT_THAT(play.texts(), ElementsAre("Play"));
    play("tap play; wait 600");
    EXPECT_THAT(play.popups(), ElementsAre("clsHelp"));
    play("tap continue; wait 500");
    EXPECT_EQ(play.scene(), "screen_level");
    EXPECT_EQ(profile.gameSetting.normal.score, 0);
}

TEST_F(DormantScreens, TheOlderContinuePopupOffersNoContinueInBlitz) {
    play("open clsPopupB; wait 300");
    EXPECT_TRUE(play.hasButton("continue"));
    play("tap close; wait 300");
    app.config.currGameMode = GameMode::blitz;
    play("open clsPopupB; wait 300");
    EXPECT_FALSE(play.hasButton("continue"));
    play("tap new_game; wait 600");
    // The new game has to be a blitz game, and the classic one must keep its step.
    EXPECT_EQ(currentLevel(app).gameMode, GameMode::blitz);
    EXPECT_EQ(profile.gameSetting.normal.step, 1);
}

TEST_F(DormantScreens, TheOlderGameMenuStaysUnderItsHelpAndCleansTheParticlesUpOnLeaving) {
    play("open clsPopupPauseGame; wait 300; tap help; wait 400");
    EXPECT_THAT(play.popups(), ElementsAre("clsPopupPauseGame", "clsHelp"));
    play("tap close; wait 500; tap to_menu; wait 500");
    EXPECT_EQ(play.scene(), "clsOptionScreen");
    EXPECT_FALSE(platform.particles.hasType("FairyDust"));
}

TEST_F(DormantScreens, FireworksMoveTheParticlesOnceAFrameInAGameAndOutsideIt) {
    for (const char* scene : {"screen_level", "clsOptionScreen"}) {
        SCOPED_TRACE(scene);
        // Two fireworks are opened on purpose. If each of them moved the particles as well, the
        // probe with its life of 1000 ms would age several times a frame and die before the check
        // at 900 ms.
        play(fmt::format("open {}; open clsFireworks; open clsFireworks", scene));
        platform.particles.defineType("Probe", {.life = 1000ms});
        Scope watching;
        bool isDead = false;
        platform.particles.onDeath(watching, "Probe", [&](Point) { isDead = true; });
        Emitter& probe = platform.particles.createEmitter(*platform.scenes.current(), "probe");
        probe.attach("Probe", {});
        probe.fire();
        play("wait 900");
        EXPECT_FALSE(isDead);
        play("wait 200");
        EXPECT_TRUE(isDead);
    }
}

TEST_F(DormantScreens, FireworksAreQuietLeaveOtherSoundsAloneAndCanBeStopped) {
    play("open clsFireworks; state; wait 10000");
    platform.audio.play(platform.audio.load("sound/tapsound.wav"), SoundKind::effect);
    std::map<std::string, double> volumes;
    // Dividing by the player's own volume leaves the share that the fireworks chose: 0.3 for a
    // launch and 0.1 for an explosion. The tap sound played after them must still come out at 1,
    // so the quietness is theirs alone.
    for (const StartedSound& sound : platform.audio.takeStarted())
        volumes[std::filesystem::path(sound.file).stem()] = sound.volume / profile.soundVolume;
    EXPECT_THAT(volumes, IsSupersetOf({testing::Pair("fireworks_launch", 0.3),
                                       testing::Pair("fireworks_explode", 0.1)}));
    EXPECT_EQ(volumes["tapsound"], 1);

    // The same ten seconds that brought launches before must now pass without one.
    visibleIn<clsFireworks>(platform.stage.root()).at(0)->removeEventListener();
    play("wait 10000");
    EXPECT_THAT(play.sounds(), Not(Contains(HasSubstr("launch"))));
}

TEST_F(DormantScreens, EveryPresetEmitsAndFallsSilentWithItsEmitter) {
    const auto busyChannels = [this] {
        int busy = 0;
        for (int channel = 1; channel <= Audio::channelCount; ++channel)
            busy += platform.audio.isBusy(channel) ? 1 : 0;
        return busy;
    };
    // One count of busy channels serves as the measure for all the presets. The hints are off and
    // three seconds pass first, so that sounds from the start of the game do not shift it.
    profile.isHintOn = 0;
    play("wait 3000");
    const auto busyBefore = busyChannels();
    for (const auto attach :
         {AttachExplosionLowPerformance, AttachExplosionEndless, AttachSparks, AttachFire,
          AttachHeavySmokeBright, AttachWaterFountain, AttachWaterfall, AttachRain, AttachFog}) {
        Emitter& emitter = platform.particles.createEmitter(currentLevel(app), "preset", {.at = {300, 300}});
        attach(platform.audio, emitter);
        emitter.start();
        // The second start is deliberate: after the removal no channel may stay busy on its
        // account.
        emitter.start();
        play("wait 500");
        EXPECT_GT(platform.particles.liveCount(), 0U);
        EXPECT_GT(busyChannels(), busyBefore);
        emitter.remove();
        // Particles already in the air outlive their emitter, so they get time to die out.
        play("wait 5100");
        EXPECT_EQ(platform.particles.liveCount(), 0U);
        EXPECT_EQ(busyChannels(), busyBefore);
    }
}

TEST_F(DormantScreens, TheDemoHandSwipesThreeTimesAndTheDemoBoardFitsTheField) {
    auto& demo = currentLevel(app).add<clsActiveHelp>(app.ui);
    EXPECT_THAT(demo.getStep(2)->children(), IsEmpty());
    const Group& hand = demo.insert(demo.getStep(1));
    // A round lasts 1200 + 2900 = 4100 ms. Each look comes 1200 ms into a round: in three of them
    // the hand is fully visible at 500, in the fourth it rests at 200, almost transparent.
    for (const bool swipes : {true, true, true, false}) {
        play("wait 1200");
        EXPECT_NEAR(hand.x, swipes ? 500 : 200, 1e-6);
        EXPECT_NEAR(hand.alpha, swipes ? 1 : 0.05, 1e-6);
        play("wait 2900");
    }

    demo.stepNumber = 2;
    // Fills the real field of the running level, so the board can be read back as in a game. The
    // red boxes must lie in columns 1 to 6 and then 1 and 2, in the order the board lists its
    // cells.
    demo.fillField(currentLevel(app).field().boxes());
    std::vector<int> columns;
    const Board board = play.board();
    for (const Cell cell : board.cellsWhere([](const auto& piece) { return piece == Piece{Colour::red}; }))
        columns.push_back(cell.xPos);
    EXPECT_THAT(columns, ElementsAre(1, 2, 3, 4, 5, 6, 1, 2));
}

TEST_F(DormantScreens, TheGunAimsAtTheMarkerBesideTheFinger) {
    play("open clsShooter");
    const clsGun& gun = *visibleIn<clsGun>(platform.stage.root()).at(0);
    // The marker sits 70 left of the finger and 70 above it. Adding that distance to the finger
    // puts the marker at (100, -100) from the gun, equally far right and up, which makes an angle
    // of 45 degrees.
    const Point finger = gun.toScreen()(Point{100, -100}) + Point{70, 70};
    platform.touch({TouchPhase::began, finger});
    platform.touch({TouchPhase::moved, finger});
    EXPECT_TRUE(play.showsPicture("img_target.png"));
    EXPECT_NEAR(gun.children().back()->rotation, 45, 1e-6);

    // Cancelling removes the marker at once, but the gun's second child stays for a moment and is
    // gone within 600 ms.
    platform.touch({TouchPhase::cancelled, finger});
    EXPECT_FALSE(play.showsPicture("img_target.png"));
    EXPECT_EQ(gun.children().size(), 2U);
    play("wait 600");
    EXPECT_EQ(gun.children().size(), 1U);
}

TEST_F(DormantScreens, ThePolledScoreShowsTheLatestNumberPlainlyWithOneClick) {
    play("open clsGameControlGameScore_new0; state");
    auto& counter = *visibleIn<clsGameControlGameScore_new0>(platform.stage.root()).at(0);
    // Both numbers are set before the counter next looks, so 7 is never shown and only one click
    // sounds. Until then get still gives 0, and 1234 appears without a thousands comma.
    counter.set(7);
    counter.set(1234);
    EXPECT_EQ(counter.get(), 0);
    play("wait 500");
    EXPECT_EQ(counter.glyphText->getText(), "1234");
    EXPECT_THAT(play.sounds(), ElementsAre(HasSubstr("button_16")));
}

} // namespace
} // namespace zindle
