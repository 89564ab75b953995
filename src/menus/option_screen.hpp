// The main menu scene.
#pragma once

#include "core/core.hpp"
#include "toolkit/layout/layout_group.hpp"

namespace zindle {

struct Social;

class clsOptionScreen final : public LayoutGroup {
public:
    clsOptionScreen(Ui& services, Core& core, Social& social);

    /// Slides the menu up, or back down. The only operation that the server may call.
    void switchScreen();

private:
    void defineButtons();
    void fitScreen();
    void playIntro();
    void chooseClassic();
    void chooseBlitz();
    void noteTap(std::string_view control);
    void logTap(std::string_view control);

    Core& core_;
    Social& social_;
    Tween slide_;
};

} // namespace zindle
