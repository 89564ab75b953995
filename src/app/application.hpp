// The game as a whole: the objects that live for the whole run, the entry sequence and the life cycle.
#pragma once

#include "core/config.hpp"
#include "core/connect.hpp"
#include "core/core.hpp"
#include "core/player.hpp"
#include "core/save_files.hpp"
#include "core/stats.hpp"
#include "core/user_data.hpp"
#include "game/effects/fx_library.hpp"
#include "game/field_extent.hpp"
#include "game/game_services.hpp"
#include "game/rules/step_record.hpp"
#include "menus/announcements/announcements.hpp"
#include "social/facebook.hpp"
#include "social/game_network.hpp"
#include "toolkit/text/glyph_text.hpp"

namespace zindle {

/// The services beyond the device, which a program supplies.
struct OutsideServices {
    SocialNetwork& socialNetwork;
    LeaderboardService& leaderboards;
};

class Application final : public Owner {
public:
    /// Runs the entry sequence. The platform's start event is to follow.
    Application(Platform& host, AccountSettings account, const OutsideServices& outside);
    ~Application();

    Platform& platform;
    Config config;
    UserData userData;
    // The saves are read in the body of the constructor, when `ui` is there to tell the board's size.
    SaveFiles saves{
        platform,
        config,
        userData,
        {.isSound = [this](const Json& record) { return isSoundStepRecord(record, fieldExtent(ui)); },
         .isOfAnotherSize =
             [this](const Json& record) { return isStepRecordOfAnotherSize(record, fieldExtent(ui)); },
         .screenOf = [this](const Json& record,
                            std::optional<Size> hint) { return screenOfRecord(ui, record, hint); }}};
    clsConnect connect{platform, config, userData.connectOutBuffer};
    clsStats stats{config, userData, connect};
    clsPlayer player{platform};
    Core core{config, userData, saves, connect, stats, player};

    GlyphText glyphText{platform};
    ObjectMakers childObjects;
    Ui ui{platform, config, glyphText, childObjects};

    clsFacebook facebook;
    clsGameNetwork gameNetwork;
    Social social{facebook, gameNetwork};

    Announcements announcements{ui, core, social};
    FXLibrary fxLibrary{platform};
    GameServices game{ui, core, social, announcements, fxLibrary};

private:
    void showSplash();
    void startServerLink();
    void startPlayer();
    void startParticles();

    void onReachability(bool isReachable);
    void onLifeEvent(LifeEvent event);
    void onForeground(PopupPoint point, std::string_view event);
    void startNewSession() { userData.sessionTime = 0; }

    void sessionTimer();
    void collectgarbageByTimer() { platform.pictures.collectGarbage(); }
    void saveOnExitByTimer() { saves.saveOnExit(); }
};

} // namespace zindle
