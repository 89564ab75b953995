// The popups over a game: game over in either mode, and the blitz pause.
#pragma once

#include "game/screen_level.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

/// A panel of lines and wide buttons that acts on a game scene, and closes when that scene goes.
class GamePopup : public PopupFrame {
protected:
    GamePopup(Ui& services, std::string moduleName, screen_level& level);

    void defineLine(const std::string& key, std::string words);
    void defineChoice(const std::string& key, std::string_view textKey, Action onRelease);
    /// Builds the content, and keeps its lines within the panel.
    void load(const LayoutView& layout);

    void playJingle() const;
    void leaveBlitz();

    Core& core;
    Handle<screen_level> scene;
};

class clsPopupGameOver final : public GamePopup {
public:
    clsPopupGameOver(Ui& services, screen_level& level);

private:
    void playOn(std::string_view sound, std::string_view event) const;
    void newGame();
    void continueGame();
};

class clsPopupGameOverBlitz final : public GamePopup {
public:
    clsPopupGameOverBlitz(Ui& services, screen_level& level);

private:
    void playAgain();
    void showLeaderboards() const;
};

class clsPopupPause final : public GamePopup {
public:
    clsPopupPause(Ui& services, screen_level& level);

private:
    void resume();
};

} // namespace zindle
