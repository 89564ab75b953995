/*
 * Puts the game's long-lived objects to work and keeps them in step with the platform. The
 * constructor registers for network and life events, loads the saves, starts the server link, the
 * player and the particles, and then enters the loading scene. From there on the work is driven by
 * callbacks: timers, reachability and life events. They share `config` and `userData`, so what one
 * sets, such as `isNetworkAvailable`, steers another.
 */
#include "app/application.hpp"

#include "app/loading_scenes.hpp"
#include "app/modules.hpp"
#include "core/profile/profile_listener.hpp"
#include "game/effects/stars.hpp"
#include "toolkit/modules.hpp"
#include "toolkit/text/cls_font.hpp"

namespace zindle {
namespace {

constexpr auto splashTime = 10s;

} // namespace

Application::Application(Platform& host, AccountSettings account, const OutsideServices& outside)
    : platform(host), config(host, std::move(account)), facebook(host, core, outside.socialNetwork),
      gameNetwork(host, config, userData, outside.leaderboards) {
    facebook.listenToServer();
    platform.http.watchReachability(*this, [this](bool isReachable) { onReachability(isReachable); });
    platform.lifeCycle.listen(*this, [this](LifeEvent event) { onLifeEvent(event); });
    showSplash();
    // Must come before `startPlayer`, which takes the volumes from `userData`.
    saves.load();
    platform.timers.every(*this, 1s, [this] { sessionTimer(); });
    startServerLink();
    platform.system.startAnalytics(config.flurryId);
    startPlayer();
    startParticles();
    glyphText.announceReady();
    clsFont(glyphText, config.path_font);

    childObjects = toolkitModules(ui, core);
    // Must come before the change of scene below, which asks for "clsLoading" by name.
    defineScenes(*this);
    platform.scenes.change("clsLoading", LoadingParams{"clsOptionScreen"}, SceneEffect::crossfade);
    platform.timers.every(*this, config.collectGarbageTimerTime, [this] { collectgarbageByTimer(); });
    platform.timers.every(*this, config.saveDataTimerTime, [this] { saveOnExitByTimer(); });
}

Application::~Application() {
    // The screens go first, while all that they use is still there.
    platform.stage.root().removeChildren();
    platform.stage.sweep();
}

void Application::showSplash() {
    Image& splash = addSplash(ui, platform.stage.root());
    platform.timers.after(splash, splashTime, [&splash] { splash.remove(); });
}

void Application::startServerLink() {
    // The listener is attached before the link runs, so that no answer can come in unheard.
    addProfileListner(connect, *this, userData,
                      [this](const std::string& name) { announcements.openPopup(name); });
    connect.run();
}

void Application::startPlayer() {
    player.setTheme("zkk");
    player.music.setVolume(userData.musicVolume);
    player.sound.setVolume(userData.soundVolume);
}

void Application::startParticles() {
    fxLibrary.Initialize();
    platform.particles.printsMessages = false;
    defineGameParticles(ui);
}

void Application::onReachability(bool isReachable) {
    config.isNetworkAvailable = isReachable;
    if (!isReachable)
        return;
    // The flag keeps a network that comes and goes from starting this again. It stands before the
    // scores, which go out through the same object.
    if (!gameNetwork.bGameNetworkInitialized)
        gameNetwork.init(clsGameNetwork::Occasion::onStart);
    if (gameNetwork.bFirstScoresSend)
        gameNetwork.onSubmitScore();
}

void Application::onLifeEvent(LifeEvent event) {
    switch (event) {
    case LifeEvent::start:
        onForeground(PopupPoint::applicationStart, "applicationStart");
        if (config.isNetworkAvailable)
            gameNetwork.init(clsGameNetwork::Occasion::onStart);
        break;
    case LifeEvent::resume:
        onForeground(PopupPoint::applicationResume, "applicationResume");
        // Only a running normal game is rebuilt; a blitz game or a menu stays as it is.
        if (userData.gameState == GameState::game && config.currGameMode == GameMode::normal) {
            platform.console.print("reload scene after device resume");
            platform.scenes.change("reloader");
        }
        break;
    case LifeEvent::suspend:
    case LifeEvent::exit:
        stats.logEvent(event == LifeEvent::suspend ? "applicationSuspend" : "applicationExit");
        // The game's own messages that wait for the server are saved with the profile.
        saves.saveOnExit();
        // The save above comes first, so the profile is already stored even if this last request
        // fails.
        if (event == LifeEvent::exit && connect.sendLastRequest())
            saves.saveOnExit(); // what the server has taken is not to go again
        break;
    }
}

void Application::onForeground(PopupPoint point, std::string_view event) {
    announcements.checkShowPopup({point});
    startNewSession();
    stats.logEvent(event);
}

void Application::sessionTimer() {
    // With one tick a second, the count is the seconds since the last start or resume: the first
    // tick after either passes 1, the sixtieth 60.
    announcements.checkShowPopup({PopupPoint::sessionTimer, ++userData.sessionTime});
    connect.watchDogTik();
}

} // namespace zindle
