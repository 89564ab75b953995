// The drive's command `monkey COUNT [FILE]`: lets the monkey play, and watches the game's invariants.

#include "platform/quoted.hpp"
#include "programs/drive/drive.hpp"
#include "programs/drive/invariants.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace zindle {
namespace {

constexpr int mostInputs = 1'000'000'000;
// Keeps the report readable and the memory of a long run bounded.
constexpr std::size_t commandsInReport = 20;

void refuseOn(const std::optional<std::string>& fault) {
    if (fault)
        throw Refusal(*fault);
}

} // namespace

void Drive::monkey(Arguments& words, Json& /*answer*/) {
    const int count = words.wholeNumber("COUNT", 1, mostInputs);
    std::ofstream script;
    if (!words.isAtEnd()) {
        const std::string file(words.rest("FILE"));
        if (script.open(file); !script)
            throw Refusal(fmt::format("cannot write {}", inQuotes(file)));
    }

    std::deque<std::string> latest;
    // Waits do not count as inputs. Past COUNT the loop goes on until the monkey is no longer
    // busy.
    for (int inputs = 0; inputs < count || monkey_.isBusy();) {
        const std::string& command = latest.emplace_back(monkey_.nextCommand());
        // Without FILE the stream was never opened, and writing to it does nothing.
        script << command << std::endl; // on the disk before it can crash the game
        inputs += command.starts_with("wait") ? 0 : 1;
        // Any refusal counts as a fault here, even an ordinary one from a command.
        try {
            runChecked(command);
        } catch (const std::runtime_error& fault) {
            throw Refusal(
                fmt::format("{}, at input {}, after: {}", fault.what(), inputs, fmt::join(latest, "; ")));
        }
        // Dropping the oldest at 20 leaves 19, so a report holds at most 20 commands, the failing
        // one last.
        if (latest.size() == commandsInReport)
            latest.pop_front();
    }
}

void Drive::runChecked(std::string_view command) {
    const Millis start = platform_.clock.now();
    std::optional<std::string> fault;
    // Keeps the first fault, as later ones may only follow from it. It runs after each frame of a
    // wait and once more after settling.
    const auto check = [&] { fault = fault ? fault : findGameFault(game.app); };
    const Scope watching;
    frameEnded_.listen(watching, check);

    Arguments words(command);
    Json ignored;
    run(words, ignored);
    platform_.settle();
    check();
    // The fault is raised here, not in the listener, so no exception cuts through a running frame.
    refuseOn(fault);
    if (platform_.clock.now() > start)
        refuseOn(findDrawingFault(platform_.stage));
    // A wait may run up to a frame short, because the overshoot of the one before counts towards
    // it. Hence the limit is one frame below restTime.
    if (hasReached(platform_.clock.now() - start, restTime - frameTime))
        refuseOn(findRestFault(game.app));
}

} // namespace zindle
