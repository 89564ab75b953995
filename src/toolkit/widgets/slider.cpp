/*
 * Keeps a thumb position and a value in step along a track. `refresh` goes from value to position,
 * while `drag` goes from finger to position to value. `handleTouch` follows one finger at a time
 * and passes presses, changes and releases to `report`, which picks the handler.
 */
#include "toolkit/widgets/slider.hpp"

#include "core/config.hpp"

#include <algorithm>

namespace zindle {

SliderPictures SliderPictures::standard(const Config& config) {
    const auto load = [&](const char* name) { return config.loadImg(config.path_image + name); };
    return {load("slider_track"), load("slider_button"), load("slider_button_drag")};
}

// A track 300 wide and a thumb 40 wide give a `thumbMax` of 130, so the centre travels from -130
// to 130. A thumb as wide as the track or wider gets no travel.
Slider::Slider(SliderParams params)
    : track(add<Image>(params.pictures.track)), thumbLabel(add<Group>()),
      thumbDefault(add<Image>(params.pictures.thumbDefault)),
      thumbOver(add<Image>(params.pictures.thumbOver)), minValue(params.minValue), maxValue(params.maxValue),
      value(params.value.value_or(minValue)),
      thumbMax(std::max(0.0, (track.width() - thumbDefault.width()) / 2)), params_(std::move(params)) {
    thumbOver.isVisible = false;
    refresh();
    setPosition({params_.x, params_.y});
    rotation = params_.isVertical ? -90 : 0;
    onTouch = [this](const Touch& touch) { return handleTouch(touch); };
}

void Slider::refresh() {
    // An empty range would divide by zero, so it puts the thumb at the minimum end.
    const double share = range() == 0 ? 0 : (value - minValue) / range();
    placeThumb(std::lerp(thumbMin, thumbMax, share));
}

void Slider::placeThumb(double thumbX) {
    thumbDefault.x = thumbOver.x = thumbLabel.x = thumbX;
}

void Slider::drag(Point at) {
    if (thumbMin == thumbMax)
        return;
    // `fromScreen` brings the finger into the slider's own axes, so the same sum serves a slider
    // that is turned upright.
    const double thumbX = std::clamp(fromScreen(at).x, thumbMin, thumbMax);
    placeThumb(thumbX);
    value = std::lerp(minValue, maxValue, (thumbX - thumbMin) / (thumbMax - thumbMin));
}

void Slider::showHeld(bool isHeld) {
    if (thumbOver.picture()) {
        thumbOver.isVisible = isHeld;
        thumbDefault.isVisible = !isHeld;
    }
}

bool Slider::handleTouch(const Touch& touch) {
    thumbLabel.toFront();
    if (touch.phase == TouchPhase::began) {
        showHeld(true);
        touchId_ = touch.id;
        takeFocus(touch.id);
        return report(SliderEvent::Phase::press, touch);
    }
    if (touch.id != touchId_)
        return true;

    // The finger is freed before the check for play, so a slider taken out of play does not keep
    // the focus.
    if (touch.isOver()) {
        showHeld(false);
        touchId_.reset();
        releaseFocus(touch.id);
    }
    if (!isInPlay())
        return true;
    const double before = value;
    drag(touch.at);
    // The final position is dragged to as well, but a cancelled touch reports no release.
    if (touch.phase == TouchPhase::moved && value != before)
        return report(SliderEvent::Phase::moved, touch);
    return touch.phase != TouchPhase::ended || report(SliderEvent::Phase::release, touch);
}

bool Slider::report(SliderEvent::Phase phase, const Touch& touch) {
    if (params_.onEvent) {
        params_.onEvent({phase, value, params_.id});
        return true;
    }
    const auto& handler = phase == SliderEvent::Phase::press ? params_.onPress : params_.onRelease;
    // A move has no handler of its own here, so it must be let through before `handler`, which is
    // then `onRelease`, gets called.
    return phase == SliderEvent::Phase::moved || !handler || handler(touch);
}

} // namespace zindle
