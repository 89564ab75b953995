// The older start screen, for classic play only: title, high score, one button and a row of language flags.
#pragma once

#include "core/core.hpp"
#include "toolkit/layout/layout_group.hpp"

namespace zindle {

class clsLobbyScreen final : public LayoutGroup {
public:
    clsLobbyScreen(Ui& services, Core& core);

private:
    void defineControls();
    void playIntro();
    void play();
    void continueGame();
    void chooseLanguage(Language language);

    Core& core_;
};

} // namespace zindle
