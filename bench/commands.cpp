/*
 * Feeds a script of commands to the drive one by one, stopping at the first that answers with an
 * error, and composes random swipe commands.
 */
#include "bench/commands.hpp"

#include "game/field/metrics.hpp"

#include <sstream>

namespace zindle {

void carryOut(Drive& drive, std::string_view commands) {
    std::istringstream script{std::string(commands)};
    for (std::string command; std::getline(script, command, ';');)
        if (const std::string error = textOf(*drive.answer(command), "error"); !error.empty())
            throw std::runtime_error(fmt::format("{}: {}", command, error));
}

std::string anySwipe(Random& random) {
    constexpr Extent smallest = baseExtent(ScreenType::normal);
    // Starting off the edges of the smallest board leaves room for the step to a neighbour.
    const Cell from{random.between(2, smallest.xDim - 1), random.between(2, smallest.yDim - 1)};
    const Cell to = from + random.pick(allDirections);
    return fmt::format("swipe {} {} {} {}", from.xPos, from.yPos, to.xPos, to.yPos);
}

} // namespace zindle
