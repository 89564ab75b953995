// The command line of the game and of the drive.
#pragma once

#include "core/settings/account_settings.hpp"
#include "platform/platform.hpp"

#include <span>

namespace zindle {

enum class Program { game, drive };

struct Options {
    PlatformSetup platform;
    AccountSettings account;
};

/// Nothing when the arguments only ask for help, which has then been printed. A bad option throws
/// std::runtime_error with one line that says what to do.
std::optional<Options> readOptions(Program program, const std::vector<std::string>& arguments);

/// The whole of a `main`: reads the options and runs `body`; a failure is one line and exit status 2.
int runProgram(Program program, std::span<char*> commandLine,
               const std::function<void(const Options&)>& body);

} // namespace zindle
