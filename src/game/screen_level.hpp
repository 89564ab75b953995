// The game scene, for both modes: the field between its two bars.
#pragma once

#include "core/game_mode.hpp"
#include "game/blitz_countdown.hpp"
#include "game/game_services.hpp"
#include "toolkit/layout/layout_group.hpp"

namespace zindle {

class clsBoxField;
class clsGameControl;
class clsGameControlBottom;
class PopupFrame;

class screen_level final : public LayoutGroup {
public:
    screen_level(GameServices& services, const LevelSceneParams& params);

    GameServices& game;
    const GameMode gameMode;

    [[nodiscard]] clsBoxField& field() const;
    [[nodiscard]] clsGameControl& topBar() const;
    [[nodiscard]] clsGameControlBottom& bottomBar() const;

    /// Starts the countdown and its music from their beginning.
    void startBlitz();
    void pauseBlitz();
    void resumeBlitz();
    void gotoOptionScreen() const;

protected:
    void onRemove() override;

private:
    void layOut();
    void wire();
    void stopMusicLists() const;
    void endGame();

    BlitzCountdown countdown_;
    Handle<PopupFrame> pausePopup_;
    Handle<PopupFrame> gameOverPopup_;
};

/// The makers of the field and the bars. `overlay` is for what the field shows above the bars.
ObjectMakers gameModules(GameServices& game, GameMode mode, Group& overlay);

} // namespace zindle
