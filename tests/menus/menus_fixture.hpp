// The menus on a test toolkit, with the stand-ins for the outside services and an empty game scene.
#pragma once

#include "menus/option_screen.hpp"
#include "social/social.hpp"
#include "standin/standins.hpp"
#include "support/test_ui.hpp"

#include <gmock/gmock.h>

namespace zindle {

using Words = std::vector<std::string>;

class TestMenus : public TestUi {
public:
    explicit TestMenus(PlatformSetup setup = {});

    /// Enters the main menu and waits for the end of its intro.
    clsOptionScreen& enterMenu();

    /// Opens a popup and lets it come to rest.
    template <class Popup, class... Args>
    Handle<Popup> open(Args&&... args) {
        Handle<Popup> popup = openPopup<Popup>(ui, core, std::forward<Args>(args)...);
        wait(1s);
        return popup;
    }

    /// The module names of the open popups, bottom first.
    [[nodiscard]] Words popups() const;
    /// The visible buttons of the topmost popup, else of the scene, in alphabetical order.
    [[nodiscard]] Words buttons() const;
    /// The visible texts there, labels included.
    [[nodiscard]] Words texts() const;
    /// The n-th visible button of that key there. Throws when there is none.
    [[nodiscard]] UiButton& button(std::string_view key, std::size_t n = 0) const;
    /// Taps it and waits for all that follows.
    void press(std::string_view key, std::size_t n = 0);

    /// Sends what is queued and takes the server's answer.
    void exchange();
    /// The statistics events since the previous call, each followed by ":" and its value if it has one.
    Words events();
    /// The files that began to play since the previous call.
    Words sounds();
    /// The profile as it is on disk.
    [[nodiscard]] UserData saved() const;

    Standins standins{platform, config};
    clsFacebook facebook{platform, core, standins.socialNetwork};
    clsGameNetwork gameNetwork{platform, config, userData, standins.leaderboards};
    Social social{facebook, gameNetwork};
    /// How the game scene was entered, each time.
    std::vector<GameAs> games;

private:
    [[nodiscard]] Group& front() const;
    [[nodiscard]] std::vector<std::pair<std::string, UiButton*>> visibleButtons() const;

    std::size_t eventsSeen_ = 0;
};

} // namespace zindle
