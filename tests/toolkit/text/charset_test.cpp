/*
 * Registers charsets from data files, pictures and vector fonts, and checks the records, the
 * console messages and the texts drawn with them. Most tests use the fixture's package, whose
 * charset abc is already registered, and clear consoleLines first where exact messages matter.
 * Changes to a charset reach the texts that use it: scaling redraws them and removal deletes them.
 * The last tests make their own platform in order to read the game's real sheets.
 */
#include "text_fixture.hpp"

#include "toolkit/text/cls_font.hpp"
#include "toolkit/text/utf8.hpp"

namespace zindle {
namespace {

using testing::ElementsAre;
using Charsets = TextFixture;

TEST(Utf8, DropsStrayBytesAndTrustsContinuations) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"aж€\U0001F600", U"aж€\U0001F600"},
        {"\x80x\xBF\xFCy\xFF", U"xy"},
        {"\xC3zx", {3 * 64 + 'z' - 128, U'x'}},
        {"\xF9\x80\x80\x80\x81", {16777217}},
        {"x\xE2\x82", U"x"},
    };
    for (const auto& [bytes, expected] : cases) {
        std::u32string codes;
        for (const Utf8Char& character : decodeUtf8(bytes))
            codes += character.code;
        EXPECT_EQ(codes, expected) << bytes;
    }
}

TEST_F(Charsets, FramesFollowTheCharactersNotTheBytesOrSpaces) {
    package.AddCharset("odd", "abc.json", "abc", "ж €жyzwq", 7);
    const CharsetRecord& charset = *package.findCharset("odd");
    // The space takes no frame, so the euro sign is 2, the second ж 3, y 4 and q would be 7, but
    // the data file has six frames.
    EXPECT_EQ(charset.find(U'€')->frame, 2);
    EXPECT_EQ(charset.find(U'ж')->frame, 3) << "the later of two";
    EXPECT_EQ(charset.find(U'y')->frame, 4);
    EXPECT_EQ(charset.find(U'q'), nullptr) << "beyond the last frame";
    EXPECT_EQ(charset.lineHeight, 50);
    EXPECT_TRUE(test.hasPrinted("ADDED CHARSET 'odd' (7 CHARS)"));
}

TEST_F(Charsets, BadFilesLeaveTheEarlierRecord) {
    package.EnableDebug(false);
    test.consoleLines.clear();
    for (const char* content : {"", "[", "[]", R"({"frames":null})", R"({"frames":[{"textureRect":1}]})"}) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before AddCharset() reads it.
        std::ofstream(resources.path() / "font/bad.json") << content;
        package.AddCharset("abc", "bad", "abc", "A", 1);
    }
    package.AddCharset("abc", "none", "abc", "A", 1);
    package.AddCharset("abc", "abc", "none", "A", 1);
    // Five bad contents, one missing data file and one missing picture give one message apiece,
    // even with debug output off.
    ASSERT_EQ(test.consoleLines.size(), 7U);
    EXPECT_EQ(test.consoleLines[5], "!!! GlyphFX.AddCharset(): Could not find data file none.json");
    EXPECT_EQ(test.consoleLines[6], "!!! GlyphFX.AddCharset(): Could not find image file none.png.");
    // The failed calls asked for a space width of 1; the 25 from the fixture shows that the record
    // was not touched.
    EXPECT_EQ(package.findCharset("abc")->spaceWidth, 25);
}

TEST_F(Charsets, UnknownNamesAreReportedEvenWithoutDebug) {
    GlyphTextObject& text = make({.text = "A"});
    package.EnableDebug(false);
    test.consoleLines.clear();
    package.ScaleCharset("no", 2);
    package.RemoveCharset("no");
    package.SetCharYOffset("no", "A", 1);
    package.SetCharYOffset("abc", "", 1);
    EXPECT_EQ(package.CreateText(platform.stage.root(), {.fontName = "no"}), nullptr);
    EXPECT_EQ(package.GetLineWidth("no", "A"), std::nullopt);
    // The text keeps its old charset, which is why the messages for the question mark below name
    // abc.
    text.changeFont("no");
    package.DeleteText(text.glyphGroup());
    // Reported twice, once when the line is measured and once when it is drawn.
    text.setText("?");
    EXPECT_THAT(test.consoleLines,
                ElementsAre("!!! GlyphFX.ScaleCharset(): CHARSET 'no' NOT FOUND.",
                            "!!! GlyphFX.RemoveCharset(): CHARSET 'no' NOT FOUND.",
                            "!!! GlyphFX.SetCharOffset(): CHARSET 'no' NOT FOUND.",
                            "!!! GlyphFX.SetCharOffset(): CHAR '' NOT INCLUDED IN CHARSET 'abc'!",
                            "!!! GlyphFX.CreateText(): CHARSET no NOT FOUND.",
                            "!!! GlyphFX.GetLineWidth(): CHARSET no NOT FOUND.",
                            "!!! GlyphFX:setCharset(): CHARSET no NOT FOUND.",
                            "!!! GlyphFX.DeleteText(): THIS IS NOT A GLYPH FX OBJECT.",
                            "!!! GlyphFX.GetLineWidth(): CHAR '?' NOT INCLUDED IN CHARSET 'abc'!",
                            "!!! GlyphFX._DrawChars(): CHAR '?' NOT INCLUDED IN CHARSET 'abc'!"));
}

