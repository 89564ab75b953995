/*
 * Applies deformations, a marquee, a scrollbar and a background to text objects through
 * TextEffects::of and checks where glyphs, button and frame end up. An effect is set once and must
 * then follow later changes of the text, so many tests call setText or change a property after
 * applying it. The marquee advances with the frames that test.wait lets pass, and the scroll
 * button answers touches sent to the platform.
 */
#include "toolkit/text/text_fixture.hpp"

#include "dormant/text/text_effects.hpp"

namespace zindle {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

class Effects : public TextFixture {
protected:
    static PictureRef picture(Size size) { return std::make_shared<Picture>(Picture{size}); }
};

TEST_F(Effects, DeformationsFollowTheirCurvesAtEveryRedraw) {
    const auto squeeze = [](SqueezeMode mode) { return DeformSqueeze{mode, 0.5, 3, true}; };
    const DeformZigzag zigzag{.toggleY = 5, .toggleScale = 0.5, .minScale = 0.75};
    // Glyphs stand 10 apart, so a wavelength parameter of 10/pi puts them on the peaks of the
    // sine: at -15 it is sin(-1.5 pi) = 1, giving 8, and at -5 it is -1, giving -8. The zigzag
    // scale goes 0.5 up to 1.5 and would go down to 0.5, but minScale stops it at 0.75. On the
    // circle autoStep turns four glyphs by 90 degrees each; radiusChange makes the third radius 9
    // + 2 = 11, and stepChange makes the steps 10, 15 and 20.
    const struct {
        Deformation deformation;
        Property property;
        std::vector<double> values; // of glyphs that stood at -15, -5, 5 and 15
    } cases[] = {
        {DeformWaveY{10 / std::numbers::pi, 8}, Property::y, {8, -8, 8, -8}},
        {DeformWaveScale{0.5, 10 / std::numbers::pi, 1, false, true}, Property::yScale, {2.5, 0.5, 2.5, 0.5}},
        {DeformMirror{.mirrorX = true}, Property::xScale, {-1, -1, -1, -1}},
        {zigzag, Property::y, {5, -5, 5, -5}},
        {zigzag, Property::yScale, {1.5, 0.75, 1.5, 0.75}},
        {squeeze(SqueezeMode::left), Property::xScale, {1.5, 2.5, 3.5, 4.5}},
        {squeeze(SqueezeMode::right), Property::xScale, {4.5, 3.5, 2.5, 1.5}},
        {squeeze(SqueezeMode::inner), Property::xScale, {4.5, 1.9, 1.9, 4.5}},
        {squeeze(SqueezeMode::outer), Property::xScale, {1.5, 3.99, 3.99, 1.5}},
        {squeeze(SqueezeMode::outer), Property::yScale, {1, 1, 1, 1}},
        {DeformCircle{.radius = 9, .autoStep = true}, Property::x, {0, 9, 0, -9}},
        {DeformCircle{.radius = 9, .angleStep = 90, .radiusChange = 1}, Property::y, {-9, 0, 11, 0}},
        {DeformCircle{.angleStep = 10, .stepChange = 5}, Property::rotation, {0, 10, 25, 45}},
    };
    for (const auto& [deformation, property, values] : cases) {
        GlyphTextObject& text = make({.text = "A"});
        TextEffects::of(text).applyDeform(deformation);
        // Deforming happened on "A", so these values appear only if the redraw applies the effect
        // again. The text is four characters but more bytes, which catches counting by bytes.
        text.setText("xжx€");
        EXPECT_THAT(each(text, property), Pointwise(DoubleNear(0.01), values)) << deformation.index();
    }
}

TEST_F(Effects, ASpaceTakesAStepOfTheCircleUnlessIgnored) {
    GlyphTextObject& text = make({.text = "x x"});
    for (const bool ignoreSpaces : {false, true}) {
        TextEffects::of(text).applyDeform(DeformCircle{.angleStep = 30, .ignoreSpaces = ignoreSpaces});
        // Index 1 is the second x. Its turn is two steps of 30 when the space counts and one when
        // it does not.
        EXPECT_EQ(glyph(text, 1).rotation, ignoreSpaces ? 30 : 60);
    }
}

TEST_F(Effects, AShakeRepeatsAndLeavesTheGamesChanceAlone) {
    // A copy of the game's generator. If the shake drew from the original, the next fractions of
    // the two would differ below.
    Random untouched = platform.random;
    GlyphTextObject& text = make({.text = "xxx"});
    const Rect rest = text.bounds();
    TextEffects::of(text).applyDeform(DeformShake{1, 20, 10, 10});
    const Rect shaken = text.bounds();
    EXPECT_NE(shaken, rest);
    text.redraw();
    // A second redraw must give the same offsets, or the text would jump whenever something else
    // causes a redraw.
    EXPECT_EQ(text.bounds(), shaken);
    EXPECT_EQ(platform.random.fraction(), untouched.fraction());
    TextEffects::of(text).removeDeform();
    EXPECT_EQ(text.bounds(), rest);
}

TEST_F(Effects, AMarqueeRunsSmoothlyByWholeCharacters) {
    GlyphTextObject& text = make({.text = "ж|B€", .charSpacing = 2});
    TextEffects::of(text).startMarquee(2, 2);
    test.wait(6 * frameTime);
    EXPECT_EQ(text.getText(), "жB");
    // Six frames at 2 pixels make 12, exactly one glyph of 10 plus the spacing of 2. Only the
    // seventh frame drops the first character, and the offset goes on from -2 instead of 0, so
    // there is no jump. The line break does not count as a character.
    EXPECT_EQ(text.glyphGroup().x, -12);
    test.wait(frameTime);
    EXPECT_EQ(text.getText(), "B€");
    EXPECT_EQ(text.glyphGroup().x, -2);
    test.wait(16 * frameTime);
    EXPECT_EQ(text.getText(), "€ж");

    text.setText("");
    EXPECT_EQ(text.glyphGroup().x, 0);
    // Emptying the text must also end the marquee's timer, not just reset the offset.
    EXPECT_EQ(platform.timers.liveCount(), 0U);
    TextEffects::of(text).startMarquee(5, 2, 30);
    test.wait(20 * frameTime);
    // Twenty frames move 40 pixels; after one turn of 30, the third argument, 10 are left.
    EXPECT_EQ(text.glyphGroup().x, -10);
}

TEST_F(Effects, TheScrollButtonDragsAndFollowsTheLines) {
    GlyphTextObject& text = make({.text = "A|A|A|A|A", .originX = OriginX::left, .originY = OriginY::top});
    TextEffects& effects = TextEffects::of(text);
    effects.addScrollbar({});
    EXPECT_TRUE(test.hasPrinted("NO SCROLLBUTTON IMAGE SPECIFIED"));
    effects.addScrollbar({.Button = picture({10, 8}), .ButtonTop = picture({10, 4}), .linesToShow = 2});
    const Handle<Group> bar(text.children().at(3)->asGroup());
    const Node& button = *bar->children().back();
    // The button is 40 high on a track of 100, the same share as 2 visible lines of 5. That leaves
    // 60 of travel for 4 scroll steps, or 15 a line.
    EXPECT_EQ(button.screenBounds(), (Rect{55, 0, 65, 40}));

    platform.touch({TouchPhase::began, {60, 10}});
    // The finger has left the button sideways, yet the drag goes on. It moved 35 down, and 35 / 15
    // gives 2 whole lines.
    platform.touch({TouchPhase::moved, {200, 45}});
    EXPECT_EQ(text.getScroll(), 2);
    platform.touch({TouchPhase::moved, {200, 900}});
    platform.touch({TouchPhase::ended, {200, 900}});
    // Dragging far past the end stops at 4, where the last of the five lines is on top.
    EXPECT_EQ(text.getScroll(), 4);
    EXPECT_EQ(button.y, 60);
    text.scroll(-1);
    EXPECT_EQ(button.y, 45);

    text.setText("A|A");
    // Two lines fit into linesToShow, so there is nothing to scroll and the bar hides.
    EXPECT_FALSE(bar->isVisible);
    text.remove();
    EXPECT_TRUE(test.hasPrinted("SCROLLBAR REMOVED"));
}

TEST_F(Effects, TheBackgroundSurroundsTheGlyphsAndTheScrollbar) {
    GlyphTextObject& text = make({.text = "A", .originX = OriginX::left, .originY = OriginY::top});
    TextEffects& effects = TextEffects::of(text);
    const Group& background = text.backgroundGroup();
    effects.addBackground(std::make_unique<Image>(picture({8, 8})), {.marginX = 5, .marginY = 3, .offX = 1});
    text.setText("AB");
    // The glyphs cover 70 by 50. The margins widen that to -5..75 and -3..53, then offX moves it 1
    // to the right.
    EXPECT_EQ(background.bounds(), (Rect{-4, -3, 76, 53}));
    effects.addScrollbar({.Button = picture({10, 8}), .Frame = picture({12, 8}), .linesToShow = 1});
    EXPECT_EQ(background.bounds().right, 1 + 70 + 20 + 12);
    text.setProperty(&TextProps::fixedWidth, 200);
    // A fixed width replaces the measured one, bar included: 200 + marginX 5 + offX 1.
    EXPECT_EQ(background.bounds().right, 206);
    effects.removeBackground();
    text.redraw();
    EXPECT_TRUE(background.children().empty());
}

} // namespace
} // namespace zindle
