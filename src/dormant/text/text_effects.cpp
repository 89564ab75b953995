/*
 * Gives a glyph text its deformation, marquee, scrollbar and background through the text's one
 * extension slot. Deformation and background are stored first and a redraw is asked for;
 * afterRedraw then measures the new glyphs and applies what is stored, so both come back at later
 * redraws. Scrolling moves just the scrollbar's button. A marquee clears the deformation when it
 * starts, and is stopped before the text is set anew or deleted.
 */
#include "dormant/text/text_effects.hpp"

#include "platform/platform.hpp"
#include "toolkit/text/glyph_text.hpp"

namespace zindle {

TextEffects& TextEffects::of(GlyphTextObject& text) {
    // The slot holds a single extension. If one of another type is there already, the cast below
    // throws std::bad_cast.
    if (!text.extension)
        text.extension = std::make_unique<TextEffects>(text);
    return dynamic_cast<TextEffects&>(*text.extension);
}

void TextEffects::applyDeform(const Deformation& deformation) {
    DeformEffect_ = deformation;
    text_.redraw();
    text_.package().progress(
        fmt::format("--> FXGlyph:applyDeform(): APPLIED DEFORMATION (TYPE: {}).", deformation.index()));
}

void TextEffects::removeDeform() {
    DeformEffect_.reset();
    text_.redraw();
    text_.package().progress("--> FXGlyph:removeDeform(): REMOVED DEFORMATION.");
}

void TextEffects::startMarquee(std::size_t visibleChars, double marqueeSpeed, std::optional<double> startX) {
    stopMarquee();
    removeDeform();
    text_.removeAnimation();
    text_.removeInOutTransition();
    marquee_.emplace(text_, visibleChars, marqueeSpeed);
    text_.glyphGroup().x = startX.value_or(0);
    text_.package().progress("--> FXGlyph:startMarquee(): MARQUEE STARTED.");
}

void TextEffects::stopMarquee() {
    if (marquee_)
        marquee_->stop();
    marquee_.reset();
}

void TextEffects::addScrollbar(const ScrollbarParams& params) {
    if (!params.Button) {
        text_.package().platform().console.print(
            "!!! FXGlyph:addScrollbar(): NO SCROLLBUTTON IMAGE SPECIFIED.");
        return;
    }
    // Comes after the check for the picture, so a refused call leaves the present scrollbar in
    // place.
    dropScrollbar();
    Scrollbar_ = text_.add<TextScrollbar>(text_, params);
    text_.setVisibleLines(params.startLine.value_or(text_.getScroll()),
                          params.linesToShow.value_or(text_.getProperty(&TextProps::linesToShow)));
    Scrollbar_->followScroll();
    text_.package().progress("--> GlyphFX.addScrollbar(): SCROLLBAR ADDED.");
}

void TextEffects::removeScrollbar() {
    if (!Scrollbar_)
        return;
    dropScrollbar();
    // Refits the background, which may have been widened to take in the scrollbar.
    text_.redraw();
}

// Asks for no redraw, so it also serves while a scrollbar is being replaced or the text deleted.
// `Scrollbar_` is not reset here: the tests on it count on the handle being empty once its object
// is removed.
void TextEffects::dropScrollbar() {
    if (!Scrollbar_)
        return;
    Scrollbar_->remove();
    text_.package().progress("--> GlyphFX.removeScrollbar(): SCROLLBAR REMOVED.");
}

void TextEffects::setScrollbarVisible(bool isVisible) {
    if (Scrollbar_)
        Scrollbar_->isVisible = isVisible;
}

void TextEffects::addBackground(std::unique_ptr<Node> picture, const BackgroundParams& params) {
    removeBackground();
    // With the pivot in the top left corner, fitBackground can place the picture by that corner
    // and stretch it from there.
    picture->pivot = picture->bounds().topLeft();
    picture->alpha = params.alpha;
    background_ = text_.backgroundGroup().insert(std::move(picture));
    backgroundParams_ = params;
    text_.redraw();
    text_.package().progress("--> FXGlyph:addBackground(): BACKGROUND ADDED.");
}

void TextEffects::afterRedraw() {
    // Measured before the glyphs are deformed, so the scrollbar and the background follow the
    // plain block.
    const Rect glyphs = block();
    if (Scrollbar_)
        Scrollbar_->layOut(glyphs);
    if (background_)
        fitBackground(glyphs);
    if (DeformEffect_)
        deformGlyphs(text_, *DeformEffect_);
}

void TextEffects::afterScroll() {
    if (Scrollbar_)
        Scrollbar_->followScroll();
}

void TextEffects::beforeDelete() {
    stopMarquee();
    dropScrollbar();
}

/// The box that the background and the scrollbar go by: that of the glyphs, unless the text fixes its size.
Rect TextEffects::block() const {
    const TextProps props = text_.getProperties();
    const Rect drawn = text_.glyphGroup().bounds();
    return Rect::at(drawn.topLeft(), {props.fixedWidth > 0 ? props.fixedWidth : text_.layout().maxLineWidth,
                                      props.fixedHeight > 0 ? props.fixedHeight : drawn.height()});
}

void TextEffects::fitBackground(const Rect& glyphs) {
    const BackgroundParams& params = backgroundParams_;
    // At a fixed width the scrollbar is not counted. Otherwise its width and offset replace the
    // right margin: glyphs 200 wide, marginX 10 and a scrollbar 30 wide at offset 20 give 10 + 200
    // + 50 = 260.
    const bool takesInScrollbar = Scrollbar_ && text_.getProperty(&TextProps::fixedWidth) <= 0;
    const double rightMargin =
        takesInScrollbar ? Scrollbar_->width() + Scrollbar_->xOffset() : params.marginX;
    background_->setPosition(glyphs.topLeft() +
                             Point{params.offX - params.marginX, params.offY - params.marginY});
    background_->scaleTo(
        {params.marginX + glyphs.width() + rightMargin, glyphs.height() + 2 * params.marginY});
}

} // namespace zindle
