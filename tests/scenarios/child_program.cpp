/*
 * Starts a program that lies beside the running executable, with pipes as its standard streams,
 * and talks with it line by line: a command goes out as one line and its answer comes back as one
 * line of JSON. Reading takes in output and errors together, so the child cannot stall on one full
 * pipe while the other is awaited. The process id stays non-zero until the child has been waited
 * for, which is how the destructor knows whether there is still something to kill.
 */
#include "scenarios/child_program.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <linux/capability.h>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace zindle {
namespace {

void require(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), what);
}

struct Pipe {
    // Close-on-exec shuts all these ends in the new program, while the copies made by dup2 stay
    // open. Otherwise the child would hold a writing end of its own input and never see it end.
    Pipe() { require(pipe2(ends.data(), O_CLOEXEC) == 0, "pipe"); }
    [[nodiscard]] int reading() const { return ends[0]; }
    [[nodiscard]] int writing() const { return ends[1]; }

    std::array<int, 2> ends{};
};

void dropPrivileges() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    syscall(SYS_capset, &header, none.data());
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0); // or root would have them back in the new program
}

} // namespace

ChildProgram::ChildProgram(std::string_view program, std::vector<std::string> arguments,
                           std::vector<std::string> environment) {
    // This must come before the pointers are collected, since inserting moves the strings they
    // point into.
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").parent_path() / program);
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);

    // Writing to a program that has ended then fails with an error that send can throw, instead of
    // killing the tests.
    std::signal(SIGPIPE, SIG_IGN);
    const Pipe in, out, err;
    id_ = fork();
    require(id_ >= 0, "fork");
    if (id_ == 0) {
        dup2(in.reading(), STDIN_FILENO);
        dup2(out.writing(), STDOUT_FILENO);
        dup2(err.writing(), STDERR_FILENO);
        std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit then fails, as on a full disk
        dropPrivileges();
        // putenv keeps the pointer itself; the strings live on in the parameter until execv
        // replaces the process.
        for (std::string& variable : environment)
            putenv(variable.data());
        execv(words[0], words.data());
        // Reached only if execv fails. Unlike exit, it does not flush buffers or run handlers
        // copied from the parent.
        _exit(EXIT_FAILURE);
    }
    // While the parent held a writing end, reading would never report the end of that stream.
    for (const int theirs : {in.reading(), out.writing(), err.writing()})
        close(theirs);
    input_ = in.writing();
    streams_ = {out.reading(), err.reading()};
}

ChildProgram::~ChildProgram() {
    if (id_ != 0)
        kill();
}

void ChildProgram::send(std::string_view line) const {
    const std::string bytes = fmt::format("{}\n", line);
    require(write(input_, bytes.data(), bytes.size()) == std::ssize(bytes), "write to the program");
}

Json ChildProgram::operator()(std::string_view commands) {
    Json answer{{"ok", true}};
    std::istringstream script{std::string(commands)};
    for (std::string command; std::getline(script, command, ';');) {
        if (answer["ok"] != true)
            throw std::runtime_error(fmt::format("refused before {}: {}", command, answer.dump()));
        send(command);
        while (output.find('\n') == std::string::npos)
            if (!readMore())
                throw std::runtime_error(fmt::format("no answer to {}:\n{}", command, errors));
        const std::size_t end = output.find('\n');
        answer = Json::parse(output.substr(0, end));
        output.erase(0, end + 1);
    }
    return answer;
}

int ChildProgram::finish() {
    constexpr int signalBase = 128;
    close(input_);
    // Draining comes before waitpid, because a child blocked on a full pipe would never exit.
    while (readMore()) {
    }
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : signalBase + WTERMSIG(status);
}

void ChildProgram::kill() {
    ::kill(id_, SIGKILL);
    finish();
}

void ChildProgram::limitFileSize(std::size_t bytes) const {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes; it may not exceed the hard one, which the child inherited at
    // the fork.
    limit.rlim_cur = std::min<rlim_t>(bytes, limit.rlim_max);
    require(prlimit(id_, RLIMIT_FSIZE, &limit, nullptr) == 0, "prlimit");
}

bool ChildProgram::readMore() {
    if (streams_[0] < 0 && streams_[1] < 0)
        return false;
    // An ended stream is -1 here; poll skips negative descriptors and leaves their revents at 0.
    std::array waits{pollfd{streams_[0], POLLIN}, pollfd{streams_[1], POLLIN}};
    poll(waits.data(), waits.size(), -1);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        if (waits[i].revents == 0)
            continue;
        std::array<char, 4096> bytes{};
        if (const ssize_t count = read(streams_[i], bytes.data(), bytes.size()); count > 0)
            (i == 0 ? output : errors).append(bytes.data(), static_cast<std::size_t>(count));
        else
            close(std::exchange(streams_[i], -1));
    }
    return true;
}

} // namespace zindle
