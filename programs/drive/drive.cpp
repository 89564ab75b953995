/*
 * Plays the game from text lines and answers each with JSON. answer splits a line and passes it to
 * run, which finds the command in a table and calls its method; afterwards the platform settles. A
 * command reads its words before it acts on the game, so a line with an unfit word changes nothing
 * there. The monkey's commands go through the same run. The flag hasExited_ is shared by run and
 * finish, and closes the game to nearly all commands after the exit event.
 */
#include "programs/drive/drive.hpp"

#include "dormant/modules.hpp"
#include "platform/quoted.hpp"
#include "programs/drive/screen_view.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

// A week, the upper limit of a single wait.
constexpr Millis longestWait = 24h * 7;
constexpr double farthestTouch = 1e6;
constexpr int lastFinger = 9;
constexpr int largestIndex = 1'000'000;

} // namespace

// `game` is declared first because the platform reference, the modules and the monkey are all
// built from it. The complement of the seed always differs from the seed itself, so the monkey is
// not seeded with the platform's number.
Drive::Drive(const Options& options)
    : game(options), modules_(liveModules(game.app)), monkey_(platform_, ~options.platform.seed) {
    addDormantModules(game.app, modules_);
}

JsonValue Drive::answer(std::string_view line) {
    Arguments words(line);
    // A comment needs its # in the very first column, since the untrimmed line is tested.
    if (words.isAtEnd() || line.starts_with('#'))
        return {};
    try {
        Json answer{{"ok", true}};
        run(words, answer);
        platform_.settle();
        return answer;
    } catch (const std::runtime_error& refusal) {
        // The answer is built afresh, so fields added before the refusal are dropped. Every
        // runtime_error ends up here, not just a Refusal; exceptions of other kinds pass on to the
        // caller.
        return Json{{"ok", false}, {"error", refusal.what()}};
    }
}

void Drive::run(Arguments& words, Json& answer) {
    static const std::map<std::string_view, void (Drive::*)(Arguments&, Json&)> commands{
        {"wait", &Drive::wait},     {"touch", &Drive::touch},   {"tap", &Drive::tap},
        {"swipe", &Drive::swipe},   {"life", &Drive::life},     {"network", &Drive::network},
        {"alert", &Drive::alert},   {"open", &Drive::open},     {"shot", &Drive::shot},
        {"state", &Drive::state},   {"prizes", &Drive::prizes}, {"server", &Drive::server},
        {"monkey", &Drive::monkey},
    };
    const std::string_view name = words.word("the command");
    const auto command = commands.find(name);
    if (command == commands.end())
        throw Refusal(fmt::format("there is no command {}", inQuotes(name)));
    // The two commands let through report on the game without playing it. A second "life exit" is
    // refused here too.
    if (hasExited_ && name != "state" && name != "shot")
        throw Refusal("the game has exited");
    (this->*command->second)(words, answer);
}

void Drive::finish() {
    // The flag is set before the event goes out, so the exit event is sent at most once, whether
    // by command or by the caller.
    if (!std::exchange(hasExited_, true))
        platform_.life(LifeEvent::exit);
}

void Drive::wait(Arguments& words, Json& /*answer*/) {
    const Millis time(words.number("MS", 0, longestWait.count()));
    words.end();
    // A wait ends on a frame; what it overshoots counts towards the next, so that many short ones add up.
    waitedUntil_ += time;
    // Suppose a frame lasts 16 ms. A first wait of 10 runs one frame, to 16; a second aims at 20
    // and runs one more, to 32; a third aims at 30 and runs none.
    while (!hasReached(platform_.clock.uptime(), waitedUntil_)) {
        platform_.frame(frameTime);
        // Listeners hear of the frame before the outer hook runs; the monkey's checks hang on this
        // signal.
        frameEnded_.emit();
        if (afterFrame)
            afterFrame();
    }
}

void Drive::touch(Arguments& words, Json& /*answer*/) {
    // The position is cast straight to the enum, so these words must stand in the order of
    // TouchPhase.
    const auto phase =
        static_cast<TouchPhase>(words.choice("PHASE", {"began", "moved", "ended", "cancelled"}));
    // Braces evaluate their parts from left to right, so X is read before Y. Parentheses would not
    // promise that order.
    const Point at{words.number("X", -farthestTouch, farthestTouch),
                   words.number("Y", -farthestTouch, farthestTouch)};
    const int finger = words.isAtEnd() ? 0 : words.wholeNumber("FINGER", 0, lastFinger);
    words.end();
    platform_.touch({phase, at, finger});
}

