// The older entry sequence, the scenes that only passed the player on, and two spare operations of the entry.
#pragma once

#include "toolkit/layout/layout_group.hpp"

namespace zindle {

class Application;
class clsConnect;

/// What the older entry sequence does with the services, once they stand. Gives the music that it starts.
Playback main_old(Application& app);

/// Queues a test message now, and again every second for as long as the owner lasts.
void setOutBuffer(const Owner& owner, Timers& timers, clsConnect& connect);
void nativeAlert(Alerts& alerts, std::string alertText);

/// Shows the splash above everything for an instant, and then enters the main menu.
class screen_loadmainmenu final : public Group {
public:
    explicit screen_loadmainmenu(Ui& ui);

protected:
    void onRemove() override;

private:
    Handle<Image> splash_;
};

/// Passes straight back to the older start screen, which is thus built anew in another language.
class clsLobbyTmpScreen final : public LayoutGroup {
public:
    explicit clsLobbyTmpScreen(Ui& services);
};

} // namespace zindle
