/*
 * Steers the game by sending text commands to a Drive and reads the results straight from the
 * application behind it. Actions go through operator(), which also moves time on, while the
 * readers look at the stage, the saves or the server as they are at that moment. The arguments are
 * kept, so that start() can build the same Drive again for restart().
 */
#include "scenarios/play.hpp"

#include "game/field_extent.hpp"
#include "programs/drive/screen_view.hpp"

#include <sstream>

namespace zindle {

Play::Play(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
    arguments_.insert(arguments_.end(), {"--docs", documents.path()});
    if (std::ranges::count(arguments_, "--lang") == 0)
        arguments_.insert(arguments_.end(), {"--lang", "en"});
    start();
}

void Play::start() {
    // value() throws when the options are refused, so a wrong argument ends the test here.
    Options options = readOptions(Program::drive, arguments_).value();
    // This hook and the next hold this, so the Play must stay at its address while the drive
    // lives.
    options.platform.console = [this](std::string_view line) { consoleLines.emplace_back(line); };
    drive = std::make_unique<Drive>(options);
    // Set before the first wait, so the frames of that wait are checked too. The exception stops
    // the run at the very frame that broke the field.
    drive->afterFrame = [this] {
        if (const clsBoxField* field = fieldOnScreen(app().platform))
            if (const auto fault = findFieldFault(*field))
                throw std::logic_error(*fault);
    };
    (*this)("wait 8500");
}

// The old drive must be gone before the new one opens the same folder, and meanwhile runs between
// the two. References taken from app() or profile() earlier are invalid afterwards, while
// consoleLines keeps its old lines.
void Play::restart(const Action& meanwhile) {
    drive->finish();
    drive.reset();
    if (meanwhile)
        meanwhile();
    start();
}

Json Play::operator()(std::string_view commands) {
    Json answer;
    std::istringstream script{std::string(commands)};
    for (std::string command; std::getline(script, command, ';');) {
        // Each piece must be a command that gives an answer, as the result is used unchecked.
        // After a refusal the remaining commands still run.
        answer = *drive->answer(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer["error"];
    }
    return answer;
}

void Play::startClassic() {
    (*this)("tap play; wait 300");
    (*this)(hasButton("continue2") ? "tap continue2; wait 1000" : "tap continue; wait 1000");
}

void Play::startClassic(const BoardText& rows) {
    profile().gameSetting.isFirstStart = 0;
    profile().gameSetting.normal.step = 1;
    // The key must carry the same number as the step set above, and the record must be saved
    // before the taps that open the game.
    app().config.saveStep(stepKey(1), toJson(StepRecord{boardOf(rows, fieldExtent(app().ui))}));
    startClassic();
}

void Play::startBlitz() {
    (*this)("tap blitz");
}

bool Play::swipeAny() {
    const Board now = board();
    // A box that can slide two ways is listed twice, so it is twice as likely to be picked by an
    // even choice.
    std::vector<std::pair<Cell, Cell>> swipes;
    for (const Cell cell : now.cells())
        for (const Direction direction : allDirections)
            if (now[cell] && !planSlide(now, {direction, cell}).isBlocked())
                swipes.emplace_back(cell, cell + direction);
    if (swipes.empty())
        return false;
    // chance_ has a fixed seed, so a test repeats its moves, and a restart does not set it back.
    const auto [from, to] = chance_.pick(swipes);
    (*this)(fmt::format("swipe {} {} {} {}", from.xPos, from.yPos, to.xPos, to.yPos));
    return true;
}

Board Play::board() const {
    const clsBoxField* const field = fieldOnScreen(app().platform);
    return field ? field->boxes().board() : Board();
}

Board Play::recordedBoard(int step) const {
    // The size comes from the board on the screen, so a field must be showing, and the step must
    // have been saved.
    return readStepRecord(*app().config.loadStep(stepKey(step)), board().extent()).board;
}

std::vector<std::string> Play::popups() const {
    std::vector<std::string> names;
    for (const PopupFrame* popup : openPopups(app().platform))
        names.push_back(popup->name);
    return names;
}

std::vector<std::string> Play::texts() const {
    std::vector<std::string> words;
    for (const GlyphTextObject* text : visibleIn<GlyphTextObject>(app().platform.stage.root()))
        words.push_back(text->getText());
    return words;
}

bool Play::hasButton(std::string_view key) const {
    return !findButtons(app().platform, key).empty();
}

bool Play::showsPicture(std::string_view file) const {
    const PictureRef picture = app().platform.pictures.load(fmt::format("img_final/{}", file));
    // Without the first test, a file that does not load would match images that have no picture.
    return picture &&
           std::ranges::count(visibleIn<Image>(app().platform.stage.root()), picture, &Image::picture) > 0;
}

std::vector<std::string> Play::sounds() const {
    std::vector<std::string> files;
    // Taking the sounds removes them, so a second call does not give them again, although the
    // method is const.
    for (const StartedSound& sound : app().platform.audio.takeStarted())
        files.push_back(sound.file);
    return files;
}

// The wait moves the game on, so anything on the screen that matters must be read before this
// call.
std::vector<std::string> Play::events() {
    (*this)("wait 11000");
    std::vector<std::string> names;
    for (const JsonValue& event : server().received("event"))
        names.push_back(textOf(fieldOf(*event, "status"), "eventName"));
    return names;
}

} // namespace zindle
