/*
 * Lays out texts of the charset abc and checks glyph positions, line breaks, scrolling, spacing
 * and fitting against sums that can be done by hand. Positions are relative to the text's origin,
 * which is its centre unless a test says otherwise, and y grows downwards. A change of text, font,
 * flow or origin goes through a new layout, and the tests then read the glyph nodes or the bounds.
 * The last one deletes texts with their parent and looks for leftover timers and tweens.
 */
#include "text_fixture.hpp"

namespace zindle {
namespace {

using testing::ElementsAre;
using Texts = TextFixture;

std::vector<std::string> linesOf(const GlyphTextObject& text) {
    std::vector<std::string> lines;
    // Line numbers start at 1.
    for (int number = 1; number <= text.getNumLines(); ++number)
        lines.push_back(text.getLine(number));
    return lines;
}

TEST_F(Texts, GlyphsStandWhereFlowAndOriginSay) {
    GlyphTextObject& text =
        make({.text = "AB|B", .charSpacing = 4, .lineSpacing = -10, .textFlow = TextFlow::centre});
    // The first line is 40 + 4 + 30 = 74 wide, so A is centred at -37 + 20 = -17 and B at 22.
    // Lines are 50 - 10 = 40 apart.
    EXPECT_THAT(each(text, Property::x), ElementsAre(-17, 22, 0));
    EXPECT_THAT(each(text, Property::y), ElementsAre(-20, -20, 20));
    EXPECT_EQ(text.bounds(), (Rect{-37, -45, 37, 45}));
    text.setTextFlow(TextFlow::right);
    EXPECT_EQ(glyph(text, 2).x, 22);
    text.setTextFlow(TextFlow::left);
    EXPECT_EQ(glyph(text, 2).x, -22);
    text.setOrigin(OriginX::left, OriginY::bottom);
    EXPECT_EQ(text.bounds(), (Rect{0, -90, 74, 0}));
    text.setOrigin(OriginX::right, OriginY::top);
    EXPECT_EQ(text.bounds(), (Rect{-74, 0, 0, 90}));
}

TEST_F(Texts, SmallGlyphsFollowTheBaseLine) {
    // A glyph 20 high in a line of 50 has its centre at -25 + 10 = -15 when it touches the top.
    EXPECT_EQ(glyph(make({.text = "x", .charBaseLine = CharBaseLine::top}), 0).y, -15);
    EXPECT_EQ(glyph(make({.text = "x", .charBaseLine = CharBaseLine::bottom}), 0).y, 15);
}

TEST_F(Texts, BreaksAtMarksAndWrapsAtSpacesAndHyphens) {
    package.AddCharset("abc", "abc", "", "ABx-ж€", 10);
    // Leading marks are dropped, inner and trailing ones give empty lines. A space at a break
    // vanishes, a hyphen stays, and a word without either is never split. The wrap width is no
    // strict limit: "x x x" is 50 wide and stays whole at 45.
    const struct {
        const char* text;
        double wrapWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 0, {""}},
        {"||", 0, {""}},
        {"||AB", 0, {"AB"}},
        {"A||B|", 0, {"A", "", "B", ""}},
        {"xxx xxx xxx", 0, {"xxx xxx xxx"}},
        {"xxx xxx xxx", 45, {"xxx", "xxx", "xxx"}},
        {"жжж €€€ жжж", 45, {"жжж", "€€€", "жжж"}},
        {"x x x x x", 45, {"x x x", "x x"}},
        {"xxxx-xxxxx", 45, {"xxxx-", "xxxxx"}},
        {"xxxxxxxxxx", 45, {"xxxxxxxxxx"}},
        {"xxx x|x", 45, {"xxx x", "x"}},
        {"x x|xxxxxxx", 45, {"x x", "xxxxxxx"}},
    };
    for (const auto& [words, wrapWidth, lines] : cases) {
        const GlyphTextObject& text = make({.text = words, .wrapWidth = wrapWidth});
        EXPECT_EQ(linesOf(text), lines) << words;
        for (int number = 1; number <= text.getNumLines(); ++number)
            EXPECT_EQ(text.getLineWidth(number), package.GetLineWidth("abc", text.getLine(number))) << words;
    }
}

TEST_F(Texts, SpacesTakeRoomAndUnknownCharactersNone) {
    EXPECT_EQ(package.GetLineWidth("abc", "A B ", 4), 132);
    // The unknown character has no width, but the spacing of 4 before it is still counted.
    EXPECT_EQ(package.GetLineWidth("abc", "A?", 4), 44);
    const GlyphTextObject& text = make({.text = "A?B |x\rx", .originX = OriginX::left});
    // The carriage return becomes a glyph of no width at 10, between the letters at 5 and 15.
    EXPECT_THAT(each(text, Property::x), ElementsAre(20, 55, 5, 10, 15));
    EXPECT_TRUE(text.glyphs()[2].spaceBefore);
    EXPECT_FALSE(text.glyphs()[3].spaceBefore);
}

TEST_F(Texts, AnEmptyLineHasAPlaceButDrawsNothing) {
    const GlyphTextObject& text = make({});
    EXPECT_EQ(text.bounds(), (Rect{0, -25, 4, 25}));
    DrawList quads;
    text.draw(quads, {});
    EXPECT_TRUE(quads.empty());
    EXPECT_EQ(make({.text = "A|"}).height(), 100);
}

TEST_F(Texts, TheWindowOfLinesStaysInsideTheText) {
    GlyphTextObject& text = make({.text = "x|x|x|A|BB", .linesToShow = 2});
    // The scroll position is the first line shown, so with five lines and two in view the last is
    // 5 - 2 + 1 = 4.
    EXPECT_EQ(text.getMaxScroll(), 4);
    text.setScroll(1e30);
    EXPECT_EQ(text.getScroll(), 4);
    EXPECT_THAT(each(text, Property::width), ElementsAre(40, 30, 30));
    text.scroll(-1.5);
    EXPECT_EQ(text.getScroll(), 3);
    text.setScroll(0.2);
    EXPECT_EQ(text.getScroll(), 1);
    text.setVisibleLines(-3, 9);
    EXPECT_EQ(text.layout().totalHeight, 250);
    EXPECT_EQ(text.getLine(6), "");
}

TEST_F(Texts, OnlyADifferentTextIsDrawnAgain) {
    GlyphTextObject& text = make({.text = "xxx xxx"});
    const Handle first(glyph(text, 0));
    // The same words are not laid out again even with a new wrap width, but the width is
    // remembered and breaks the next text.
    text.setText("xxx xxx", 45);
    EXPECT_TRUE(first);
    EXPECT_EQ(text.getNumLines(), 1);
    text.setText("xxx xxxx");
    EXPECT_FALSE(first);
    EXPECT_EQ(text.getNumLines(), 2);
    text.setText(12500000);
    EXPECT_EQ(text.getText(), "12500000");
    text.setText(0.1 + 0.2);
    EXPECT_EQ(text.getText(), "0.3");
}

TEST_F(Texts, SpacingComesFromThePropertiesThenTheCharset) {
    package.AddCharset("wide", "abc", "", "AB", 25, 4);
    EXPECT_EQ(make({.fontName = "wide", .text = "AB"}).width(), 74);
    // An explicit 0 counts as a setting and overrides the charset's 4.
    EXPECT_EQ(make({.fontName = "wide", .text = "AB", .charSpacing = 0}).width(), 70);

    GlyphTextObject& text = make({.text = "AB|A", .charSpacing = -3, .lineSpacing = 5});
    text.setPosition({7, 8});
    text.changeFont("wide");
    text.setProperty(&TextProps::originY, OriginY::top);
    // The new font brings its own character spacing of 4 in place of -3, giving a width of 74
    // around x = 7. The line spacing of 5 is kept: 50 + 5 + 50 = 105.
    EXPECT_EQ(text.screenBounds(), (Rect{-30, 8, 44, 113}));
}

TEST_F(Texts, FitWidthShrinksLongTextsAndLeavesTheOwnScaleAlone) {
    GlyphTextObject& text = make({.text = "AAAA", .originX = OriginX::left, .x = 100});
    text.setScale(0.5);
    text.fitWidth(40);
    // At scale 0.5 the text is 80 wide, so a further factor of 0.5 is needed to fit 40; the height
    // shrinks with it to 12.5.
    EXPECT_EQ(text.screenBounds(), (Rect{100, -6.25, 140, 6.25}));

    text.setScale(1); // as in the middle of a pulse
    // The fit is still reckoned with the 0.5 that was set when fitWidth() was called: 320 * 0.5 *
    // 0.25 = 40. Using the momentary 1 would leave the text at 20 afterwards.
    text.setText("AAAAAAAA");
    EXPECT_EQ(text.xScale, 1);
    text.setScale(0.5);
    EXPECT_EQ(text.scaledSize().width, 40);
    text.setText("A");
    // A short text is not stretched to the fit width: 40 * 0.5 = 20.
    EXPECT_EQ(text.scaledSize().width, 20);
}

TEST_F(Texts, NothingIsLeftOfTextsThatGoWithTheirParent) {
    auto& parent = platform.stage.root().add<Group>();
    GlyphTextObject& inner = *package.CreateText(parent, {"abc", "AB"});
    inner.applyAnimation({.startNow = true});
    inner.applyInOutTransition({.startNow = true, .loop = true, .AnimateFrom = TweenParams{.alpha = 0}});
    const Handle outer(make({}));
    parent.remove();
    EXPECT_EQ(package.liveTexts().size(), 1U);
    EXPECT_TRUE(test.hasPrinted("TEXT DELETED. REMAINING TEXTS: 1"));
    // The looping transition and the wobble must end with their text, or they would go on acting
    // on deleted nodes.
    EXPECT_EQ(platform.timers.liveCount() + platform.tweens.liveCount(), 0U);
    package.DeleteTexts();
    EXPECT_FALSE(outer);
    EXPECT_TRUE(package.liveTexts().empty());
}

} // namespace
} // namespace zindle
