// The library of particle presets: its pictures, sounds and types, and the one preset that the game uses.
#pragma once

#include "platform/platform.hpp"

namespace zindle {

class FXLibrary {
public:
    explicit FXLibrary(Platform& platform) : platform_(platform) {}

    /// Loads the pictures and sounds once, and defines those of the types that are missing.
    void Initialize();
    /// Lets go of the pictures and sounds.
    void CleanUp();

    void AttachExplosionHighPerformance(Emitter& emitter) const;

private:
    Platform& platform_;
    std::vector<PictureRef> pictures_;
    std::vector<SoundRef> sounds_;
};

} // namespace zindle
