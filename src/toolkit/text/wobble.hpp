// The wobble animation: a text, or each of its glyphs, swings on sine curves.
#pragma once

#include "platform/time/timers.hpp"
#include "toolkit/text/pose.hpp"

namespace zindle {

class GlyphTextObject;

/// A property whose range is absent is not touched.
struct TextAnimation {
    bool startNow = false;
    bool restartOnChange = false;
    bool charWise = true;
    Millis frequency = 250ms; ///< per radian
    Millis delay = 0ms;
    Millis duration = 0ms; ///< 0: until it is stopped
    std::optional<double> alphaRange;
    std::optional<double> xScaleRange;
    std::optional<double> yScaleRange;
    std::optional<double> rotationRange;
    std::optional<double> xRange;
    std::optional<double> yRange;
    std::optional<double> startAlpha;
    bool autoRemoveText = false; ///< when the duration is over
};

class TextWobble {
public:
    explicit TextWobble(GlyphTextObject& text) : text_(text) {}

    void apply(const TextAnimation& params);
    void start();
    void stop();
    void remove();

    [[nodiscard]] bool restartsOnChange() const { return AnimEffect_ && AnimEffect_->restartOnChange; }

private:
    struct Swinger {
        Node* node; // the text or one of its glyphs: a redraw stops the wobble before the glyphs go
        TextPose rest;
        double phase;
    };

    void enlist(Node& node, double phase);
    void tick();
    void swing(const Swinger& swinger, double angle) const;

    GlyphTextObject& text_;
    std::optional<TextAnimation> AnimEffect_;
    std::vector<Swinger> swingers_;
    double textAlpha_ = 1; // from before `startAlpha`
    Timer AnimTimer_;
    int warmUpTicks_ = 0;
    Millis startTime_{};
};

} // namespace zindle
