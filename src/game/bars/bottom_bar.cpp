/*
 * Runs the bottom bar in two forms built from one layout. The constructor registers labels and tap
 * handlers, loads the layout and then hides what the mode does not use: blitz keeps the clock and
 * the progress bar, other modes the buttons. setTimeLine writes the clock, adds the effects of the
 * last seconds and hands the share of time left to setPrgBar. The final glow is kept in
 * timeUpGlow_ so that startBlitz can remove it.
 */
#include "game/bars/bottom_bar.hpp"

#include "core/config.hpp"
#include "core/stats.hpp"
#include "core/user_data.hpp"
#include "game/bars/top_bar.hpp"
#include "game/field/box_field.hpp"
#include "layouts/z__clsGameControlBottom.hpp"
#include "menus/popups/sound_control.hpp"
#include "social/achievement_board.hpp"
#include "social/game_network.hpp"

namespace zindle {
namespace {

constexpr std::string_view barKey = "blitzPrgBarNormal:mask=blitzPrgMaskNormal";
constexpr std::string_view trackKey = "blitzPrgBarNormal:track";
constexpr Rgba trackShade{20, 0, 40, 130};
constexpr int pulseSeconds = 15;
constexpr int glowSeconds = 7;

} // namespace

clsGameControlBottom::clsGameControlBottom(GameServices& services, GameMode gameMode)
    : GameBar(services, gameMode) {
    // Fills the parameter lists before loadObject, so that they are in place when the layout's
    // buttons and texts are built.
    defineControls();
    loadObject(z__clsGameControlBottom);
    chooseBackground(180);
    if (Image* track = image(trackKey))
        track->tint = trackShade;

    if (mode == GameMode::blitz) {
        hide({"market", "openfeint_round", "gamecenter", "music_on", "facebook"});
    } else {
        hide({barKey, trackKey, "blitzTime"});
        arrangeButtons();
    }
    hide({"hint", "music_off"});
}

void clsGameControlBottom::defineControls() {
    const LabelStyle marketStyle{
        .charSpacing = -7, .xOffSet = 7, .yOffSet = -7, .xScale = 0.8, .yScale = 0.8};
    buttonParamList["market"] = {.glyphText = label(ui.config.txt.get("brMarket"), marketStyle),
                                 .onRelease = [this] { tapMarket(); }};
    buttonParamList["openfeint_round"].onRelease = [this] {
        tapLeaderboards("clsGameControlBottom_tap_openfeintLeaderboards", true);
    };
    buttonParamList["gamecenter"].onRelease = [this] {
        tapLeaderboards("clsGameControlBottom_tap_gamecenterLeaderboards", false);
    };
    buttonParamList["music_on"].onRelease = [this] { tapOptions(); };
    buttonParamList["facebook"].onRelease = [this] { tapSocial(); };
    glyphTextParamList["blitzTime"] = {
        .fontName = "zkk4", .text = "1:00", .charSpacing = -3, .textFlow = TextFlow::centre};
}

// On iPhone OS only the gamecenter button of the two shows, on Android only the round one, moved
// to the other's place; with a different platform name both show.
void clsGameControlBottom::arrangeButtons() const {
    const std::string& platformName = ui.platform.device.platformName;
    show("facebook", game.core.userData.isShowFacebook != 0);
    show("openfeint_round", platformName != "iPhone OS");
    show("gamecenter", platformName != "Android");
    if (platformName == "Android") // closes the gap
        button("openfeint_round")->setPosition(button("gamecenter")->position());
}

void clsGameControlBottom::tapMarket() const {
    announce("tapButtonShopGameControl", "clsGameControlBottom_tap_market");
    if (topBar)
        topBar->openShop();
}

void clsGameControlBottom::tapLeaderboards(std::string_view event, bool startsService) const {
    game.core.player.sound.play("tapSound");
    if (startsService)
        game.social.gameNetwork.init(clsGameNetwork::Occasion::onGame);
    game.social.gameNetwork.submitAndShowBoards();
    game.core.stats.logEvent(event);
}

void clsGameControlBottom::tapOptions() const {
    announce("tapSound", "clsGameControlBottom_tap_soundControll");
    openPopup<clsPopupSoundControl>(ui, game.core);
}

void clsGameControlBottom::tapSocial() const {
    game.core.player.sound.play("tapButtonOptionGameControl");
    if (field)
        field->removeBalloon();
    game.core.stats.logEvent("clsGameControlBottom_tap_facebook");
    openPopup<clsAchievementBoard>(ui, game.core, game.social);
}

void clsGameControlBottom::startBlitz() const {
    if (timeUpGlow_)
        timeUpGlow_->remove();
}

void clsGameControlBottom::setTimeLine(int seconds, int total) {
    // 75 seconds read 1:15, and 5 read 0:05.
    setText("blitzTime", fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    if (seconds <= pulseSeconds)
        anime.jump().moveFrom(text("blitzTime"), {.time = 600ms, .delay = 160ms, .xScale = 2, .yScale = 2});
    // The effects add up: from 15 seconds down the clock jumps, from 7 down the bar shines as
    // well, and at 0 a second, far longer and larger glow joins in.
    if (seconds <= glowSeconds)
        anime.shine(image(barKey), {.time = 800ms, .scale = 2, .order = ShineOrder::front});
    if (seconds == 0 && image(barKey)) {
        anime.shine(image(barKey), {.time = 7000ms, .scale = 100, .order = ShineOrder::front});
        // The glow is picked up as the newest child, so nothing may be added between these two
        // lines, and the reordering below has to come after them.
        timeUpGlow_ = *children().back();
    }

    // The order sets the stacking, with the track lowest and the time on top; it also lifts all
    // three above the glows just added.
    for (const std::string_view key : {trackKey, barKey, std::string_view("blitzTime")})
        if (Node* part = item(key))
            part->toFront();
    // total must not be 0; 15 of 60 seconds give 25 percent.
    setPrgBar(100.0 * seconds / total);
}

void clsGameControlBottom::setPrgBar(double percent) const {
    Image* const bar = image(barKey);
    if (!bar || !bar->mask.picture)
        return;
    // The mask's left half shows the bar and its right half hides it, so each must span the whole bar.
    bar->mask.xScale = bar->mask.yScale = 2 * bar->width() / bar->mask.picture->size.width;
    // For a bar 200 wide the mask spans 400. At 25 percent its middle sits at -50, so the showing
    // half ends a quarter of the way along the bar; at 0 it ends at the left edge and at 100 at
    // the right.
    bar->mask.x = bar->width() * (percent / 100 - 0.5);
}

} // namespace zindle
