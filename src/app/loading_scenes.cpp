/*
 * Fills the short waits before a real screen. The loading scene waits for `preLoadingDelay`, lets
 * the player load the sounds, moves its bar with each percentage reported and changes the scene
 * when the player reports the end. The reloader shows the splash for half a second and then leaves
 * the rest to `gotoOldGame`.
 */
#include "app/loading_scenes.hpp"

#include "core/config.hpp"
#include "core/player.hpp"
#include "layouts/z__clsLoading.hpp"
#include "menus/game_entry.hpp"

namespace zindle {
namespace {

constexpr auto reloadDelay = 500ms;
constexpr double rimOverscan = 1.08; // the backdrop is the popups' card, whose rim must stay off the screen

} // namespace

Image& addSplash(Ui& ui, Group& parent) {
    const Size screen = ui.platform.stage.size();
    auto& splash = parent.add<Image>(ui.platform.pictures.load(ui.config.img.start.bg.fn), screen);
    splash.setPosition(screen.centre());
    return splash;
}

clsLoading::clsLoading(Ui& services, clsPlayer& player, LoadingParams params)
    : LayoutGroup(services), params_(std::move(params)) {
    glyphTextParamList["loading"] = {.fontName = "zkk4",
                                     .text = ui.config.txt.get("Loading"),
                                     .charSpacing = -3,
                                     .textFlow = TextFlow::centre};
    loadObject(z__clsLoading);
    coverScreen("popupBg");
    if (Image* backdrop = image("popupBg")) {
        backdrop->xScale *= rimOverscan;
        backdrop->yScale *= rimOverscan;
    }
    // Fitted to the bare word, before `setBar` adds the number to it.
    if (const Image* track = image("button_white_long"); track && text("loading"))
        text("loading")->fitWidth(0.9 * track->scaledSize().width);
    setBar(0);

    ui.platform.timers.after(*this, ui.config.preLoadingDelay, [this, &player] {
        player.loading(*this, {[this](double percent) { setBar(percent); }, [this] { gotoNextScreen(); }});
    });
}

// The fill keeps its left edge on the track's: both are placed by their centres, so it moves left
// by half of what it lacks in width. On a track 200 wide, 49 percent gives a width of 100 and a
// shift of -50. The text changes even when a picture is missing.
void clsLoading::setBar(double percent) {
    setText("loading", fmt::format("{} {}", ui.config.txt.get("Loading"), std::floor(percent)));
    Image* const fill = image("button_blue_long");
    const Image* const track = image("button_white_long");
    if (!fill || !track)
        return;
    const double trackWidth = track->scaledSize().width;
    const double fillWidth = trackWidth * (percent + 1) / 100;
    fill->set(Property::width, fillWidth);
    fill->x = track->x + (fillWidth - trackWidth) / 2;
}

void clsLoading::gotoNextScreen() const {
    ui.platform.scenes.change(params_.gotoScene, {}, ui.config.defaultDirectorEffect);
}

reloader::reloader(Ui& ui, Core& core) {
    addSplash(ui, *this);
    // Captures the scenes and the core, not the reloader itself, which is the scene being left.
    ui.platform.timers.after(*this, reloadDelay,
                             [&scenes = ui.platform.scenes, &core] { gotoOldGame(scenes, core); });
}

} // namespace zindle
