#include "toolkit/modules.hpp"

#include "toolkit/widgets/counter.hpp"
#include "toolkit/widgets/volume_slider.hpp"

namespace zindle {

ObjectMakers toolkitModules(Ui& ui, Core& core) {
    const auto sliderFor = [&core](VolumeSlider::Kind kind) {
        return [&core, kind](const ObjectParams&) { return std::make_unique<VolumeSlider>(core, kind); };
    };
    return {
        {"clsCounter", [&ui](const ObjectParams&) { return std::make_unique<clsCounter>(ui); }},
        {"clsSliderMusic", sliderFor(VolumeSlider::Kind::music)},
        {"clsSliderSound", sliderFor(VolumeSlider::Kind::sound)},
    };
}

} // namespace zindle
