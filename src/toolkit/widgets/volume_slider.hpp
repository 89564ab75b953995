// The music and sound sliders of the options popup.
#pragma once

#include "toolkit/widgets/slider.hpp"

namespace zindle {

struct Core;

/// Dragging changes the volume at once; letting go stores it in the profile.
class VolumeSlider final : public Slider {
public:
    enum class Kind { music, sound };

    VolumeSlider(Core& core, Kind kind);
};

} // namespace zindle
