// The music and sound sliders of the options popup. Dragging changes the volume at once; letting go stores it
// in the profile.
#pragma once

#include "toolkit/widgets/slider.hpp"

namespace zindle {

struct Core;

class clsSliderMusic final : public Slider {
public:
    explicit clsSliderMusic(Core& core);
};

class clsSliderSound final : public Slider {
public:
    explicit clsSliderSound(Core& core);
};

} // namespace zindle
