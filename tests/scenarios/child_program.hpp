// One of the built programs, run as a process of its own and spoken to through pipes.
#pragma once

#include "core/json_value.hpp"

#include <sys/types.h>

#include <array>
#include <vector>

namespace zindle {

class ChildProgram {
public:
    /// It runs without privileges, so that file permissions hold for it even when root runs the tests.
    /// `environment` holds variables ("NAME=value") that it gets besides this process's own.
    ChildProgram(std::string_view program, std::vector<std::string> arguments,
                 std::vector<std::string> environment = {});
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    ~ChildProgram();

    void send(std::string_view line) const;
    /// Sends commands of the drive, separated by ";", and gives the last answer. It throws on a refusal
    /// before the last, and when the program ends instead.
    Json operator()(std::string_view commands);

    /// Ends its input and waits. Gives the exit status, or 128 plus the signal that ended it.
    int finish();
    void kill();
    /// From now on no file of its can grow beyond this, as on a disk that is full.
    void limitFileSize(std::size_t bytes) const;

    std::string output; ///< what has not been taken as an answer
    std::string errors;

private:
    /// Waits for more of either stream. False when both have ended.
    bool readMore();

    pid_t id_ = 0;
    int input_ = -1;
    std::array<int, 2> streams_{};
};

} // namespace zindle
