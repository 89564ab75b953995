/*
 * Loads small layouts from item lists and JSON files and checks which items become nodes, where
 * they land and what is printed on failure. The Layout fixture is both test and TestUi, and its
 * load() wraps the items as a single large f133 variant for the shared group. Item positions and
 * sizes are in layout units with x and y at the item's centre, while expected boxes are in screen
 * pixels.
 */
#include "layouts/z__clsLoading.hpp"
#include "support/test_ui.hpp"
#include "toolkit/widgets/counter.hpp"

#include <gtest/gtest.h>

namespace zindle {
namespace {

using enum ScreenType;
using enum ScreenFormat;

// The fatal assertion leaves only this helper, so after a missing object the calling test still
// goes on.
void expectBox(const Node* object, const Rect& box) {
    ASSERT_TRUE(object);
    const Rect found = object->screenBounds();
    for (const auto edge : {&Rect::left, &Rect::top, &Rect::right, &Rect::bottom})
        EXPECT_NEAR(found.*edge, box.*edge, 1e-6);
}

/// A "large" "f133" screen with two pixels to the layout unit.
class Layout : public testing::Test, public TestUi {
protected:
    Layout() : TestUi(screenOf(1536, 2048)) {}

    bool load(LayoutItems items, const LoadOptions& options = {}, LayoutItems markers = {}) {
        return group.loadObject(LayoutData{.param = markers, .variants = {{large, f133, items}}}, options);
    }

