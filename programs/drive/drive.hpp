// The drive: plays the whole game by commands, on a virtual clock and through the game's own input.
#pragma once

#include "app/modules.hpp"
#include "platform/host/offscreen.hpp"
#include "programs/drive/arguments.hpp"
#include "programs/drive/monkey.hpp"
#include "programs/launch/running_game.hpp"

namespace zindle {

class Drive {
public:
    explicit Drive(const Options& options);

    RunningGame game;
    /// Runs after every frame.
    Action afterFrame;

    /// Carries out one line. The answer is absent for a comment or an empty line.
    JsonValue answer(std::string_view line);
    /// The exit event, unless the game has had it.
    void finish();

private:
    // Each may add fields to the answer.
    void wait(Arguments& words, Json& answer);
    void touch(Arguments& words, Json& answer);
    void tap(Arguments& words, Json& answer);
    void swipe(Arguments& words, Json& answer);
    void life(Arguments& words, Json& answer);
    void network(Arguments& words, Json& answer);
    void alert(Arguments& words, Json& answer);
    void open(Arguments& words, Json& answer);
    void shot(Arguments& words, Json& answer);
    void state(Arguments& words, Json& answer);
    void prizes(Arguments& words, Json& answer);
    void server(Arguments& words, Json& answer);
    void monkey(Arguments& words, Json& answer);

    void run(Arguments& words, Json& answer);
    /// Carries out one of the monkey's commands, and refuses when the game breaks an invariant.
    void runChecked(std::string_view command);

    Platform& platform_ = game.platform;
    ModuleTable modules_;
    Monkey monkey_;
    Signal<> frameEnded_;
    std::optional<Offscreen> offscreen_; // made by the first shot
    Millis waitedUntil_{};
    bool hasExited_ = false;
};

} // namespace zindle
