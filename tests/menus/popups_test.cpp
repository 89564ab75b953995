/*
 * Checks what the popups do when touched and where their parts lie. The first tests open one popup
 * at a time and read its texts, buttons and bounds after a simulated wait. The last builds a new
 * game for each device shape and opens the menu, five cards and the shop in it; expectTidy then
 * compares the bounds in screen coordinates, so it has to run after the opening animations.
 */
#include "menus/announcements/popup_a.hpp"
#include "menus/popups/about.hpp"
#include "menus/popups/help.hpp"
#include "menus/popups/reset_game.hpp"
#include "menus/popups/sound_control.hpp"
#include "menus/shop/shop.hpp"
#include "menus_fixture.hpp"

namespace zindle {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Popups : testing::Test, TestMenus {};

TEST_F(Popups, TheHintLabelNamesWhatATapDoes) {
    userData.isHintOn = 0;
    open<clsPopupSoundControl>();
    EXPECT_THAT(texts(), Contains("Hint On"));
    press("orange1_hint");
    EXPECT_EQ(userData.isHintOn, 1);
    EXPECT_THAT(texts(), Contains("Hint Off"));
    userData.isHintOn = 0; // as the server may, behind the label's back
    // The label still reads "Hint Off", so the tap sets 0 although the value is 0 already. A plain
    // toggle would turn it to 1 against the label.
    press("orange1_hint");
    EXPECT_EQ(userData.isHintOn, 0);
    EXPECT_THAT(events(), ElementsAre("clsSoundControl_tap_hintOn", "clsSoundControl_tap_hintOff"));
}

TEST_F(Popups, WithoutHintsTheOptionsKeepTheirSliders) {
    userData.isHintAvailable = 0;
    const auto options = open<clsPopupSoundControl>();
    EXPECT_THAT(buttons(), ElementsAre("close"));

    const Rect slider = options->content().object("clsSliderMusic")->screenBounds();
    // The right edge of the slider stands for volume 1. The touch begins at the centre, on the
    // slider itself, and is then moved there.
    const Point loudest{slider.right, slider.centre().y};
    platform.touch({TouchPhase::began, slider.centre()});
    platform.touch({TouchPhase::moved, loudest});
    platform.touch({TouchPhase::ended, loudest});
    press("close");
    EXPECT_EQ(userData.musicVolume, 1);
    EXPECT_EQ(userData.soundVolume, 0.5);
}

TEST_F(Popups, TheCreditsWaitBelowTheScreenAndRiseIntoAStack) {
    const LayoutGroup& page = open<clsPopupAbout>()->content();
    const auto box = [&](const char* key) { return page.item(key)->screenBounds(); };
    EXPECT_GT(box("titleProducer").top, platform.stage.size().height);

    wait(6200ms);
    EXPECT_LT(box("imgAboutFirm2").bottom, box("titleProducer").top);
    // The free space between two items, in layout units: the distance of their centres less half
    // of each height, divided by mapScale. With centres 55 apart, heights of 40 and 20 and a scale
    // of 1, that is 55 - 20 - 10 = 25.
    const auto gap = [&](const char* upper, const char* lower) {
        const auto half = [&](const char* key) { return box(key).height() / 2; };
        return (page.item(lower)->y - page.item(upper)->y - half(upper) - half(lower)) / config.mapScale;
    };
    EXPECT_NEAR(gap("bodyProducer", "titleDirector"), 25, 1e-6);
    // With a single line the next check would not show that the gap allows for the height of
    // wrapped text.
    ASSERT_GT(page.text("bodySpecialThanks")->getNumLines(), 1);
    EXPECT_NEAR(gap("titleSpecialThanks", "bodySpecialThanks"), 5, 1e-6);
}

TEST_F(Popups, HelpAndCreditsAreThereAtOnce) {
    EXPECT_EQ(openPopup<clsHelp>(ui, core).content().xScale, 1);
    EXPECT_EQ(openPopup<clsPopupAbout>(ui, core).content().xScale, 1);
    // Measured without any wait: this popup grows from a tenth of its size, while the two above
    // start at full size.
    EXPECT_EQ(openPopup<clsPopupSoundControl>(ui, core).content().xScale, 0.1);
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.topLeft()) && outer.contains({inner.right, inner.bottom});
}

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// Every visible button and text lies within `area`, clear of all the others.
void expectTidy(const LayoutGroup& layout, const Rect& area) {
    std::vector<std::pair<std::string, Rect>> boxes;
    const auto collect = [&](const auto& list) {
        for (const auto& [key, item] : list)
            if (item->isShown())
                boxes.emplace_back(key, item->screenBounds());
    };
    collect(layout.buttonList);
    collect(layout.glyphTextList);
    // With nothing collected the loops below would pass without checking anything.
    EXPECT_FALSE(boxes.empty());
    // The inner loop stops at the outer item, so a pair is compared once and no box with itself.
    for (auto one = boxes.begin(); one != boxes.end(); ++one) {
        EXPECT_TRUE(holds(area, one->second)) << one->first;
        for (auto other = boxes.begin(); other != one; ++other)
            EXPECT_FALSE(overlap(one->second, other->second)) << one->first << " on " << other->first;
    }
}

TEST(MenuLayouts, EveryScreenIsTidyInEveryShapeAndLanguage) {
    const std::pair<Size, const char*> devices[] = {
        {{640, 960}, "ru"}, {{768, 1024}, "de"}, {{480, 800}, "ua"},  {{600, 800}, "en"},
        {{400, 800}, "de"}, {{800, 1200}, "ua"}, {{800, 1280}, "en"}, {{1080, 2160}, "ru"}};
    for (const auto& [screen, language] : devices) {
        SCOPED_TRACE(fmt::format("{}x{} {}", screen.width, screen.height, language));
        TestMenus game({.device = {.screen = screen, .uiLanguage = language}});
        const Rect whole = game.platform.stage.area();

        const clsOptionScreen& menu = game.enterMenu();
        expectTidy(menu, whole);
        // The background has to cover the whole screen; the inset of 0.1 leaves room for rounding.
        EXPECT_TRUE(holds(menu.image("option_bg")->screenBounds(),
                          {0.1, 0.1, whole.right - 0.1, whole.bottom - 0.1}));

        const auto notice = readPopupBody(*game.userData.popup["fbLogin"].body, game.ui, game.player);
        const Handle<PopupFrame> cards[] = {
            game.open<clsPopupAbout>(), game.open<clsHelp>(), game.open<clsPopupSoundControl>(),
            game.open<clsPopupResetGame>(game.social), game.open<clsPopupA>(game.social, notice)};
        const auto shop = game.open<clsShop>();
        // Lets the growing popups reach full size, since their bounds are measured next.
        game.wait(2s);
        for (const Handle<PopupFrame>& popup : cards) {
            SCOPED_TRACE(popup->name);
            const Rect card = popup->content().image("popupBg")->screenBounds();
            EXPECT_TRUE(holds(whole, card));
            expectTidy(popup->content(), card);
        }
        expectTidy(shop->content(), whole);
    }
}

} // namespace
} // namespace zindle
