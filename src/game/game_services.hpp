// What the game scene and its parts use of the running application. It lasts for the whole run.
#pragma once

#include "core/core.hpp"
#include "platform/time/timers.hpp"
#include "social/social.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

class Announcements;
class FXLibrary;

struct GameServices {
    Ui& ui;
    Core& core;
    Social& social;
    Announcements& announcements;
    FXLibrary& fxLibrary;
    /// The prize drop after clearing moves. Nothing in the game switches it on.
    bool prizeOn = false;
    /// What the top bar's hidden tuning button opens, in a program that has the panel.
    Action openTuningPanel;
};

} // namespace zindle
