/*
 * An entry sequence with its helpers: it prepares the title charset, effects, leaderboards, music
 * and random numbers, then hands over to a loading scene. The two scenes here are short stops that
 * use a timer to move on to another scene by name. A separate helper queues test messages on the
 * server link.
 */
#include "dormant/core/old_entry.hpp"

#include "app/application.hpp"
#include "app/loading_scenes.hpp"
#include "dormant/text/title_charset.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr double titleCharsetScale = 1.8;
constexpr auto musicFile = "sound/zkk/zad_31.wav";
constexpr auto testMessagePeriod = 1s;
constexpr auto splashTime = 30ms;
constexpr auto lobbyDelay = 100ms;

// The platform is checked first, so the missing keys are reported on Android only. The network
// starts only when both texts are filled in.
void startLeaderboards(Application& app) {
    const LeaderboardAccount& account = app.config.openfeint;
    if (app.platform.device.platformName != "Android")
        nativeAlert(app.platform.alerts, "This device offers no leaderboard service.");
    else if (account.prodKey.empty() || account.prodSec.empty())
        nativeAlert(app.platform.alerts, "The leaderboards need a product key and a product secret.");
    else
        app.gameNetwork.init(clsGameNetwork::Occasion::onGame);
}

} // namespace

// The playback goes back to the caller, as the music loops without end and nothing here keeps a
// handle to it.
Playback main_old(Application& app) {
    Platform& platform = app.platform;
    addTitleCharset(app.ui, titleCharsetScale);
    app.fxLibrary.Initialize();
    startLeaderboards(app);
    Playback music = platform.audio.play(platform.audio.load(musicFile), SoundKind::music,
                                         {.loops = PlayOptions::forever});
    // Whole seconds make the seed, so two starts within one second get the same one.
    platform.random.seed(static_cast<std::uint64_t>(platform.clock.wallSeconds()));
    platform.scenes.change("screen_loadmainmenu");
    return music;
}

void setOutBuffer(const Owner& owner, Timers& timers, clsConnect& connect) {
    // Holds a reference to `connect`, which must therefore outlive the repeating timer. The direct
    // call below queues the first message without waiting for the period.
    const auto queue = [&connect] { connect.setOutBuffer({.data = Json::array({"test data"})}); };
    queue();
    timers.every(owner, testMessagePeriod, queue);
}

void nativeAlert(Alerts& alerts, std::string alertText) {
    alerts.show({.title = "Info", .message = std::move(alertText)});
}

screen_loadmainmenu::screen_loadmainmenu(Ui& ui) : splash_(addSplash(ui, ui.platform.stage.root())) {
    ui.platform.timers.after(*this, splashTime,
                             [&scenes = ui.platform.scenes] { scenes.change("clsOptionScreen"); });
}

// The splash was added with the stage's root rather than this scene, so it is taken down
// explicitly here.
void screen_loadmainmenu::onRemove() {
    if (splash_)
        splash_->remove();
}

// The parameter is not called `ui`, so that name means the member, which the timer's callback can
// still reach through `this` after the constructor returns.
clsLobbyTmpScreen::clsLobbyTmpScreen(Ui& services) : LayoutGroup(services) {
    ui.platform.timers.after(*this, lobbyDelay, [this] { ui.platform.scenes.change("clsLobbyScreen"); });
}

} // namespace zindle
