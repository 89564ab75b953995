/*
 * Runs the real window in child processes and judges it by exit code and by the text on stderr.
 * One test ends the main loop with a signal, the other takes the display away.
 */
#include "platform/host/window.hpp"
#include "support/test_platform.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

namespace zindle {
namespace {

/// Each test has a process of its own, since it changes the environment and sends signals.
class WindowDeathTest : public testing::Test {
protected:
    // In this style the child starts the test program anew instead of going on from a fork. The
    // flag is read when a death test begins, so it is set ahead of the test body.
    WindowDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    const WindowSetup setup{"Test", {320, 480}};
};

TEST_F(WindowDeathTest, ASignalToEndIsTheExitEvent) {
    const auto play = [this] {
        // SDL reads the driver name when its video part starts, so this has to come before the
        // window.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Window window(setup);
        TestPlatform test({.device = {.screen = setup.screen}});
        const Scope scope;
        test.platform.timers.after(scope, 30ms, [] { std::raise(SIGTERM); });
        test.platform.lifeCycle.listen(scope, [](LifeEvent event) {
            std::fputs(event == LifeEvent::exit ? "exit event" : "other event", stderr);
        });
        window.run(test.platform);
    };
    // If the signal kept its default action, it would kill the process and there would be no exit
    // code 0. _Exit skips the exit handlers; stderr is unbuffered, so the text still arrives.
    EXPECT_EXIT((play(), std::_Exit(0)), testing::ExitedWithCode(0), "exit event");
}

TEST_F(WindowDeathTest, WithoutADisplayItRefusesToOpen) {
    const auto open = [this] {
        // The runtime folder goes too, because a Wayland client can find the default socket there
        // without WAYLAND_DISPLAY.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
            unsetenv(name);
        try {
            const Window window(setup);
        } catch (const std::runtime_error& error) {
            std::fputs(error.what(), stderr);
        }
    };
    // The exit code is 0 even if the window opens, so the matched text decides this test.
    EXPECT_EXIT((open(), std::_Exit(0)), testing::ExitedWithCode(0), "no display");
}

} // namespace
} // namespace zindle