TEST_F(Charsets, ScalingIsAbsoluteAndRedrawsWithScaledOffsets) {
    package.SetCharYOffset("abc", "Aж", 6);
    package.SetCharYOffset("abc", "ж", std::nullopt);
    const GlyphTextObject& text = make({.text = "ж ж"});
    // Two letters of 10 and a space of 25 make 45 across. Vertically -10 to 10 is lowered by 6, so
    // the call with nullopt has left the offset of ж in place.
    const Rect original{-22.5, -4, 22.5, 16};
    EXPECT_EQ(text.bounds(), original);
    package.ScaleCharset("abc", 3);
    package.ScaleCharset("abc", 2);
    // Twice the original and not six times, because each factor replaces the one before.
    EXPECT_EQ(text.bounds(), (Rect{-45, -8, 45, 32}));
    EXPECT_EQ(package.findCharset("abc")->find(U' ')->height, 50);
    package.ScaleCharset("abc", 1);
    EXPECT_EQ(text.bounds(), original);
}

TEST_F(Charsets, RemovalTakesOnlyItsOwnTexts) {
    package.AddCharset("other", "abc", "", "A", 1);
    const Handle first(make({})), other(make({.fontName = "other"})), last(make({}));
    package.RemoveCharset("abc");
    EXPECT_FALSE(first || last);
    EXPECT_TRUE(other);
    package.CleanUp();
    EXPECT_FALSE(other);
    EXPECT_EQ(package.findCharset("other"), nullptr);
}

TEST_F(Charsets, VectorLettersTakeColourSizeAndShadow) {
    package.AddVectorFont("Sans", "Hiж", 40);
    GlyphTextObject& text = make({.fontName = "Sans", .text = "Hж"});
    const double width = text.width();
    EXPECT_GT(width, 0);
    EXPECT_TRUE(test.hasPrinted("CHAR 'ж' NOT INCLUDED"));

    text.addDropShadow(3, 4, 51);
    text.setColor({255, 0, 0});
    DrawList quads;
    text.draw(quads, {});
    // Only H is drawn, once as shadow and once as letter. The shadow comes first so that it lies
    // beneath, and setColor() leaves its colour alone.
    ASSERT_EQ(quads.size(), 2U);
    EXPECT_EQ(quads[0].colour, (Rgba{0, 0, 0, 51}));
    EXPECT_EQ(quads[1].colour, (Rgba{255, 0, 0}));
    EXPECT_EQ(quads[0].corners[0] - quads[1].corners[0], (Point{3, 4}));

    text.addDropShadow();
    package.ScaleCharset("Sans", 2);
    EXPECT_NEAR(text.width(), 2 * width, 2);
    EXPECT_NEAR(text.getLineWidth(1), text.width(), 2);
    // Size 20 at charset scale 2 equals the original size 40 at scale 1, so the first width
    // returns.
    text.setFontSize(20);
    EXPECT_NEAR(text.width(), width, 2);
}

TEST(GameCharsets, AllFourAreRegisteredWithTheirOffsets) {
    TestPlatform test;
    GlyphText package(test.platform);
    test.consoleLines.clear();
    const clsFont fonts(package);
    // Registering the game's charsets must print nothing, neither errors nor notices.
    EXPECT_THAT(test.consoleLines, testing::IsEmpty());
    for (const char* name : {"zkk3", "zkk4", "zkk5", "zkk6"}) {
        const CharsetRecord* charset = package.findCharset(name);
        ASSERT_NE(charset, nullptr) << name;
        EXPECT_EQ(charset->Chars.size(), 222U + 2);
        EXPECT_EQ(charset->find(U'€')->frame, 222);
        EXPECT_DOUBLE_EQ(charset->find(U'у')->offY, 7 * 2.33);
        EXPECT_DOUBLE_EQ(charset->find(U'`')->offY, -12 * 2.33);
        // Two spaces of 25 with the charset's spacing of 4 between them.
        EXPECT_EQ(package.CreateText(test.platform.stage.root(), {name, "  "})->getLineWidth(1), 25 + 4 + 25);
    }
}

TEST(GameCharsets, TheSpareSheetsCanBeRegistered) {
    TestPlatform test;
    GlyphText package(test.platform);
    for (const std::string sheet : {"font_zkk", "font_zkk2", "font_zkk3", "zkk_small"}) {
        package.AddCharset(sheet, sheet, "font/" + sheet, "0123456789", 10);
        // The 9 is the tenth character, so it has a width only if the sheet supplies all ten
        // frames. A missing charset becomes 0 and fails as well.
        EXPECT_GT(package.GetLineWidth(sheet, "9").value_or(0), 0) << sheet;
    }
}

} // namespace
} // namespace zindle
