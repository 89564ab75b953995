/*
 * Scrolls by shifting the glyph group a little at each tick and, once the left character has run
 * out, setting the text to start one character later.
 */
#include "dormant/text/marquee.hpp"

#include "platform/platform.hpp"
#include "toolkit/text/glyph_text.hpp"

namespace zindle {

Marquee::Marquee(GlyphTextObject& text, std::size_t visibleChars, double marqueeSpeed)
    : text_(text), marqueeSpeed_(marqueeSpeed), marqueeText_(text.getText()) {
    // The window is a single line, so line marks have no place in it.
    std::erase(marqueeText_, lineMark);
    characters_ = decodeUtf8(marqueeText_);
    visibleChars_ = std::min(visibleChars, characters_.size());
    showWindow();
    MarqueeTimer_ = text.package().platform().timers.every(text, 1ms, [this] { tick(); });
}

void Marquee::stop() {
    MarqueeTimer_.cancel();
    text_.glyphGroup().setPosition({});
}

void Marquee::tick() {
    double& offset = text_.glyphGroup().x;
    offset -= marqueeSpeed_;
    // An empty text stops here, before the modulo by its size.
    if (offset >= -advance_ || visibleChars_ == 0)
        return;
    // Adds the width back and keeps the rest: at speed 2 and advance 15 the shift goes from -16 to
    // -1.
    offset += advance_;
    first_ = (first_ + 1) % characters_.size();
    showWindow();
}

void Marquee::showWindow() {
    TextProps props = text_.getProperties();
    props.originX = OriginX::left;
    props.startLine = 1;
    props.linesToShow = 1;
    props.wrapWidth = 0;
    props.text.clear();
    for (std::size_t i = 0; i < visibleChars_; ++i)
        props.text += characters_[(first_ + i) % characters_.size()].bytes;
    text_.setProperties(props);

    const CharsetRecord* charset = text_.package().findCharset(props.fontName);
    const CharEntry* entry = charset && visibleChars_ > 0 ? charset->find(characters_[first_].code) : nullptr;
    advance_ = entry ? entry->width + props.charSpacing.value_or(0) : 0;
}

} // namespace zindle
