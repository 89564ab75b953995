/*
 * Forks and execs a sibling program with one end of a socket pair as its standard input and
 * output, then talks to it in lines: commands go out, a number comes back. The constructor blocks
 * until the child's first line, and each run() must read exactly one reply to stay in step.
 * Processor time and peak memory come from the kernel while the child still exists.
 */
#include "bench/child_window.hpp"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace zindle {
namespace {

[[noreturn]] void become(std::vector<std::string>& commandLine, int link) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The copies lack the close-on-exec flag that the socket pair was made with, so only they
    // outlive the exec.
    dup2(link, STDIN_FILENO);
    dup2(link, STDOUT_FILENO);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);                   // decodes and mixes, in silence
    setenv("SDL_DISPLAY_USABLE_BOUNDS", "0,0,4096,4096", 1); // a small desktop would shrink the game's window

    // One element more than the words: it stays null and ends the list, as execv requires.
    std::vector<char*> arguments(commandLine.size() + 1);
    std::ranges::transform(commandLine, arguments.begin(), [](std::string& word) { return word.data(); });
    execv(arguments[0], arguments.data());
    // Reached only if execv fails. Unlike exit, it skips the exit handlers and stdio buffers
    // copied from the parent.
    _exit(1);
}

} // namespace

ChildWindow::ChildWindow(std::vector<std::string> commandLine) {
    commandLine[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(commandLine[0]);
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0 || (process_ = fork()) < 0)
        throw std::runtime_error("cannot start " + commandLine[0]);
    if (process_ == 0)
        become(commandLine, ends[1]);
    // Without this the parent would hold the child's end open, and readLine() would block instead
    // of seeing end of file when the child dies.
    close(ends[1]);
    link_.reset(fdopen(ends[0], "r"));
    readLine();
}

ChildWindow::~ChildWindow() {
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
}

int ChildWindow::run(const std::string& commands) {
    const std::string line = commands + '\n';
    send(fileno(link_.get()), line.data(), line.size(), MSG_NOSIGNAL);
    return std::stoi(readLine());
}

Millis ChildWindow::processorTime() const {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process_, &clock);
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double ChildWindow::peakMebibytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

std::string ChildWindow::readLine() {
    std::array<char, 64> line{};
    if (!std::fgets(line.data(), line.size(), link_.get()))
        throw std::runtime_error("a window has closed before its time");
    return line.data();
}

} // namespace zindle
