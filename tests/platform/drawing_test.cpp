/*
 * Draws small scenes into an offscreen bitmap and checks single pixels, then tests reading and
 * writing picture files. The Drawing fixture holds a stage of 100 by 100 and a renderer of that
 * size; at draws the stage anew for each pixel asked for, so a change to a node shows in the next
 * check. Pictures are mostly made in memory by bitmapOf, pictureOf and halves. PictureFiles works
 * on one file in a temporary folder, which both write and pngOf overwrite.
 */
#include "platform/host/offscreen.hpp"
#include "support/test_platform.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace zindle {
namespace {

using Pixel = std::array<int, 4>;

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Size screen{100, 100};

// Allows a difference of 3 in each channel, for the rounding of blended colours.
MATCHER_P(LooksLike, wanted, "") {
    return std::ranges::equal(arg, wanted, [](int a, int b) { return std::abs(a - b) <= 3; });
}

// Fills the bitmap row by row: in a width of 4, pixel 5 is x = 1, y = 1.
Bitmap bitmapOf(int width, int height, const std::function<Pixel(int x, int y)>& pixel) {
    Bitmap bitmap{width, height};
    for (int i = 0; i < width * height; ++i)
        std::ranges::copy(pixel(i % width, i / width), std::back_inserter(bitmap.bytes));
    return bitmap;
}

// The lambda keeps its own copy of the bitmap, so the picture can be decoded after the caller's
// bitmap is gone.
PictureRef pictureOf(const Bitmap& bitmap) {
    const Size size{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    return std::make_shared<const Picture>(Picture{size, [bitmap] { return bitmap; }});
}

// At the usual side of 40, a centred picture covers 30 to 70 on the screen and changes colour at x
// = 50.
PictureRef halves(Pixel left, Pixel right, int side = 40) {
    return pictureOf(bitmapOf(side, side, [=](int x, int) { return x < side / 2 ? left : right; }));
}

// The point must lie within the bitmap. The factors are widened first, so that the offset is not
// computed as an int.
Pixel pixelOf(const Bitmap& bitmap, int x, int y) {
    Pixel pixel{};
    std::copy_n(bitmap.bytes.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.pitch() +
                    static_cast<std::ptrdiff_t>(x) * 4,
                4, pixel.begin());
    return pixel;
}

class Drawing : public testing::Test {
protected:
    Pixel at(int x, int y) { return pixelOf(offscreen.draw(stage), x, y); }

    // Adds the node to the root and puts its position at (50, 50). The root owns it; the reference
    // is for changing it later.
    template <class T, class... Args>
    T& centred(Args&&... args) {
        T& node = root.add<T>(std::forward<Args>(args)...);
        node.setPosition(screen.centre());
        return node;
    }

    Stage stage{screen};
    Group& root = stage.root();
    Offscreen offscreen{screen};
};

TEST_F(Drawing, GroupsPassOnPlaceScaleRotationAlphaAndVisibility) {
    auto& outer = centred<Group>();
    outer.rotation = 90;
    outer.alpha = 0.5;
    auto& inner = outer.add<Group>();
    inner.x = 10;
    inner.setScale(2);
    inner.alpha = 0.5;
    // Doubled and moved by 10, the rectangle spans 10 to 30 by 0 to 10 in the outer group. The
    // quarter turn about (50, 50) brings it to x 40 to 50 and y 60 to 80.
    inner.add<Rectangle>(Rect{0, 0, 10, 5}, Rgba{});

    // Alpha 0.5 within alpha 0.5 leaves a quarter of white, 255 / 4 = 64.
    const Pixel quarter{64, 64, 64, 255};
    EXPECT_THAT(at(40, 60), LooksLike(quarter));
    EXPECT_THAT(at(49, 79), LooksLike(quarter));
    // These pixels lie one step outside the left, top, right and bottom edges.
    for (const auto& [x, y] : {std::pair{39, 60}, {40, 59}, {50, 79}, {49, 80}})
        EXPECT_EQ(at(x, y), black);
    outer.isVisible = false;
    EXPECT_EQ(at(45, 70), black);
}

TEST_F(Drawing, StackingHoldsAcrossPicturesAndPlainColours) {
    // The same picture lies below and above the disc, so drawing both uses of it together would
    // break the stacking.
    const PictureRef shared = halves(red, red);
    auto& first = centred<Image>(shared);
    auto& disc = centred<Circle>(10, Rgba{0, 255, 0});
    centred<Image>(shared).x = 72;
    EXPECT_EQ(at(45, 50), green);
    EXPECT_EQ(at(55, 50), red);
    disc.toFront();
    EXPECT_EQ(at(55, 50), green);
    first.toFront();
    EXPECT_EQ(at(45, 50), red);
    first.toBack();
    EXPECT_EQ(at(45, 50), green);
}

TEST_F(Drawing, TintAlphaAndBlendCombine) {
    root.add<Rectangle>(stage.area(), Rgba{100, 100, 100});
    auto& image = centred<Image>(halves(white, {255, 255, 255, 128}));
    image.tint = {200, 0, 100};
    EXPECT_THAT(at(40, 50), LooksLike(Pixel{200, 0, 100, 255}));
    // Half of the tint over the grey: (200 + 100) / 2 = 150, (0 + 100) / 2 = 50 and (100 + 100) /
    // 2 = 100.
    EXPECT_THAT(at(60, 50), LooksLike(Pixel{150, 50, 100, 255}));
    image.blend = Blend::add;
    // Adding gives 100 + 200 = 300, which stops at 255.
    EXPECT_THAT(at(40, 50), LooksLike(Pixel{255, 100, 200, 255}));
    image.alpha = 0.5;
    // Two halves leave a quarter of the tint to add: 100 + 50, 100 + 0 and 100 + 25.
    EXPECT_THAT(at(60, 50), LooksLike(Pixel{150, 100, 125, 255}));
}

TEST_F(Drawing, ASpriteShowsItsFrameAlone) {
    const SpriteSheet sheet{halves(red, blue), {{0, 0, 20, 40}, {20, 0, 40, 40}}};
    centred<Sprite>(sheet, 2);
    // Frames count from 1 and the sheet has two. This sprite lies on top, so a fallback to the red
    // first frame would show.
    centred<Sprite>(sheet, 3);
    EXPECT_EQ(at(40, 50), blue);
    EXPECT_EQ(at(59, 50), blue);
    EXPECT_EQ(at(39, 50), black);
}

TEST_F(Drawing, AMaskShowsWhereItIsWhiteAndMovesWithItsImage) {
    root.add<Rectangle>(stage.area(), Rgba{0, 0, 255});
    auto& image = centred<Image>(halves(red, green), Size{120, 60});
    // The mask keeps its own size of 40, so its white half covers only 30 to 50 of an image that
    // reaches past both sides of the screen.
    image.mask.picture = halves(white, black);
    EXPECT_EQ(at(40, 50), red);
    EXPECT_EQ(at(60, 50), blue);
    EXPECT_EQ(at(20, 50), blue) << "beyond the mask";

    // Turned by 180 degrees and moved by 10, the white half now covers x 60 to 80. Stretched to a
    // height of 120, it reaches beyond the image, which starts at y = 20.
    image.mask = {.picture = image.mask.picture, .x = 10, .yScale = 3, .rotation = 180};
    EXPECT_EQ(at(55, 50), blue);
    EXPECT_EQ(at(70, 25), green);
    EXPECT_EQ(at(70, 10), blue) << "beyond the image";

    image.rotation = 90;
    image.alpha = 0.5;
    // The mask turned with the image, so its white half now lies at y 60 to 80. Green at half
    // strength over blue gives 128 and 127.
    EXPECT_THAT(at(50, 70), LooksLike(Pixel{0, 128, 127, 255}));
    EXPECT_EQ(at(70, 50), blue);
}

TEST_F(Drawing, TransparentPixelsLeaveNoDarkFringeAtAnyScale) {
    root.add<Rectangle>(stage.area(), Rgba{});
    // The transparent half is black. If its colour leaked into the edge when pixels are mixed, the
    // white background would show a dark line there.
    auto& image = centred<Image>(halves(white, {0, 0, 0, 0}, 42));
    for (const double scale : {7.0, 0.9, 0.3}) {
        image.setScale(scale);
        EXPECT_GE(std::ranges::min(offscreen.draw(stage).bytes), 253) << scale;
    }
}

TEST_F(Drawing, FineDetailIsAveragedWhenShrunk) {
    const auto stripes = bitmapOf(256, 256, [](int x, int) { return x % 4 == 0 ? white : black; });
    centred<Image>(pictureOf(stripes), Size{64, 64});
    // One column in four is white, and four columns shrink into one pixel: 255 / 4 = 64. Picking
    // single columns would give black or white.
    EXPECT_THAT(at(50, 50), LooksLike(Pixel{64, 64, 64, 255}));
}

TEST_F(Drawing, OnlyWhatCanBeSeenIsDecoded) {
    int decodings = 0;
    const auto counted = std::make_shared<const Picture>(Picture{{40, 40}, [&] {
                                                                     ++decodings;
                                                                     return halves(red, red)->decode();
                                                                 }});
    centred<Image>(counted);
    auto& cover = centred<Image>(halves(green, green), screen);
    // Lies off the screen, from 180 to 220, while the first use of the picture is hidden by the
    // opaque cover.
    centred<Image>(counted).x = 200;
    EXPECT_EQ(at(50, 50), green);
    EXPECT_EQ(decodings, 0);

    // Once turned, the cover no longer reaches the corners, so it must not count as hiding what
    // lies there.
    cover.rotation = 45;
    root.add<Rectangle>(Rect{0, 0, 4, 4}, Rgba{0, 0, 255}).toBack();
    EXPECT_EQ(at(1, 1), blue);
    cover.remove();
    // The right half is transparent, so the red picture beneath shows at x = 60 and has to be
    // decoded, once for both of its uses.
    centred<Image>(halves(green, {}), screen);
    EXPECT_EQ(at(60, 50), red);
    EXPECT_EQ(decodings, 1);
}

TEST_F(Drawing, PicturesMayBeSharedByRenderersAndOutliveThem) {
    centred<Image>(halves(red, blue));
    EXPECT_EQ(at(40, 50), red);
    {
        Offscreen second({100, 200});
        EXPECT_EQ(pixelOf(second.draw(stage), 60, 50), blue);
        // The renderers take turns, so that one that relied on state left by its last drawing
        // would fail.
        EXPECT_EQ(at(40, 50), red);
        EXPECT_EQ(pixelOf(second.draw(stage), 60, 50), blue);
    }
    EXPECT_EQ(at(60, 50), blue);
}

TEST_F(Drawing, BrokenPicturesAndNumbersDrawNothing) {
    // Promises 400 by 400 pixels but decodes to an empty bitmap.
    const auto broken = std::make_shared<const Picture>(Picture{{400, 400}, [] { return Bitmap{}; }});
    root.add<Rectangle>(stage.area(), Rgba{255, 0, 0});
    centred<Image>(broken, screen);
    // An image whose mask cannot be decoded is left out altogether, not drawn unmasked.
    centred<Image>(halves(white, white)).mask.picture = broken;
    centred<Image>(halves(white, white)).x = std::nan("");
    centred<Image>(halves(white, white)).xScale = 0;
    EXPECT_EQ(at(50, 50), red);
}

TEST_F(Drawing, SystemTextIsCentredColouredAndAsLargeAsMeasured) {
    Fonts fonts;
    auto& text = centred<SystemText>(fonts, "", Font{40, true}, Rgba{0, 255, 0});
    EXPECT_EQ(at(50, 50), black);
    text.setText("█");
    EXPECT_EQ(at(50, 50), green);
    EXPECT_EQ(text.bounds(), Rect::around({}, fonts.measure("█", text.font())));
    // Two pixels past the measured right edge nothing of the block may show.
    EXPECT_EQ(at(static_cast<int>(52 + text.width() / 2), 50), black);

    EXPECT_NEAR(fonts.measure("аео", {40}).width, fonts.measure("aeo", {40}).width, 1) << "Cyrillic twins";
    // Twice the font size gives twice the width, within 2 for rounding.
    EXPECT_NEAR(fonts.measure("Shop", {40}).width, 2 * fonts.measure("Shop", {20}).width, 2);
    // A font name that ends in Bold selects the heavier face, which is wider.
    EXPECT_GT(fonts.measure("Shop", Font::named("Any-Bold", 20)).width,
              fonts.measure("Shop", Font::named("Any", 20)).width);
}

class PictureFiles : public testing::Test {
protected:
    void write(std::string_view bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

    // Goes through the shared file and leaves the PNG there, so a test writes its own bytes after
    // calling this.
    [[nodiscard]] std::string pngOf(const Bitmap& bitmap) const {
        EXPECT_TRUE(writePng(bitmap, file));
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder folder;
    std::filesystem::path file = folder.path() / "picture.png";
    // The values fit a byte: 29 * 8 = 232 and 19 * 12 = 228 are the highest, and the product is
    // reduced. Alpha falls with x, so colours under partial alpha are compared too.
    Bitmap sample = bitmapOf(30, 20, [](int x, int y) { return Pixel{x * 8, y * 12, x * y % 256, 255 - x}; });
};

/// A grey picture of 8 by 6 pixels: one block without detail, and code tables of one entry.
std::string smallestJpeg() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in these literals; without it the string would end at the
    // first one.
    const std::string table = "\x01"s + std::string(16, '\0');
    return "\xff\xd8\xff\xdb\0\x43\0"s + std::string(64, '\x01') +
           "\xff\xc0\0\x0b\x08\0\x06\0\x08\x01\x01\x11\0"s + "\xff\xc4\0\x14\0"s + table +
           "\xff\xc4\0\x14\x10"s + table + "\xff\xda\0\x08\x01\x01\0\0\x3f\0\x3f\xff\xd9"s;
}

TEST_F(PictureFiles, AFileIsReadAfreshByItsContentsNotItsName) {
    ASSERT_TRUE(writePng(sample, file));
    const PictureRef png = Pictures::loadFile(file);
    // Replaces the PNG under the same name. The picture loaded before must still decode to its own
    // pixels below.
    write(smallestJpeg());
    const PictureRef jpeg = Pictures::loadFile(file);

    ASSERT_TRUE(png && jpeg);
    EXPECT_EQ(png->size, (Size{30, 20}));
    EXPECT_EQ(png->decode().bytes, sample.bytes);
    EXPECT_EQ(jpeg->size, (Size{8, 6}));
    EXPECT_THAT(pixelOf(jpeg->decode(), 7, 5), LooksLike(Pixel{128, 128, 128, 255}));
}

TEST_F(PictureFiles, WhatIsNotASoundPictureIsRefused) {
    EXPECT_FALSE(Pictures::loadFile(file));
    EXPECT_FALSE(Pictures::loadFile(folder.path()));
    const std::string png = pngOf(sample);
    const std::string jpeg = smallestJpeg();
    // An empty file, a text, two files cut short, and a whole PNG that is refused for its width of
    // 5000.
    for (const std::string& bytes :
         {std::string(), std::string("<html>Not found</html>"), png.substr(0, png.size() / 2),
          jpeg.substr(0, jpeg.size() - 2), pngOf(Bitmap::blank(5000, 1))}) {
        write(bytes);
        EXPECT_FALSE(Pictures::loadFile(file)) << bytes.size();
    }
}

TEST_F(PictureFiles, NoDamagedByteGivesAPictureThatCannotBeDecoded) {
    for (const std::string& whole : {pngOf(Bitmap::blank(3, 3)), smallestJpeg()}) {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            std::string damaged = whole;
            // Inverts one byte at a time. The file may be refused, but a picture that is accepted
            // must decode to the width it announced.
            damaged[i] = static_cast<char>(~damaged[i]);
            write(damaged);
            if (const PictureRef picture = Pictures::loadFile(file)) {
                EXPECT_EQ(picture->decode().width, picture->size.width) << i;
            }
        }
    }
}

TEST_F(PictureFiles, ApplicationPicturesAreSharedAndGoWhenLongUnused) {
    ASSERT_TRUE(writePng(sample, file));
    Pictures pictures(folder.path());
    EXPECT_FALSE(pictures.load("missing.png"));
    PictureRef held = pictures.load("picture.png");
    EXPECT_EQ(held->decode().bytes, sample.bytes);
    EXPECT_EQ(pictures.findUndrawn(), held);
    // Two collections in a row must not drop a picture that is still held; after the reset below,
    // the same two remove it.
    pictures.collectGarbage();
    pictures.collectGarbage();
    EXPECT_EQ(pictures.load("picture.png"), held);
    held.reset();
    EXPECT_FALSE(pictures.findUndrawn());
    pictures.collectGarbage();
    pictures.collectGarbage();
    EXPECT_EQ(pictures.liveCount(), 0);
}

TEST_F(PictureFiles, AFailedWriteIsReported) {
    EXPECT_FALSE(writePng(sample, folder.path() / "missing" / "shot.png"));
    // On Linux this device can be opened but refuses the data, so the failure shows only when the
    // bytes are written out.
    EXPECT_FALSE(writePng(sample, "/dev/full"));
}

} // namespace
} // namespace zindle
