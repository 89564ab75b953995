/*
 * Shows the rules of the game, either to be read and closed or as the last stop before a game.
 * Both buttons are always defined, and the mode then decides which one is hidden. The texts are
 * fitted after loading, because fitText skips a key that has no text object yet.
 */
#include "menus/popups/help.hpp"

#include "layouts/z__clsHelp.hpp"
#include "menus/menu_text.hpp"

namespace zindle {
namespace {

constexpr double titleRoom = 620;
constexpr double textRoom = 350; // beside a picture

} // namespace

clsHelp::clsHelp(Ui& services, Core& core, HelpParams params)
    : PopupFrame(services, "clsHelp", params.frame.atFullSize()), core_(core) {
    defineTexts();
    defineButtons(std::move(params.action));

    LayoutGroup& page = content();
    page.loadObject(z__clsHelp);
    fitText(page, "titleHelp", titleRoom);
    fitText(page, "textPart1", textRoom);
    fitText(page, "textPart2", textRoom);
    page.show(params.mode == HelpMode::start ? "close" : "continue", false);
    if (params.scene)
        closeWith(*params.scene);
}

// Assigns the whole list, so entries put there earlier would be lost.
void clsHelp::defineTexts() {
    const TextTable& txt = ui.config.txt;
    content().glyphTextParamList = {{"titleHelp", centredText(txt.get("howToPlay"), titleFont)},
                                    {"textPart1", hangingText(txt.get("textHelpPart1"))},
                                    {"textPart2", hangingText(txt.get("textHelpPart2"))}};
}

// The server knows these two events by their misspelt names.
void clsHelp::defineButtons(Action action) {
    const auto leave = [this] {
        core_.player.sound.play("tapSound");
        close();
    };
    content().buttonParamList["close"].onRelease = [this, leave] {
        leave();
        core_.stats.logEvent("clsHalp_tap_close");
    };
    ButtonParam& play = content().buttonParamList["continue"];
    play = {.image = "orange1", .glyphText = label(ui.config.txt.get("Play"))};
    // The action is moved into the closure, which keeps it until the tap. The popup is told to
    // close before the action runs, as the action may change the scene.
    play.onRelease = [this, leave, action = std::move(action)] {
        leave();
        // HelpParams may come without an action; Play then only closes the popup.
        if (action)
            action();
        core_.stats.logEvent("clsHalp_tap_continue");
    };
}

} // namespace zindle
