// What the long runs have found, each in its smallest form.

#include "scenarios/abuse/soak.hpp"

namespace zindle {
namespace {

TEST(Findings, StatisticsStopPilingUpWithoutANetworkAndFlowAgainWithOne) {
    Play play;
    play("network down");
    for (int i = 0; i < 1500; ++i)
        play.app().stats.logEvent("offline");
    // The whole backlog goes in the next request, and the server acknowledges it in one reply.
    play("network up; wait 25000; tap help");

    const auto events = play.server().received("event");
    const auto countOf = [](const JsonValue& event) { return (*event)["status"]["eventCount"].get<int>(); };
    EXPECT_EQ(std::ranges::count_if(events, [&](const auto& event) { return countOf(event) > 1000; }), 0);
    EXPECT_EQ(play.events().back(), "clsOptionScreen_tap_help");
    EXPECT_EQ(
        std::ranges::count_if(play.consoleLines,
                              [](const std::string& line) { return line.find("left out") != line.npos; }),
        2)
        << "once as they begin to stay out, once as they go again";
}

} // namespace
} // namespace zindle
