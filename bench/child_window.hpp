// One of the programs in bench/windows, run as a child process and measured from outside.
#pragma once

#include "platform/time/clock.hpp"

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zindle {

class ChildWindow {
public:
    /// Starts the program, which lies beside this one, and waits for its first frame.
    explicit ChildWindow(std::vector<std::string> commandLine);
    ~ChildWindow();

    /// Gives the game commands of the drive. Returns the number of frames that it has drawn.
    int run(const std::string& commands);

    /// Of all its threads together.
    [[nodiscard]] Millis processorTime() const;
    [[nodiscard]] double peakMebibytes() const;

private:
    std::string readLine();

    pid_t process_ = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> link_{nullptr, std::fclose}; // to its input and from its output
};

} // namespace zindle
