/*
 * Shows the credits as a column that rolls up into place. The constructor fills in the texts,
 * loads the layout, stacks the texts by their real heights and then starts the roll, which needs
 * the stacked positions as its goal. The order of `credits` is the order on the page.
 */
#include "menus/popups/about.hpp"

#include "layouts/z__clsPopupAbout.hpp"
#include "menus/menu_text.hpp"

namespace zindle {
namespace {

/// From top to bottom. Each is the key of a layout item and of its text.
constexpr auto credits = std::to_array<std::string_view>(
    {"titleProducer", "bodyProducer", "titleDirector", "bodyDirector", "titleDeveloper", "bodyDeveloper",
     "titleIllustrator", "bodyIllustrator", "titleComposer", "bodyComposer", "titleSpecialThanks",
     "bodySpecialThanks"});

constexpr double gapAboveTitle = 25;
constexpr double gapAboveBody = 5;
constexpr Millis rollDelay = 2000ms;
constexpr Millis rollTime = 5000ms;

// The prefix decides both the font and the gap above, so a new heading's key must begin with
// "title".
constexpr bool isTitle(std::string_view key) {
    return key.starts_with("title");
}

} // namespace

clsPopupAbout::clsPopupAbout(Ui& services, Core& core, const PopupParams& params)
    : PopupFrame(services, "clsPopupAbout", params.atFullSize()) {
    LayoutGroup& page = content();
    for (const std::string_view key : credits)
        page.glyphTextParamList.emplace(
            key, centredText(ui.config.txt.get(key), isTitle(key) ? titleFont : bodyFont));
    // `core` refers to the caller's object, so the capture stays valid after the constructor
    // returns.
    page.buttonParamList["close"].onRelease = [this, &core] {
        core.player.sound.play("tapSound");
        close();
    };
    page.loadObject(z__clsPopupAbout);
    stackCredits();
    rollCredits();
}

// The first text found keeps its place from the layout, and the others hang below it; a missing
// one leaves no gap. With a mapScale of 1 and a bottom at 100, a title 40 high gets y = 100 + 25 +
// 20 = 145, and the next bottom is 165.
void clsPopupAbout::stackCredits() {
    std::optional<double> bottom;
    for (const std::string_view key : credits) {
        Node* const text = content().text(key);
        if (!text)
            continue;
        const double halfHeight = text->scaledSize().height / 2;
        if (bottom)
            text->y =
                *bottom + (isTitle(key) ? gapAboveTitle : gapAboveBody) * ui.config.mapScale + halfHeight;
        bottom = text->y + halfHeight;
    }
}

// The texts share one distance, delay and time, so they keep their spacing while they move.
void clsPopupAbout::rollCredits() {
    LayoutGroup& page = content();
    const auto rise = [&](Animated object, double screens) {
        const double below = screens * ui.platform.stage.size().height;
        page.anime.jump().moveFrom(object, {.time = rollTime, .delay = rollDelay, .y = below});
    };
    rise(page.image("imgAboutFirm2"), 1.0 / 3);
    for (const std::string_view key : credits)
        rise(page.text(key), 1.5);
}

} // namespace zindle
