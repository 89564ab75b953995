// Keeps the sound library's own error lines off the terminal while the card is tried: without a card, the
// game says so in one line of its own.
#pragma once

#include "platform/console.hpp"

#include <string>
#include <vector>

namespace zindle {

/// While one lasts, the library's error lines are kept rather than printed. One at a time.
class HeldSoundErrors {
public:
    HeldSoundErrors();
    HeldSoundErrors(const HeldSoundErrors&) = delete;
    HeldSoundErrors& operator=(const HeldSoundErrors&) = delete;
    /// The library prints its own errors again, and what was kept is dropped.
    ~HeldSoundErrors();

    /// For a card that opened, whose errors still matter: prints what was kept, on the console.
    void release(const Console& console);
};

} // namespace zindle
