// The in/out transition: the glyphs of a text appear one after another, and later leave again.
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/time/tweens.hpp"
#include "toolkit/text/pose.hpp"

namespace zindle {

class GlyphTextObject;
class Platform;

/// The order in which the glyphs take their turns; `all` tweens the text as one.
enum class TransitionMode { leftRight, rightLeft, random, all };

struct TextTransition {
    bool hideCharsBefore = false;
    bool hideCharsAfter = false;
    bool startNow = false;
    bool loop = false;
    bool autoRemoveText = false;
    bool restartOnChange = false;
    /// Puts the text's own place, scale and visibility back whenever the transition is stopped.
    bool restoreOnComplete = false;

    Millis inDelay = 0ms;
    Millis inCharDelay = 0ms;
    TransitionMode inMode = TransitionMode::leftRight;
    std::optional<TweenParams> AnimateFrom; ///< absent: no in-phase

    Millis outDelay = 0ms;
    Millis outCharDelay = 0ms;
    TransitionMode outMode = TransitionMode::leftRight;
    std::optional<TweenParams> AnimateTo; ///< absent: no out-phase

    SoundRef InSound; ///< plays at the start of each tween of its phase
    SoundRef OutSound;
    /// Hears the event "transitionComplete" of every text that has a listener, not only of this one.
    std::function<void(Node& text)> CompleteListener;
};

class InOutTransition {
public:
    explicit InOutTransition(GlyphTextObject& text) : text_(text) {}

    void apply(TextTransition params);
    void start();
    void stop();
    void remove();

    [[nodiscard]] bool isActive() const;
    [[nodiscard]] bool restartsOnChange() const { return InOutEffect_ && InOutEffect_->restartOnChange; }

private:
    struct Phase;
    struct Saved {
        TextPose pose;
        bool isVisible;
    };

    [[nodiscard]] Platform& platform() const;
    Millis schedule(const Phase& phase);
    [[nodiscard]] Millis turnOf(const Phase& phase, std::size_t index, std::size_t count) const;
    Tween tweenIn(Node& node, Millis delay);
    Tween tweenOut(Node& node, Millis delay);
    void finish();

    GlyphTextObject& text_;
    std::optional<TextTransition> InOutEffect_;
    std::optional<Saved> saved_;
    std::vector<Tween> textTweens_;
    std::vector<Tween> outerGlyphTweens_; // of the first and the last glyph
    Timer InOutTimer_;
    Scope run_;
    Scope listening_;
};

} // namespace zindle
