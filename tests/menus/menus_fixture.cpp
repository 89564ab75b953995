/*
 * Builds the menus on the test toolkit and reads the stage as a player would. The last child of
 * the root is taken as the front, and the lookups of buttons and texts walk that alone. Presses go
 * through the same lookup, so a covered or hidden button cannot be pressed by key. Events are read
 * from what the server received, after a forced exchange.
 */
#include "menus_fixture.hpp"

#include <nlohmann/json.hpp>

namespace zindle {

TestMenus::TestMenus(PlatformSetup setup) : TestUi(std::move(setup)) {
    platform.scenes.define("clsOptionScreen", [this](const Scenes::Params&) {
        return std::make_unique<clsOptionScreen>(ui, core, social);
    });
    // Notes how the level was entered and puts an empty group in its place, so a test sees the
    // choice without running a game.
    platform.scenes.define("screen_level", [this](const Scenes::Params& params) {
        games.push_back(Scenes::read<LevelSceneParams>(params).gameAs);
        return std::make_unique<Group>();
    });
    connect.run();
}

clsOptionScreen& TestMenus::enterMenu() {
    platform.scenes.change("clsOptionScreen");
    wait(5s);
    // The cast throws when another scene is current, so a failed change ends the test here.
    return dynamic_cast<clsOptionScreen&>(*platform.scenes.current());
}

Words TestMenus::popups() const {
    Words names;
    for (const auto& child : platform.stage.root().children())
        if (dynamic_cast<PopupFrame*>(child.get()))
            names.push_back(child->name);
    return names;
}

// Needs a root with at least one child, the last of them a group. With no popup open, that is the
// scene.
Group& TestMenus::front() const {
    return *platform.stage.root().children().back()->asGroup();
}

// Walks the nodes of the front and collects from each layout on the way. Layouts may share a key,
// so the result is a list of pairs and not a map. An entry in a button list may be null and is
// passed over. The pointers hold as long as the layouts do.
std::vector<std::pair<std::string, UiButton*>> TestMenus::visibleButtons() const {
    std::vector<std::pair<std::string, UiButton*>> found;
    front().visit([&](Node& node) {
        if (const auto* layout = dynamic_cast<LayoutGroup*>(&node))
            for (const auto& [key, built] : layout->buttonList)
                if (built && built->isShown())
                    found.emplace_back(key, built.get());
        return true;
    });
    return found;
}

Words TestMenus::buttons() const {
    Words keys;
    for (const auto& [key, built] : visibleButtons())
        keys.push_back(key);
    // Sorted so that a test does not depend on the order of the walk.
    std::ranges::sort(keys);
    return keys;
}

Words TestMenus::texts() const {
    Words found;
    front().visit([&](Node& node) {
        if (const auto* text = dynamic_cast<GlyphTextObject*>(&node); text && text->isShown())
            found.push_back(text->getText());
        return true;
    });
    return found;
}

// n counts from 0 in the order of the walk, among the shown buttons with that key.
UiButton& TestMenus::button(std::string_view key, std::size_t n) const {
    auto found = visibleButtons();
    std::erase_if(found, [&](const auto& entry) { return entry.first != key; });
    return *found.at(n).second;
}

void TestMenus::press(std::string_view key, std::size_t n) {
    tap(button(key, n));
    wait(1s);
}

void TestMenus::exchange() {
    wait(100ms);
    connect.sendOutBuffer();
    wait(500ms);
}

Words TestMenus::events() {
    exchange();
    auto messages = standins.server.received("event");
    // The wire keeps no order among the messages of one request.
    std::ranges::sort(messages, {}, [](const JsonValue& message) {
        return fieldOf(fieldOf(*message, "status"), "eventCount").get<int>();
    });
    Words names;
    // Starts where the previous call stopped: eventsSeen_ is a member and doubles as the index, so
    // an event is reported once.
    for (; eventsSeen_ < messages.size(); ++eventsSeen_) {
        const Json& message = *messages[eventsSeen_];
        const std::string value = textOf(fieldOf(message, "data"), "param");
        names.push_back(textOf(fieldOf(message, "status"), "eventName") + (value.empty() ? "" : ":" + value));
    }
    return names;
}

Words TestMenus::sounds() {
    Words files;
    // Taking the list empties it for the next call. Just the file name is kept, so tests do not
    // depend on folders.
    for (const StartedSound& sound : platform.audio.takeStarted())
        files.push_back(std::filesystem::path(sound.file).filename());
    return files;
}

UserData TestMenus::saved() const {
    // Goes through the stored object, not userData, so a change that was not saved does not show.
    return readProfile(config.loadObjectDirect("user_data"));
}

} // namespace zindle
