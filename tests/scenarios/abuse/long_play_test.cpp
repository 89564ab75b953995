// Hours of play leave nothing behind: the game holds as much in the end as it did early on.

#include "programs/drive/screen_view.hpp"
#include "scenarios/abuse/soak.hpp"

#include <malloc.h>

#ifdef ZINDLE_SANITIZE
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zindle {
namespace {

/// The stand-in's memory of messages, the link's queue and the step records each fill up to a limit.
constexpr double allowedGrowthMiB = 4;

double heapMiB() {
#ifdef ZINDLE_SANITIZE
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const std::size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
    return static_cast<double>(bytes) / (1 << 20);
}

class LongPlay : public testing::Test {
protected:
    /// Repeats `playOn`. Early and in the end, `comeToRest` brings up the same screen, which is measured.
    void expectNoGrowth(const Action& playOn, const Action& comeToRest) {
        const Millis whole = soaked(144) * 1s;
        const auto measureAfter = [&](Millis time) {
            const Clock& clock = play.app().platform.clock;
            for (const Millis end = clock.now() + time; clock.now() < end && !HasFailure();) {
                playOn();
                play.consoleLines.clear();
            }
            comeToRest();
            const Json live = play.state()["live"];
            fmt::print("After {:.0f} min: {}, {:.1f} MiB\n", clock.now() / 1min, live.dump(), heapMiB());
            return std::pair(live, heapMiB());
        };
        const Millis early = std::min<Millis>(whole / 3, 10min);
        const auto [earlyLive, earlyHeap] = measureAfter(early);
        const auto [live, heap] = measureAfter(whole - early);
        EXPECT_EQ(live, earlyLive);
        EXPECT_LT(heap - earlyHeap, allowedGrowthMiB);
    }

    void closeEverything() {
        while (play.app().platform.alerts.press(1)) {
        }
        for (PopupFrame* popup : openPopups(play.app().platform))
            popup->close();
    }

    Play play;
};

TEST_F(LongPlay, AllOverTheGame) {
    expectNoGrowth([&] { play("monkey 50"); },
                   [&] {
                       play("network up; wait 21000"); // for the server's last commands
                       closeEverything();
                       play("open clsOptionScreen; wait 25000");
                   });
}

// A change of scene sweeps away whatever the scene has gathered, so this one stays in it.
TEST_F(LongPlay, InOneSceneWithoutANetwork) {
    play("network down");
    play.startClassic(powderKeg);
    play.profile().isHintOn = 0;
    const auto playOn = [&] {
        if (!play.popups().empty())
            play("wait 500; tap play; wait 500");
        play.swipeAny();
        play("wait 500");
        play.profile().stepBack = 10;
        if (play.profile().gameSetting.normal.step % 3 == 0)
            play("tap stbk; wait 300");
        play.swipeAny();
        play("wait 500");
    };
    expectNoGrowth(playOn, [&] {
        closeEverything();
        play("open clsPopupGameOver; wait 500; tap play; wait 500"); // for a score of 0
        play.app().config.saveStep(stepKey(1), toJson(StepRecord{boardOf({"brwymc"})}));
        fieldOnScreen(play.app().platform)->init();
        play("wait 25000");
    });
}

} // namespace
} // namespace zindle
