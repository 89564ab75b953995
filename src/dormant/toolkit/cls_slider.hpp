// The sliders of the tuning screens: a labelled one for any range, and one over a field of the profile.
#pragma once

#include "toolkit/text/glyph_text.hpp"
#include "toolkit/widgets/slider.hpp"

namespace zindle {

struct Core;

enum class LabelOrigin { left, right, top };

struct SliderLabels {
    std::string labelTitle;
    LabelOrigin labelOrigin = LabelOrigin::left;
    double titleShift = 0.7; ///< beyond the slider's edge, in its widths or heights
    std::string fontName;
    double fontScale = 1;
    std::optional<int> round; ///< decimal places, in place of `thRound`
};

/// The widget beneath works on values that are shifted so that none is negative. The operations and handlers
/// here all take and give the caller's values.
class clsSlider final : public Slider {
public:
    using Handler = std::function<void(clsSlider&, double value)>;

    explicit clsSlider(Ui& ui);

    Handler onChange;  ///< at every press, move and release; not rounded
    Handler onRelease; ///< rounded
    int thRound = 0;   ///< decimal places

    Handle<GlyphTextObject> labelMinValue;
    Handle<GlyphTextObject> labelMaxValue;
    Handle<GlyphTextObject> labelValue;
    Handle<GlyphTextObject> labelTitle;

    void setMinMaxValue(double min, double max);
    [[nodiscard]] double getMinValue() const { return minValue - shiftToZero_; }
    [[nodiscard]] double getMaxValue() const { return maxValue - shiftToZero_; }
    [[nodiscard]] double getValue() const { return value - shiftToZero_; }
    /// A value outside the range is ignored.
    void setValue(double wanted = 0);

    /// Makes the four texts. Call it once, with the range and the value set.
    void initLabel(const SliderLabels& options);
    [[nodiscard]] bool isLabelValueEnable() const { return static_cast<bool>(labelValue); }
    void setLabelValue(double shown) const;

    /// Halves go up: -2.5 gives -2.
    static double round(double number, int places = 0);

private:
    void handleEvent(const SliderEvent& event);
    [[nodiscard]] double roundedValue() const { return round(getValue(), roundValue_.value_or(thRound)); }

    Ui& ui_;
    double shiftToZero_ = 0;
    std::optional<int> roundValue_;
};

/// Sets `currFartValue` between -100 and 100, and saves the profile when it is let go.
class clsSliderFart final : public Slider {
public:
    clsSliderFart(Ui& ui, Core& core);

    Placement placement() override { return {.isScale = false, .isSlider = true}; }
};

} // namespace zindle
