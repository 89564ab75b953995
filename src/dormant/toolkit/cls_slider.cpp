/*
 * Puts labels and a range of the caller's choice on the plain slider, and ties a second slider to
 * a profile field. In clsSlider the widget holds values raised by `shiftToZero_`; setters add the
 * shift and getters take it off. Widget events arrive in handleEvent, which reports the change,
 * updates the value label and, at a release, reports the rounded value. The range comes first,
 * then the value, then initLabel, which writes the range into its labels once.
 */
#include "dormant/toolkit/cls_slider.hpp"

#include "core/core.hpp"

namespace zindle {
namespace {

constexpr double firstMaximum = 100;
constexpr double firstValue = 25;
constexpr double labelSpacing = -4;
constexpr double valueLabelScale = 1.5;

constexpr double fartReach = 100;

Point titlePlace(const SliderLabels& options, Size slider) {
    // Counted from the slider's centre, so 0.5 reaches the edge. A slider 200 wide with a shift of
    // 0.7 has its left title at -240.
    const double reach = 0.5 + options.titleShift;
    if (options.labelOrigin == LabelOrigin::top)
        return {0, -slider.height * reach};
    return {slider.width * (options.labelOrigin == LabelOrigin::left ? -reach : reach), 0};
}

SliderParams fartParams(Ui& ui, Core& core) {
    const auto load = [&ui](const char* file) {
        return ui.platform.pictures.load(ui.config.path_image + file);
    };
    // The widget runs from 0 to 200 for a field from -100 to 100, so an absent field, taken as 0,
    // starts the button at 100.
    return {.pictures = {load("slider_track.png"), load("slider_button.png"), load("slider_button_drag.png")},
            .maxValue = 2 * fartReach,
            .value = core.userData.currFartValue.value_or(0) + fartReach,
            .onEvent = [&core](const SliderEvent& event) {
                // The field follows every event, but the profile is written at the release alone,
                // not at each move of a drag.
                core.userData.currFartValue = event.value - fartReach;
                if (event.phase == SliderEvent::Phase::release)
                    core.saves.saveProfile();
            }};
}

} // namespace

clsSlider::clsSlider(Ui& ui)
    : Slider({.pictures = SliderPictures::standard(ui.config),
              .maxValue = firstMaximum,
              .value = firstValue,
              .onEvent = [this](const SliderEvent& event) { handleEvent(event); }}),
      ui_(ui) {}

// A range of -50 to 50 sets the shift to 50 and the widget to 0 to 100. The stored value is not
// shifted along, so set the value after the range.
void clsSlider::setMinMaxValue(double min, double max) {
    if (min < 0)
        shiftToZero_ = -min;
    minValue = min + shiftToZero_;
    maxValue = max + shiftToZero_;
    refresh();
}

void clsSlider::setValue(double wanted) {
    if (const double shifted = wanted + shiftToZero_; minValue <= shifted && shifted <= maxValue) {
        value = shifted;
        refresh();
    }
    // Runs for an ignored value too, and then shows the one that was kept.
    setLabelValue(roundedValue());
}

void clsSlider::initLabel(const SliderLabels& options) {
    const auto addLabel = [&](Group& parent, OriginX originX, Point at, double scale, const auto& content) {
        GlyphTextObject* const text = ui_.glyphText.CreateText(parent, {.fontName = options.fontName,
                                                                        .charSpacing = labelSpacing,
                                                                        .originX = originX,
                                                                        .x = at.x,
                                                                        .y = at.y});
        if (text) {
            text->setText(content);
            text->setScale(options.fontScale * scale);
        }
        return text;
    };
    // Taken before the labels exist, so their own size plays no part in where they go.
    const Size own = bounds().size();
    const OriginX titleOrigin = options.labelOrigin == LabelOrigin::top ? OriginX::centre : OriginX::left;

    roundValue_ = options.round;
    labelValue = addLabel(thumbLabel, OriginX::centre, {}, valueLabelScale, getValue());
    thumbLabel.toFront();
    labelTitle = addLabel(*this, titleOrigin, titlePlace(options, own), 1, options.labelTitle);
    labelMaxValue = addLabel(*this, OriginX::left, {own.width / 2, 0}, 1, getMaxValue());
    labelMinValue = addLabel(*this, OriginX::right, {-own.width / 2, 0}, 1, getMinValue());
}

void clsSlider::setLabelValue(double shown) const {
    if (isLabelValueEnable())
        labelValue->setText(shown);
}

double clsSlider::round(double number, int places) {
    // For 1.26 at one place: 12.6 + 0.5 is floored to 13, which gives 1.3.
    const double factor = std::pow(10.0, places);
    return std::floor(number * factor + 0.5) / factor;
}

void clsSlider::handleEvent(const SliderEvent& event) {
    // The handler goes first, so a value that it sets is the one the label and onRelease get.
    if (onChange)
        onChange(*this, getValue());
    setLabelValue(roundedValue());
    if (event.phase == SliderEvent::Phase::release && onRelease)
        onRelease(*this, roundedValue());
}

clsSliderFart::clsSliderFart(Ui& ui, Core& core) : Slider(fartParams(ui, core)) {}

} // namespace zindle
