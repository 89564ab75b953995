// Building scenes and popups, and the pace of the drive.

#include "bench/figure.hpp"
#include "bench/staged_game.hpp"
#include "programs/drive/screen_view.hpp"

namespace zindle {
namespace {

constexpr int replayCount = 5;

// Times the second opening in a fresh game, so that work done only on the first one is left out.
// The popups are closed and given a second of virtual time to go, or the new one would be built on
// top of them.
double millisToBuildAgain(const std::string& name) {
    StagedGame game(phoneScreen);
    game.enter(Position::midGame);
    const std::string open = "open " + name;
    game.run(open);
    for (PopupFrame* popup : openPopups(game.platform))
        popup->close();
    game.run("wait 1000");
    return millisOf([&] { game.run(open); });
}

Figure measureBuilding() {
    StagedGame game(phoneScreen);
    // Sorted by median, so the two ends are the fastest and the slowest. Modules with equal
    // medians share an entry, which keeps the last name.
    std::map<double, std::string> byTime;
    for (const auto& module : liveModules(game.drive.game.app)) {
        std::vector<double> samples(replayCount);
        std::ranges::generate(samples, [&] { return millisToBuildAgain(module.first); });
        byTime[median(samples)] = module.first;
    }
    // Needs at least one live module, since an empty map has no last entry.
    const auto& [slowest, name] = *byTime.rbegin();
    return {slowest, byTime.begin()->first, frameTime.count(), fmt::format("ms, for `{}`", name)};
}

Figure measureDrive() {
    constexpr int seconds = 600;
    constexpr int secondsPerGame = 30;
    constexpr double leastSpeed = 100;
    StagedGame game(phoneScreen);
    // The floor is taken first, while the game is still in the menu.
    const double atRest = millisOf([&] { game.run(fmt::format("wait {}", seconds * 1000)); });

    Random random(1);
    // Plays 600 rounds of two swipes and, at 600 / 30, enters 20 fresh boards, whose preparation
    // is timed too. The limit is 1000 / 100 = 10 ms for a second of play.
    const double inPlay = millisOf([&] {
        for (int second = 0; second < seconds; ++second) {
            if (second % secondsPerGame == 0)
                game.enter(Position::midGame);
            game.run(fmt::format("{}; wait 500; {}; wait 500", anySwipe(random), anySwipe(random)));
        }
    });
    return {inPlay / seconds, atRest / seconds, 1000 / leastSpeed, "ms"};
}

} // namespace

void addScreenFigures() {
    addFigure("building the slowest scene or popup again (floor: the fastest)", measureBuilding);
    addFigure("the drive, for a second of play (floor: of the menu)", measureDrive);
}

} // namespace zindle
