// The game in a window.

#include "platform/host/window.hpp"
#include "programs/launch/running_game.hpp"

int main(int argc, char** argv) {
    using namespace zindle;
    return runProgram(Program::game, {argv, argv + argc}, [](const Options& options) {
        const PlatformSetup& setup = options.platform;
        // Declared before the game, so it is destroyed after it: the window is still there while
        // the game takes its screens down.
        Window window(
            {.title = "Zindle Kib-Kib", .screen = setup.device.screen, .icon = setup.resources / "icon.png"});
        RunningGame game(options);
        window.run(game.platform);
    });
}
