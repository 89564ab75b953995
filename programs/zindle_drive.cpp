// The game without a window: one command a line in, one JSON object a line out.

#include "programs/drive/drive.hpp"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    using namespace zindle;
    std::signal(SIGPIPE, SIG_IGN); // a reader that leaves early must not cost the exit save
    return runProgram(Program::drive, {argv, argv + argc}, [](const Options& options) {
        Drive drive(options);
        for (std::string line; std::getline(std::cin, line);)
            if (const JsonValue answer = drive.answer(line))
                std::cout << encodeJson(*answer) << std::endl;
        drive.finish();
    });
}
