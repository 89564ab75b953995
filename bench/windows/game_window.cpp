// The game in its real window, played by the drive's commands on standard input. It prints a line after its
// first frame, and answers each command with the number of frames drawn so far.

#include "bench/commands.hpp"
#include "finish_frame.hpp"
#include "platform/host/window.hpp"

#include <poll.h>
#include <unistd.h>

#include <iostream>

namespace {

bool hasInput() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return poll(&input, 1, 0) > 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace zindle;
    return runProgram(Program::game, {argv, argv + argc}, [](const Options& options) {
        const PlatformSetup& setup = options.platform;
        Window window({.screen = setup.device.screen, .icon = setup.resources / "icon.png"});
        Drive drive(options);
        window.afterFrame = [&drive, framesDrawn = 0](bool wasDrawn) mutable {
            if (wasDrawn)
                finishFrame();
            if (wasDrawn && ++framesDrawn == 1)
                std::cout << "shown" << std::endl;
            if (std::string command; hasInput() && std::getline(std::cin, command)) {
                carryOut(drive, command);
                std::cout << framesDrawn << std::endl;
            }
        };
        window.run(drive.game.platform);
    });
}
