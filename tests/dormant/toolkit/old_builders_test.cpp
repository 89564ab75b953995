/*
 * Builds screens from layout tables with two old builders and checks positions, stacking and
 * touches. The free function loadObject fills a given group from an ItemLayout and a list of ready
 * buttons and returns the lists it made; clsLoader_old is itself a group, which reads LayoutData
 * by root name and keeps its own lists. In both tables an item gives a centre and a size, so
 * expected corners lie half a size away.
 */
#include "dormant/toolkit/load_object.hpp"
#include "dormant/toolkit/old_loader.hpp"
#include "support/test_ui.hpp"

#include <gtest/gtest.h>

namespace zindle {
namespace {

constexpr ItemLayout items{
    .bg = {{"bg", 320, 480, 640, 960}},
    .img = {{"cake", 100, 200, 50, 60}, {"missing", 0, 0, 1, 1}, {"pie", 0, 0, 10, 10}},
    .object = {{"clsCounter", 100, 100, 40, 20}, {"clsSliderMusic", 300, 300, 200, 40}},
    .button = {{"button_close", 500, 50, 80, 40}},
};

TEST(ItemBuilder, KeepsPixelsOnAnyScreenAndStacksPicturesAgainstTheirOrder) {
    TestUi test(screenOf(768, 1024));
    int closings = 0;
    ButtonList buttons;
    buttons.push_back(namedButton(test.ui, "button_resume", {}));
    buttons.push_back(namedButton(test.ui, "button_close", [&] { ++closings; }));
    auto& group = test.add<Group>();
    ItemLists lists = loadObject(test.ui, items, group, std::move(buttons));

    const auto& layers = group.children();
    // The picture "missing" and the button "button_resume", which has no place in the layout, add
    // nothing and do not stop the build.
    ASSERT_EQ(layers.size(), 5U); // backgrounds, pictures, two objects, one button
    EXPECT_EQ(lists.imgList.size(), 2U);
    // The last child is drawn on top, so the first picture listed ends up in front.
    EXPECT_EQ(layers[1]->asGroup()->children().back().get(), lists.imgList["cake"].get());
    EXPECT_NEAR(lists.imgList["cake"]->screenBounds().bottom, 230, 1e-9);
    // Objects are placed by their top left corner: 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90. The
    // larger screen neither scales nor centres them.
    EXPECT_EQ(layers[2]->position(), (Point{80, 90}));
    EXPECT_EQ(layers[3]->position(), (Point{200, 280}));
    EXPECT_NEAR(layers[3]->scaledSize().width, 200, 1e-9);

    // A touch that nothing below takes would climb to the group and land here.
    group.onTouch = [](const Touch&) {
        ADD_FAILURE() << "the background let a touch through";
        return true;
    };
    // The button spans y 30 to 70, so 75 just misses it and falls on the background, while 65
    // hits.
    test.tap(Point{535, 75});
    EXPECT_EQ(closings, 0);
    test.tap(Point{535, 65});
    EXPECT_EQ(closings, 1);
}

constexpr LayoutData data{.root = "old",
                          .param = {{"refSize", 0, 0, 102, 102}},
                          .variants = {{ScreenType::normal,
                                        ScreenFormat::f150,
                                        {{"button_close", 300, 300, 100, 100},
                                         {"image_cake", 384, 192, 96, 96},
                                         {"image_pie:mask=cake", 0, 0, 10, 10},
                                         {"mask_cake", 0, 0, 10, 10},
                                         {"object_clsSliderMusic:1", 384, 600, 384, 60}}}}};

TEST(OldLoader, KnowsNoSizeMarkerMaskOrParameterAndLeavesItsGroupStanding) {
    TestUi test;
    auto& group = test.add<clsLoader_old>(test.ui);
    // Entered before loading, because loadObject looks up the button's parameters while it builds.
    group.buttonParamList["close"] = {};
    EXPECT_FALSE(group.loadObject("other", data));
    ASSERT_TRUE(group.loadObject("old", data));

    // Layout units shrink by 5/6 on this screen: 384 becomes 320, and 600 becomes 500 below.
    EXPECT_NEAR(group.image("cake")->x, 320, 1e-9);
    EXPECT_NEAR(group.object("clsSliderMusic:1")->y, 500, 1e-9);
    EXPECT_TRUE(group.image("cake")->picture() == test.platform.pictures.load("img_final/cake.png"));
    EXPECT_TRUE(group.maskList.empty());
    // The part after the colon is not split off as a mask but stays in the file name.
    EXPECT_TRUE(test.hasPrinted("loading object old, loading image from: img_final/pie:mask=cake.png"));

    TestUi wide(screenOf(1536, 1024));
    auto& landscape = wide.add<clsLoader_old>(wide.ui);
    EXPECT_EQ(landscape.mapScale, 2);

    group.clean();
    EXPECT_FALSE(group.image("cake"));
    // clean empties the image list but leaves the button entry, now without its picture.
    ASSERT_TRUE(group.button("close"));
    EXPECT_FALSE(group.button("close")->defaultImage);
}

} // namespace
} // namespace zindle
