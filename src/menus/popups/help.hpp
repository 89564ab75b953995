// The how-to-play popup.
#pragma once

#include "core/core.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

enum class HelpMode {
    help, ///< its one button closes it
    start ///< its one button is Play
};

struct HelpParams {
    HelpMode mode = HelpMode::help;
    Action action;       ///< what Play does
    Handle<Group> scene; ///< given: the popup closes when it goes
    PopupParams frame;
};

class clsHelp final : public PopupFrame {
public:
    clsHelp(Ui& services, Core& core, HelpParams params = {});

private:
    void defineTexts();
    void defineButtons(Action action);

    Core& core_;
};

} // namespace zindle