    // Takes ui from the TestUi base, which is constructed before this member.
    LayoutGroup& group = add<LayoutGroup>(ui);
};

TEST(ItemName, SplitsKindKeyBaseAndParameters) {
    // A value ends at a second equals sign, so mask gives m. The later bare gone cancels gone=1,
    // and the blank before 1 is kept.
    const ItemName name("image_a_b:mask=m=x,,gone=1,gone,t= 1");
    EXPECT_EQ(name.kind, ItemKind::image);
    EXPECT_EQ(name.base, "a_b");
    EXPECT_EQ(ItemName::parameter(name.key, "mask"), "m");
    EXPECT_EQ(ItemName::parameter(name.key, "t"), " 1");
    EXPECT_EQ(ItemName::parameter(name.key, "gone"), std::nullopt);
    EXPECT_EQ(ItemName("refScreen").key, "");
}

TEST(Variant, FallsBackToLongerThenShorterFormatsThenToTheOtherType) {
    static constexpr LayoutData layout{
        .variants = {{normal, f133, {}}, {normal, f160, {}}, {large, f150, {}}, {large, f180, {}}}};
    // 768 by 1024 is large with a ratio of 1.33, which large lacks, so the next longer f150 is
    // taken. 1080 by 2160 is longer than the listed formats and drops back to f180.
    const std::pair<Size, ScreenFormat> cases[] = {{{640, 960}, f160},  {{480, 800}, f160},
                                                   {{600, 800}, f133},  {{768, 1024}, f150},
                                                   {{800, 1280}, f180}, {{1080, 2160}, f180}};
    for (const auto& [screen, format] : cases)
        EXPECT_EQ(chooseVariant(TestUi(screenOf(screen.width, screen.height)).ui, layout)->format, format);

    TestUi tablet(screenOf(768, 1024));
    LayoutView view = layout;
    // An empty large list hands over to the normal type, but a type that is absent altogether
    // gives no variant and an error.
    view.variants[large].clear();
    EXPECT_EQ(chooseVariant(tablet.ui, view)->format, f160);
    view.variants.erase(large);
    EXPECT_FALSE(chooseVariant(tablet.ui, view));
    EXPECT_TRUE(tablet.hasPrinted("... ERROR OBJECT_MAP: map, type: large not found"));
}

TEST_F(Layout, BuildsFromTheBackOnlyWhatItHasPicturesAndParametersFor) {
    // Has to come before load(), because buttons and texts without an entry here are skipped while
    // the layout is built.
    group.buttonParamList["close"] = {};
    group.glyphTextParamList["title"] = {.fontName = "zkk4", .text = "Text"};
    group.imageParamList["item"] = {config.getImgName("img_final/coin_icon")};
    group.imageParamList["popupBg"] = {config.getImgName("img_final/nothing")};
    ASSERT_TRUE(load({{"button_close", 316, 1202.5, 100, 101},
                      {"button_hint", 0, 0, 9, 9},
                      {"glyphText_title", 599, 208, 80, 40},
                      {"glyphText_other", 0, 0, 9, 9},
                      {"image_item", 225, 118, 20, 20},
                      {"image_item", 500, 500, 20, 20},
                      {"image_nothing", 0, 0, 9, 9},
                      {"object_nothing", 0, 0, 9, 9},
                      {"image_popupBg", 0, 0, 9, 9}},
                     {}, {refPoint}));

    // The five are close, title, both item images and popupBg. Later entries are built first, so
    // the first entry ends up in front, and the name item finds the first of its two images.
    EXPECT_EQ(group.children().size(), 5);
    EXPECT_EQ(group.children().back().get(), group.button("close"));
    // The reference point takes (430, 216) pixels off: 316 * 2 - 430 = 202 and 1202.5 * 2 - 216 =
    // 2189.
    expectBox(group.button("close"), Rect::around({202, 2189}, {200, 202}));
    expectBox(group.image("item"), {0, 0, 40, 40});
    // The picture given in the parameters is not used; the image falls back to the one of its own
    // name.
    ASSERT_TRUE(group.image("popupBg"));
    EXPECT_TRUE(group.image("popupBg")->picture() ==
                platform.pictures.load(*config.getImgName("img_final/popupBg")));
    EXPECT_EQ(group.text("title")->position(), (Point{768, 200}));
    EXPECT_NEAR(group.text("title")->scaledSize().width, 160, 1e-6);

    group.setText("title", std::string(200, 'W'));
    EXPECT_LT(group.text("title")->scaledSize().width, 1536);
    group.hide({"nothing", "close"});
    EXPECT_FALSE(group.button("close")->isVisible);
}

TEST_F(Layout, MasksOnlyTheImagesThatAskForIt) {
    load({{"image_popupBg", 0, 0, 9, 9},
          {"image_blitzPrgBarNormal:mask=blitzPrgMaskNormal", 0, 0, 9, 9},
          {"mask_blitzPrgMaskNormal"}});
    // An image is looked up by its whole key, parameters included.
    EXPECT_TRUE(group.image("blitzPrgBarNormal:mask=blitzPrgMaskNormal")->mask.picture);
    EXPECT_FALSE(group.image("popupBg")->mask.picture);
}

TEST_F(Layout, PlacesChildObjectsByTheirHooks) {
    ObjectParams told;
    const auto makeBar = [&](const ObjectParams& params) {
        told = params;
        auto bar = std::make_unique<LayoutGroup>(ui);
        bar->loadObject(LayoutData{
            .variants = {{large, f133, {{"refScreen", 0, 0, 102, 52}, {"image_pie", 5, 5, 10, 10}}}}});
        return bar;
    };
    load({{"object_bar:1", 100, 100, 100, 50},
          {"object_clsCounter", 100, 100, 40, 20},
          {"object_clsSliderMusic", 300, 200, 220, 38}},
         {.paramObject = {{"bar", makeBar}}}, {{"refSize", 0, 0, 386, 500}});

    EXPECT_EQ(group.mapScale, 2);
    // Here a unit is 4 pixels. The centre (400, 400) less half of 400 by 200 gives the top left
    // corner (200, 300), while the width is passed on unscaled.
    EXPECT_EQ(std::tuple(told.mapScale, told.x, told.y, told.width, told.name),
              std::tuple(4, 200, 300, 100, "bar:1"));
    // The hook is found by the base name bar, the object by its full key bar:1.
    const auto* bar = group.object<LayoutGroup>("bar:1");
    EXPECT_EQ(bar->parentGroup.get(), &group);
    expectBox(bar->image("pie"), {200, 300, 280, 380});
    EXPECT_EQ(group.object<clsCounter>("clsCounter")->position(), (Point{320, 360}));
    EXPECT_EQ(group.object("clsCounter")->xScale, 1);
    expectBox(group.object("clsSliderMusic"), Rect::around({1200, 800}, {880, 152}));
}

TEST_F(Layout, ReadsTheJsonFormAndReportsWhatIsWrongWithIt) {
    const std::pair<const char*, const char*> faulty[] = {
        {"[1", "... ERROR LOAD OBJECT_MAP: a"},
        {R"({"data": {"b": {}}})", " ERROR .PSD map file, later a not found"},
        {R"({"data": {"a": {"normal": {}}, "map": {"large": {"f133": []}}}})",
         "... ERROR OBJECT_MAP: a, type: large not found"}};
    EXPECT_FALSE(group.loadObject("a"));
    EXPECT_TRUE(hasPrinted("ERROR: File z__a.json not found."));
    // In the third case the entry a is preferred to map, so the large type in map does not help.
    for (const auto& [file, message] : faulty) {
        group.file_put_contents("z__a.json", file);
        EXPECT_FALSE(group.loadObject("a"));
        EXPECT_EQ(consoleLines.back(), message);
    }

    // With no entry a, map is used. The numeric param, the 3 and the nameless item are passed
    // over, and f180 serves an f133 screen.
    group.file_put_contents("z__a.json", R"({"data": {"param": 7, "map": {"large": {"f180": [3, {"x": 1},
        {"name": "image_pie", "x": 10, "y": 20, "width": 20, "height": 40}]}}}})");
    EXPECT_TRUE(group.loadObject("a"));
    expectBox(group.image("pie"), {0, 0, 40, 80});
}

TEST(LoadingLayout, CentresAndCoversAScreenLongerThanItsFormat) {
    TestUi game(screenOf(768, 1536));
    auto& group = game.add<LayoutGroup>(game.ui);
    group.isCentred = true;
    ASSERT_TRUE(group.loadObject(z__clsLoading));
    group.centreVariant();
    // The format covers 768 * 1.8 = 1382.4 of the 1536 pixels, so half the rest, 76.8, moves the
    // button down.
    EXPECT_NEAR(group.image("button_blue_long")->y, 780 - 108 + (1536 - 768 * 1.8) / 2, 1e-6);

    group.coverScreen("popupBg");
    // The height grows from 1466 to 1536 and the width in proportion; the centre moves to
    // mid-screen vertically but keeps its x.
    expectBox(group.image("popupBg"), Rect::around({648.5 - 215, 768}, {999.0 * 1536 / 1466, 1536}));
}

} // namespace
} // namespace zindle
