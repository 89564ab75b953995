// Deformation, marquee, scrollbar and background of a text: `TextEffects::of(text).applyDeform(...)`.
#pragma once

#include "dormant/text/deform.hpp"
#include "dormant/text/marquee.hpp"
#include "dormant/text/scrollbar.hpp"

namespace zindle {

struct BackgroundParams {
    double marginX = 0;
    double marginY = 0;
    double alpha = 1;
    double offX = 0;
    double offY = 0;
};

class TextEffects final : public TextExtension {
public:
    /// Attaches the effects at the first call. The text owns them.
    static TextEffects& of(GlyphTextObject& text);

    explicit TextEffects(GlyphTextObject& text) : text_(text) {}

    void applyDeform(const Deformation& deformation);
    void removeDeform();

    /// Takes the place of the deformation, the animation and the transition. A `setText` stops it.
    void startMarquee(std::size_t visibleChars, double marqueeSpeed, std::optional<double> startX = {});
    void stopMarquee();

    void addScrollbar(const ScrollbarParams& params);
    void removeScrollbar();
    // The next redraw decides anew.
    void hideScrollbar() { setScrollbarVisible(false); }
    void showScrollbar() { setScrollbarVisible(true); }

    /// Stretches the object behind the glyphs, again at every redraw.
    void addBackground(std::unique_ptr<Node> picture, const BackgroundParams& params = {});
    void removeBackground() { text_.backgroundGroup().removeChildren(); }

private:
    void beforeSetText() override { stopMarquee(); }
    void afterRedraw() override;
    void afterScroll() override;
    void beforeDelete() override;

    void setScrollbarVisible(bool isVisible);
    void dropScrollbar();
    [[nodiscard]] Rect block() const;
    void fitBackground(const Rect& glyphs);

    GlyphTextObject& text_;
    std::optional<Deformation> DeformEffect_;
    std::optional<Marquee> marquee_;
    Handle<TextScrollbar> Scrollbar_;
    Handle<Node> background_;
    BackgroundParams backgroundParams_;
};

} // namespace zindle
