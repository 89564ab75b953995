/*
 * Finds things on the stage for the drive and reports them as JSON. The searches for popups and
 * buttons walk the tree of nodes and tell types apart by dynamic_cast. Each `describe` overload
 * turns one kind of object into JSON, and two templates extend them to pointers and lists.
 * describeState joins the parts into one answer; it takes the log of sounds with it, so a later
 * call tells only of sounds started since.
 */
#include "programs/drive/screen_view.hpp"

#include "game/screen_level.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

Json describe(const Rect& box) {
    const auto rounded = [](double value) { return jsonNumber(std::round(value * 100) / 100); };
    return {rounded(box.left), rounded(box.top), rounded(box.right), rounded(box.bottom)};
}

Json describe(const Screen& screen) {
    return {{"width", jsonNumber(screen.width)},
            {"height", jsonNumber(screen.height)},
            {"type", nameOf(screen.type)},
            {"format", nameOf(screen.formatName)}};
}

std::string describe(const std::optional<Piece>& piece) {
    if (!piece)
        return "0";
    const std::string_view colour = nameOf(piece->colour);
    return piece->bonus ? fmt::format("{}:{}", colour, nameOf(*piece->bonus)) : std::string(colour);
}

Json describe(const clsBoxField& field) {
    const Board board = field.boxes().board();
    // Cells count from 1, JSON rows from 0. A row that is not there yet is made by operator[] as
    // null, and push_back turns null into an array, so no row needs preparing. The cells of a row
    // must come in the order of xPos, or the columns would be mixed up.
    Json rows = Json::array();
    for (const Cell cell : board.cells())
        rows[static_cast<std::size_t>(cell.yPos - 1)].push_back(describe(board[cell]));
    const Rect cells =
        Rect::at(cellCorner({1, 1}), {board.extent().xDim * cellPitch, board.extent().yDim * cellPitch});
    return {{"box", describe(field.toScreen()(cells))}, {"rows", std::move(rows)}};
}

Json describe(const Alert& alert) {
    return {{"title", alert.title}, {"message", alert.message}, {"buttons", alert.buttons}};
}

Json describe(const PopupFrame& popup) {
    return popup.name;
}

Json describe(const UiButton& button) {
    return {{"key", button.name}, {"box", describe(button.screenBounds())}};
}

Json describe(const GlyphTextObject& text) {
    // Only the direct parent counts: a text that lies deeper inside a button is reported with a
    // null button.
    const auto* const button = dynamic_cast<const UiButton*>(text.parent());
    return {{"text", text.getText()},
            {"box", describe(text.screenBounds())},
            {"button", button ? describe(button->screenBounds()) : Json()}};
}

template <class T>
Json describe(const T* object) {
    // A missing object becomes JSON null. describeState relies on this for the field outside a
    // game and for the alert when there is none.
    return object ? describe(*object) : Json();
}

template <class T>
Json describe(const std::vector<T*>& objects) {
    Json list = Json::array();
    for (const T* object : objects)
        list.push_back(describe(*object));
    return list;
}

Json takeSounds(Audio& audio) {
    Json list = Json::array();
    for (const StartedSound& sound : audio.takeStarted())
        list.push_back({{"file", sound.file}, {"volume", sound.volume}});
    return list;
}

Json countLive(const Platform& platform) {
    return {{"objects", platform.stage.liveCount()},
            {"timers", platform.timers.liveCount()},
            {"tweens", platform.tweens.liveCount()},
            {"particles", platform.particles.liveCount()},
            {"textures", platform.pictures.liveCount()}};
}

Json countFileCalls(const Files& files) {
    Json counts = Json::object();
    for (const FileCall call : allFileCalls)
        counts[std::string(nameOf(call))] = files.callsOf(call);
    return counts;
}

} // namespace

std::vector<PopupFrame*> openPopups(const Platform& platform) {
    std::vector<PopupFrame*> popups;
    // Only direct children of the root are looked at, so a popup inside another group is not
    // found.
    for (const auto& child : platform.stage.root().children())
        if (auto* popup = dynamic_cast<PopupFrame*>(child.get()); popup && !popup->isClosing())
            popups.push_back(popup);
    return popups;
}

std::vector<UiButton*> findButtons(const Platform& platform, std::string_view key) {
    std::vector<const Group*> places{&platform.stage.root()};
    std::ranges::copy(openPopups(platform), std::back_inserter(places));

    std::vector<UiButton*> buttons;
    // Backwards, so the topmost popup is searched first and the root last. The first place with a
    // match ends the search, and buttons of the same key beneath it are not returned.
    for (auto place = places.rbegin(); place != places.rend() && buttons.empty(); ++place)
        std::ranges::copy_if(
            visibleIn<UiButton>(**place), std::back_inserter(buttons),
            [key](const UiButton* button) { return button->name == key && button->isInPlay(); });
    // Stable, so buttons at the same height keep their order in the tree, and the place that
    // Monkey::planTap counts means the same button when the command is carried out.
    std::ranges::stable_sort(buttons, {}, [](const UiButton* button) { return button->screenBounds().top; });
    return buttons;
}

clsBoxField* fieldOnScreen(const Platform& platform) {
    const auto* const level = dynamic_cast<const screen_level*>(platform.scenes.current());
    return level ? &level->field() : nullptr;
}

std::optional<std::string> findFieldFault(const clsBoxField& field) {
    // Two passes, since each sees what the other cannot. From the cells: a box that names another
    // cell, as one held by both 2,3 and 2,4 must in one of them. From the boxes: one that still
    // has a body although its cell holds another box or none.
    const BoxGrid& boxes = field.boxes();
    for (const Cell cell : boxes.extent().cells())
        if (const clsBox* box = boxes.at(cell); box && (box->cell() != cell || !box->hasBody()))
            return fmt::format("cell {},{} holds a box that is elsewhere or gone", cell.xPos, cell.yPos);
    for (const auto& child : boxes.children())
        if (const auto* box = dynamic_cast<const clsBox*>(child.get());
            box->hasBody() && boxes.at(box->cell()) != box)
            return fmt::format("a box shows at {},{} that is in no cell", box->cell().xPos, box->cell().yPos);
    return std::nullopt;
}

Json describeState(RunningGame& game) {
    Platform& platform = game.platform;
    const Config& config = game.app.config;
    // Buttons and texts come from the whole tree, so those beneath a popup are listed too, and a
    // listed button need not be in play.
    return {
        {"time", std::llround(platform.clock.uptime().count())},
        {"screen", describe(config.screen)},
        {"lang", nameOf(config.lang)},
        {"mode", config.currGameMode ? Json(nameOf(*config.currGameMode)) : Json()},
        {"scene", platform.scenes.currentName()},
        {"popups", describe(openPopups(platform))},
        {"profile", *profileJson(game.app.userData)},
        {"field", describe(fieldOnScreen(platform))},
        {"buttons", describe(visibleIn<UiButton>(platform.stage.root()))},
        {"texts", describe(visibleIn<GlyphTextObject>(platform.stage.root()))},
        {"alert", describe(platform.alerts.current())},
        {"sounds", takeSounds(platform.audio)},
        {"live", countLive(platform)},
        {"fileCalls", countFileCalls(platform.files)},
    };
}

} // namespace zindle
