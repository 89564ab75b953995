// Every module that the drive can open and every layout table, live or dormant, on both kinds of screen.
#include "dormant/toolkit/load_object.hpp"
#include "every_layout.hpp"
#include "programs/drive/screen_view.hpp"
#include "scenarios/play.hpp"

#include <set>

namespace zindle {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::Not;

// Each test gets a game of its own, started for the device named by the parameter. app refers into
// play, so play must stay declared before it.
class OnEachDevice : public testing::TestWithParam<const char*> {
protected:
    Play play{{"--device", GetParam()}};
    Application& app = play.app();

    void expectNoErrors() {
        // The exchange empties consoleLines, so a call judges just the lines written since the one
        // before, and an error is reported for the module or layout that caused it.
        EXPECT_THAT(std::exchange(play.consoleLines, {}),
                    Not(Contains(ContainsRegex("ERROR|[Ee]rror|!!!|not found|is missing"))));
    }
};

class EveryModule : public OnEachDevice {
protected:
    /// Gives the keys of the buttons that the module has brought.
    std::set<std::string> openInGame(const std::string& name, std::string_view settling) {
        // The mode is set on each call, because the modules opened earlier may have left another
        // one behind.
        app.config.currGameMode = GameMode::normal;
        play("open screen_level; wait 100");
        const auto shown = visibleIn<UiButton>(app.platform.stage.root());
        // Noted before the module opens. What is new is then told by the button itself and not by
        // its name, so a module's button counts even if the game has one of the same name.
        const std::vector<Handle<UiButton>> before(shown.begin(), shown.end());
        play(fmt::format("open {}; {}", name, settling));

        // Two new buttons of one name give a single key, which the test then taps once.
        std::set<std::string> keys;
        for (const UiButton* button : visibleIn<UiButton>(app.platform.stage.root()))
            if (std::ranges::count(before, button, &Handle<UiButton>::get) == 0)
                keys.insert(button->name);
        return keys;
    }

    /// The scene goes first, from under whatever is still open.
    void leave() {
        app.platform.alerts.press(1);
        play("open clsOptionScreen");
        for (PopupFrame* popup : openPopups(app.platform))
            popup->close();
        // The root's children are counted right after this, so whatever is closing needs the time
        // to go.
        play("wait 1000");
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryModule, testing::Values("phone", "tablet"),
                         [](const auto& device) { return device.param; });

// Each module is opened once to collect its button keys and to take a drag, then once more for
// each key, since a tap may close the module or lead elsewhere. After that the stage must hold as
// many top-level nodes as before the first module.
TEST_P(EveryModule, OpensInAGameRunsTakesTapsAndLeavesNothingBehind) {
    play.startClassic({"rr.b"});
    play("wait 2000");
    leave();
    // Counted after leave(), so it is taken in the same state as the count it is compared with at
    // the end of each round.
    const std::size_t topLevelCount = app.platform.stage.root().children().size();

    // A bare open answers with the names that can be opened.
    const Json names = play("open")["names"];
    for (const std::string name : names) {
        SCOPED_TRACE(name);
        const auto keys = openInGame(name, "wait 4500");
        // A popup leaves screen_level as the current scene, while a module that is a scene
        // replaces it.
        const bool isScene = play.scene() != "screen_level";
        play("touch began 300 500; touch moved 200 520; wait 50; touch ended 200 520; wait 300");
        leave();
        for (const std::string& key : keys) {
            openInGame(name, isScene ? "wait 4500" : "wait 300"); // a scene's buttons fly in
            // A button seen the first time may be gone after earlier taps. A refused tap would
            // fail the test, so the key is looked for first.
            if (play.hasButton(key))
                play(fmt::format("tap {}; wait 500", key));
            leave();
        }
        EXPECT_EQ(app.platform.stage.root().children().size(), topLevelCount);
        expectNoErrors();
    }
}

class EveryLayout : public OnEachDevice {
protected:
    // Builds the variant that suits the device and looks up its items by key. The type of the
    // table decides between this check and the one for ItemLayout.
    void check(const LayoutData& layout) {
        const auto variant = chooseVariant(app.ui, layout);
        ASSERT_TRUE(variant);
        auto& group = app.platform.stage.root().add<LayoutGroup>(app.ui);
        for (const LayoutItem& item : variant->items) {
            // The kind of the item is not asked here: every key gets both a picture and a text, so
            // an item finds its parameters whichever of the two it needs.
            const std::string key = ItemName(item.name).key;
            group.buttonParamList[key].image = "orange1";
            group.glyphTextParamList[key] = {.fontName = "zkk4", .text = key};
        }
        // What the owners of the live layouts supply.
        for (const std::string key : {"item", "itemBg", "itemBgFb"})
            group.imageParamList[key].fn = app.config.getImgName("img_final/shop/itemBg");
        // An empty group is enough for the two objects that the layouts name by class.
        const auto bare = [](const ObjectParams&) { return std::make_unique<Group>(); };
        EXPECT_TRUE(group.loadObject(
            layout, {.paramObject = {{"clsFbFriendImage", bare}, {"clsGameControlBottom", bare}}}));
        // Masks and items of the kind other are not looked up. The rest must be found under the
        // same key that their parameters were filed under.
        for (const LayoutItem& item : variant->items)
            if (const ItemName name(item.name); name.kind != ItemKind::mask && name.kind != ItemKind::other) {
                EXPECT_TRUE(group.item(name.key)) << item.name;
            }
        runAndRemove(group);
    }

    void check(const ItemLayout& layout) {
        ButtonList buttons;
        // The caller makes the buttons, one for each place and in the order of the table, and
        // hands them over to loadObject.
        for (const LayoutItem& place : layout.button)
            buttons.push_back(namedButton(app.ui, place.name, {}));
        auto& group = app.platform.stage.root().add<Group>();
        const ItemLists lists = loadObject(app.ui, layout, group, std::move(buttons));
        EXPECT_EQ(lists.bgList.size(), layout.bg.size());
        EXPECT_EQ(lists.imgList.size(), layout.img.size());
        EXPECT_EQ(lists.objectList.size(), layout.object.size());
        for (const LayoutItem& place : layout.button)
            EXPECT_TRUE(play.hasButton(place.name)) << place.name;
        runAndRemove(group);
    }

private:
    // The first wait runs frames with the group on the stage, the second runs them without it, so
    // that anything still working on the removed group shows up. The console is read last to cover
    // both.
    void runAndRemove(Group& group) {
        play("wait 200");
        group.remove();
        play("wait 200");
        expectNoErrors();
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryLayout, testing::Values("phone", "tablet"),
                         [](const auto& device) { return device.param; });

TEST_P(EveryLayout, BuildsAllOfItsItems) {
// The braces end the trace with its table, so a failure names that table alone.
#define CHECK_LAYOUT(table)                                                                                  \
    {                                                                                                        \
        SCOPED_TRACE(#table);                                                                                \
        check(table);                                                                                        \
    }
    EVERY_LAYOUT(CHECK_LAYOUT)
#undef CHECK_LAYOUT
}

} // namespace
} // namespace zindle
