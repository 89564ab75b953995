// The slider: a thumb that the finger drags along a track, standing for a value in a range.
#pragma once

#include "platform/display/shapes.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

struct SliderEvent {
    enum class Phase { press, moved, release } phase;
    double value = 0; ///< at a press, the value before the touch
    int id = 0;
};

struct SliderPictures {
    PictureRef track;
    PictureRef thumbDefault;
    PictureRef thumbOver; ///< while the thumb is held

    /// The game's own, in the resolution that suits the screen.
    static SliderPictures standard(const Config& config);
};

struct SliderParams {
    SliderPictures pictures;
    double minValue = 0;
    double maxValue = 1;
    std::optional<double> value; ///< absent: `minValue`
    std::function<void(const SliderEvent&)> onEvent;
    // Used only without `onEvent`. The result tells whether the touch is handled.
    std::function<bool(const Touch&)> onPress;
    std::function<bool(const Touch&)> onRelease;
    double x = 0;
    double y = 0;
    int id = 0;
    bool isVertical = false; ///< the slider is turned upright, with the maximum at the top
};

/// Centred on its origin. Without room to travel, the thumb and the value stay as they are.
class Slider : public Group, public LayoutChild {
public:
    explicit Slider(SliderParams params);

    Image& track;
    Group& thumbLabel; ///< empty; it rides on the thumb
    Image& thumbDefault;
    Image& thumbOver;
    double minValue;
    double maxValue;
    double value;
    const double thumbMax; ///< the ends of the travel of the thumb's centre
    const double thumbMin = -thumbMax;

    [[nodiscard]] double range() const { return maxValue - minValue; }
    [[nodiscard]] bool isFocus() const { return touchId_.has_value(); }

    /// Puts the thumb where `value` falls in the range.
    void refresh();

    Placement placement() override { return {.isSlider = true}; }

private:
    bool handleTouch(const Touch& touch);
    void drag(Point at);
    void placeThumb(double thumbX);
    void showHeld(bool isHeld);
    bool report(SliderEvent::Phase phase, const Touch& touch);

    SliderParams params_;
    std::optional<int> touchId_;
};

inline std::unique_ptr<Slider> newSlider(SliderParams params) {
    return std::make_unique<Slider>(std::move(params));
}

} // namespace zindle
