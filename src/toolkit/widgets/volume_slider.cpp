/*
 * Sets up two sliders that differ only in the sound group, the stored volume and the event name
 * that they hand to `steering`.
 */
#include "toolkit/widgets/volume_slider.hpp"

#include "core/core.hpp"

namespace zindle {
namespace {

SliderParams steering(Core& core, auto& group, double& storedVolume, const char* releaseEvent) {
    // The handler holds references to the statistics, the group and the stored volume, so these
    // must outlive the slider. The start value comes from the group, not from the profile.
    return {.pictures = SliderPictures::standard(core.config),
            .value = group.getVolume(),
            .onEvent = [&stats = core.stats, &group, &storedVolume, releaseEvent](const SliderEvent& event) {
                group.setVolume(event.value, VolumeScope::all);
                if (event.phase == SliderEvent::Phase::release) {
                    storedVolume = event.value;
                    stats.logEvent(releaseEvent, event.value);
                }
            }};
}

} // namespace

clsSliderMusic::clsSliderMusic(Core& core)
    : Slider(steering(core, core.player.music, core.userData.musicVolume, "clsSliderMusic_release")) {}

clsSliderSound::clsSliderSound(Core& core)
    : Slider(steering(core, core.player.sound, core.userData.soundVolume, "clsSliderSound_release")) {}

} // namespace zindle