void Drive::tap(Arguments& words, Json& /*answer*/) {
    const std::string_view key = words.word("KEY");
    const int number = words.isAtEnd() ? 1 : words.wholeNumber("N", 1, largestIndex);
    words.end();
    const auto buttons = findButtons(platform_, key);
    // N counts from 1. With two matching buttons, N = 3 is refused, and the message names the two.
    if (number > std::ssize(buttons))
        throw Refusal(fmt::format("{} visible buttons have the key {}", buttons.size(), inQuotes(key)));
    // The centre is taken before the first touch, so the release lands on the same spot even if
    // the press moves or removes the button.
    const Point centre = buttons[static_cast<std::size_t>(number - 1)]->screenBounds().centre();
    platform_.touch({TouchPhase::began, centre});
    platform_.touch({TouchPhase::ended, centre});
}

void Drive::swipe(Arguments& words, Json& /*answer*/) {
    // The field comes before the words, because its extent sets the limits for the columns and
    // rows.
    const clsBoxField* const field = fieldOnScreen(platform_);
    if (!field)
        throw Refusal("there is no field on the screen");
    const Extent extent = field->boxes().extent();
    const auto readCentre = [&] {
        const Cell cell{words.wholeNumber("a column", 1, extent.xDim),
                        words.wholeNumber("a row", 1, extent.yDim)};
        return field->toScreen()(cellCentre(cell));
    };
    const Point from = readCentre();
    const Point to = readCentre();
    words.end();
    // The three touches follow each other with no frame in between.
    platform_.touch({TouchPhase::began, from});
    platform_.touch({TouchPhase::moved, to});
    platform_.touch({TouchPhase::ended, to});
}

void Drive::life(Arguments& words, Json& /*answer*/) {
    // Same order as the words below, since the position picks the event.
    constexpr std::array events{LifeEvent::suspend, LifeEvent::resume, LifeEvent::exit};
    const LifeEvent event = events.at(words.choice("EVENT", {"suspend", "resume", "exit"}));
    words.end();
    if (event == LifeEvent::exit)
        finish();
    else
        platform_.life(event);
}

void Drive::network(Arguments& words, Json& /*answer*/) {
    // Position 1 is "up"; "down" is 0.
    const bool isUp = words.choice("the network", {"down", "up"}) == 1;
    words.end();
    platform_.http.setReachable(isUp);
}

void Drive::alert(Arguments& words, Json& /*answer*/) {
    const int button = words.wholeNumber("N", 1, largestIndex);
    words.end();
    // When the press fails, an alert that is still open means that the number was wrong.
    if (!platform_.alerts.press(button))
        throw Refusal(platform_.alerts.current() ? "the alert has no such button" : "no alert is open");
}

void Drive::open(Arguments& words, Json& answer) {
    // Without a name the command lists the modules and opens none.
    if (words.isAtEnd()) {
        for (const auto& [name, opener] : modules_)
            answer["names"].push_back(name);
        return;
    }
    const auto module = modules_.find(words.word("NAME"));
    words.end();
    if (module == modules_.end())
        throw Refusal("there is no such module; open alone lists them");
    module->second();
}

void Drive::shot(Arguments& words, Json& /*answer*/) {
    // The rest of the line is the file name, so it may contain blanks.
    const std::string_view file = words.rest("FILE");
    // The surface takes the stage's size at the first shot and is kept for later ones.
    if (!offscreen_)
        offscreen_.emplace(platform_.stage.size());
    if (!writePng(offscreen_->draw(platform_.stage), file))
        throw Refusal(fmt::format("cannot write {}", inQuotes(file)));
}

void Drive::state(Arguments& words, Json& answer) {
    words.end();
    // Merges the description into the answer beside "ok".
    answer.update(describeState(game));
}

void Drive::prizes(Arguments& words, Json& /*answer*/) {
    const bool isOn = words.choice("the prize drop", {"off", "on"}) == 1;
    words.end();
    game.app.game.prizeOn = isOn;
}

void Drive::server(Arguments& words, Json& /*answer*/) {
    const std::string_view type = words.word("TYPE");
    const std::string_view listener = words.word("LISTENER");
    // DATA runs to the end of the line, so its JSON may contain blanks; left out, it is an empty
    // object.
    const JsonValue data = JsonValue::decode(words.isAtEnd() ? "{}" : words.rest("DATA"));
    if (!data)
        throw Refusal("DATA must be JSON");
    game.standins.server.queue(type, listener, data);
}

} // namespace zindle
