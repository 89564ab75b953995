// Pictures and sounds as the older objects take them: straight from one file, whatever the screen or theme.
#pragma once

#include "core/config.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

inline PictureRef plainPicture(const Ui& ui, std::string_view name) {
    return ui.platform.pictures.load(fmt::format("{}{}.png", ui.config.path_image, name));
}

/// Puts the picture's top left corner on the group's origin.
inline void addAtOrigin(Group& group, const PictureRef& picture) {
    auto& image = group.add<Image>(picture);
    image.setPosition(image.bounds().size().centre());
}

inline void playTapFile(const Ui& ui) {
    Audio& audio = ui.platform.audio;
    audio.play(audio.load("sound/tapsound.wav"), SoundKind::effect);
}

} // namespace zindle
