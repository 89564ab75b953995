// The real window in real time, beside a bare OpenGL window: launch, rest and memory.

#include "bench/child_window.hpp"
#include "bench/figure.hpp"
#include "bench/staged_game.hpp"

#include <thread>

namespace zindle {
namespace {

using std::this_thread::sleep_for;

constexpr auto timeToMenu = 11s; // and for the splash beneath it to go
constexpr auto restTime = 5s;

ChildWindow bareWindow() {
    return ChildWindow({"zindle-bench-bare-window"});
}

/// The documents of a player who left a classic game in that position.
class SavedGame {
public:
    explicit SavedGame(Position position) {
        StagedGame game(phoneScreen);
        game.enter(position);
        game.drive.finish();
        std::filesystem::copy(game.documents.path(), documents_.path());
    }

    [[nodiscard]] ChildWindow launch() const {
        return ChildWindow({"zindle-bench-game-window", "--lang", "en", "--docs", documents_.path()});
    }

private:
    TempFolder documents_;
};

Figure measureLaunch() {
    constexpr int launchCount = 11;
    constexpr double allowance = 150;
    const auto millisToFirstFrame = [](const auto& launch) {
        const auto start = std::chrono::steady_clock::now();
        const ChildWindow window = launch();
        return Millis(std::chrono::steady_clock::now() - start).count();
    };
    const SavedGame saved(Position::midGame);
    std::vector<double> ours;
    std::vector<double> bare;
    for (int launch = 0; launch < launchCount; ++launch) {
        ours.push_back(millisToFirstFrame([&] { return saved.launch(); }));
        bare.push_back(millisToFirstFrame(bareWindow));
    }
    return {median(ours), median(bare), median(bare) + allowance, "ms"};
}

double percentOfCore(const ChildWindow& window) {
    const Millis before = window.processorTime();
    sleep_for(restTime);
    return (window.processorTime() - before) / restTime * 100;
}

int framesDrawnMeanwhile(ChildWindow& window) {
    const int before = window.run("");
    sleep_for(restTime);
    return window.run("") - before;
}

/// On a busy machine an entrance takes longer. A screen that never rests is measured as it is.
void waitForRest(ChildWindow& window) {
    constexpr int mostTries = 5;
    for (int tries = 0; tries < mostTries; ++tries)
        if (framesDrawnMeanwhile(window) == 0)
            return;
}

/// Lets the scene come to rest, and gives it to `measure`.
void addStillFigure(const std::string& what, const std::string& scene, Figure (*measure)(ChildWindow&)) {
    addFigure(what, [scene, measure] {
        const SavedGame saved(Position::plain);
        ChildWindow window = saved.launch();
        sleep_for(timeToMenu);
        window.run("open " + scene);
        waitForRest(window);
        return measure(window);
    });
}

Figure measureStillFrames(ChildWindow& window) {
    return {static_cast<double>(framesDrawnMeanwhile(window)), 0, 0, "frames"};
}

Figure measureStillLoad(ChildWindow& window) {
    return {percentOfCore(window), percentOfCore(bareWindow()), 2, "% of a core"};
}

/// Every bonus of a classic game, a whole blitz, and the large popups on top of its end.
Figure measureMemory() {
    constexpr double allowance = 55;
    constexpr int swipeCount = 10; // too few to fill the board
    constexpr auto pastTheBlitz = 64s;
    const SavedGame saved(Position::busiest);
    ChildWindow window = saved.launch();
    const auto play = [&](std::string_view commands, Millis pause) {
        window.run(std::string(commands));
        sleep_for(pause);
    };
    sleep_for(timeToMenu);
    play("open screen_level", 1s);
    play(clearingSwipe, 5s);
    for (const char* button : {"market", "music_on", "facebook"}) {
        play(fmt::format("tap {}", button), 3s);
        play("tap close", 1s);
    }
    play("tap menu", 2s);
    play("tap blitz", 1s);
    Random random(1);
    for (int swipe = 0; swipe < swipeCount; ++swipe)
        play(anySwipe(random), pastTheBlitz / double{swipeCount});

    const double bare = bareWindow().peakMebibytes();
    return {window.peakMebibytes(), bare, bare + allowance, "MiB"};
}

} // namespace

void addWindowFigures() {
    addFigure("launch to first frame", measureLaunch);
    addStillFigure("the still menu, drawn in 5 s", "clsOptionScreen", measureStillFrames);
    addStillFigure("the still menu, load", "clsOptionScreen", measureStillLoad);
    addStillFigure("a still game, drawn in 5 s", "screen_level", measureStillFrames);
    addStillFigure("a still game, load", "screen_level", measureStillLoad);
    addFigure("peak memory in classic play, its popups and a whole blitz, 640x960", measureMemory);
}

} // namespace zindle
