/*
 * Takes the announcement popups through their life: what triggers one, what its JSON body shows,
 * which buttons close it and which event names are sent. The triggers read switches in the
 * player's profile, which the tests set directly. Bodies are either decoded and shown without a
 * trigger, or looked up by name through the one slot that Announcements keeps. Much of the
 * checking concerns odd bodies, which must still leave a popup that can be read and closed.
 */
#include "menus/announcements/announcements.hpp"
#include "menus/announcements/popup_a.hpp"
#include "menus_fixture.hpp"

namespace zindle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Announcement : testing::Test, TestMenus {
    // Takes the decoded value without a check, so the text must be valid JSON. Bad values inside
    // it are what readPopupBody has to handle.
    PopupBody read(std::string_view json) { return readPopupBody(*JsonValue::decode(json), ui, player); }
    Handle<clsPopupA> show(std::string_view json) { return open<clsPopupA>(social, read(json)); }

    Announcements announcements{ui, core, social};
    // These refer to the entries in the profile itself, so setting a switch here is what
    // Announcements sees at its next check.
    PopupEntry& update = userData.popup["updateNewVer"];
    PopupEntry& login = userData.popup["fbLogin"];
};

TEST_F(Announcement, TheUpdateNoticeWaitsForTrueAndForAResume) {
    // The number 1 is not the same as true for a switch. This notice wants true, while the login
    // offer wants 1.
    update.isShow = 1;
    EXPECT_FALSE(announcements.checkShowPopup({PopupPoint::applicationResume}));
    update.isShow = true;
    for (const auto point : {PopupPoint::applicationStart, PopupPoint::newScore, PopupPoint::sessionTimer})
        EXPECT_FALSE(announcements.checkShowPopup({point}));
    EXPECT_THAT(popups(), IsEmpty());

    EXPECT_TRUE(announcements.checkShowPopup({PopupPoint::applicationResume}));
    // Opening turns the switch off in its own kind, to false here and to 0 for the login offer, so
    // the next check does not open it again.
    EXPECT_EQ(update.isShow, PopupSwitch(false));
    EXPECT_THAT(events(), ElementsAre("popup_open_updateNewVer"));
}

TEST_F(Announcement, TheLoginOfferWaitsForOneAndForItsSecond) {
    // The second must be exactly 600: neither 599 nor 601 opens the offer. The case that opens
    // stands last, because its popup then holds the slot and would turn away those after it.
    const struct {
        PopupSwitch isShow;
        bool isFbLogin;
        int second;
        bool opens;
    } cases[] = {{true, false, 600, false},
                 {1, true, 600, false},
                 {1, false, 599, false},
                 {1, false, 601, false},
                 {1, false, 600, true}};
    for (const auto& [isShow, isFbLogin, second, opens] : cases) {
        login.isShow = isShow;
        userData.isFbLogin = isFbLogin;
        announcements.checkShowPopup({PopupPoint::sessionTimer, second});
        EXPECT_EQ(announcements.popup.has_value(), opens);
        EXPECT_EQ(login.isShow, opens ? PopupSwitch(0) : isShow);
    }
}

TEST_F(Announcement, TheSlotHoldsOneUntilHalfASecondIntoItsClosing) {
    // An entry without a body opens nothing, just like a name that the profile does not know, and
    // neither one takes the slot.
    userData.popup["bodiless"] = {};
    for (const char* name : {"unheardOf", "bodiless"}) {
        announcements.openPopup(name);
        EXPECT_FALSE(announcements.popup) << name;
    }

    announcements.openPopup("fbLogin");
    wait(1s);
    // A plain tap is used because press would wait a whole second and run past the moment under
    // test.
    tap(button("close"));
    wait(450ms);
    update.isShow = true;
    // 450 ms after the tap the slot is still held, so a trigger and a direct call are both
    // refused.
    EXPECT_FALSE(announcements.checkShowPopup({PopupPoint::applicationResume}));
    announcements.openPopup("fbLogin");
    EXPECT_THAT(popups(), IsEmpty());

    wait(70ms);
    // 520 ms after the tap the slot is free. The refused check has left the switch on, so the
    // notice comes now and is not lost.
    EXPECT_TRUE(announcements.checkShowPopup({PopupPoint::applicationResume})) << "a missed switch stays on";
}

TEST_F(Announcement, TheBodySaysWhatIsShown) {
    // An empty body gives the three buttons and five texts. Once "button" or "text" is given, what
    // it does not list is not shown. isEnable hides with the number 0 but not with false, so the
    // title "Hi" stays. A number as text is written out, 12.5 as "12.5".
    const struct {
        const char* body;
        Words buttons;
        Words texts;
    } cases[] = {
        {"{}", {"a", "b", "close"}, {"", "", "", "Button A", "Button B"}},
        {R"({"text": {"a": {"text": 12.5}, "b": {"text": "no", "isEnable": 0}}, "button": {"b": {"text": "Go"}}})",
         {"b"},
         {"12.5", "Go"}},
        {R"({"text": {"title": {"text": "Hi", "isEnable": false}}, "button": {"a": {"isEnable": 0}, "close": {}}})",
         {"close"},
         {"Hi"}},
    };
    for (const auto& expected : cases) {
        show(expected.body);
        // Earlier popups stay open beneath. The lookups see just the topmost, so the rounds do not
        // disturb each other.
        EXPECT_EQ(buttons(), expected.buttons) << expected.body;
        EXPECT_THAT(texts(), testing::UnorderedElementsAreArray(expected.texts)) << expected.body;
    }
    EXPECT_THAT(events(), Contains("popup_open_undef").Times(3));
    // Unlike isEnable, popupBg is switched off by 0 and by false alike.
    EXPECT_FALSE(read(R"({"popupBg": 0})").popupBg || read(R"({"popupBg": false})").popupBg);
}

TEST_F(Announcement, AnUnknownActionClosesFromAButNotFromTheCloseButton) {
    // Button a is still there as a way out, so close may do nothing. Where close is the one
    // button, as with "stay" in the next test, it does shut the popup.
    const auto popup = show(R"({"button": {"a": {"action": "dance"}, "close": {"action": "dance"}}})");
    press("close");
    EXPECT_TRUE(popup);
    press("a");
    EXPECT_FALSE(popup);
    EXPECT_THAT(events(), ElementsAre("popup_open_undef", "popup_tap_close"));
}

TEST_F(Announcement, NoBodyShutsThePlayerOut) {
    // These bodies would leave no button, a close button that does not close, a popup shrunk to
    // nothing for an endless time, or one grown past the stage. The close button must be within
    // the stage and must work in all of them.
    for (const char* body : {R"({"button": {}})", R"({"button": {"close": {"action": "stay"}}})",
                             R"({"scaleFinish": 0, "scaleTime": 1e18})", R"({"scaleFinish": 1.5})"}) {
        const auto popup = show(body);
        EXPECT_TRUE(platform.stage.area().contains(button("close").screenBounds().centre())) << body;
        press("close");
        EXPECT_FALSE(popup) << body;
    }
}

TEST_F(Announcement, SoundValuesAreTaken) {
    // The values differ from the defaults or lie on an edge: an alphaTime of 0 is a real duration,
    // not an absent one, and "Top" is accepted with its capital.
    const PopupBody body = read(R"({"alpha": 0.3, "alphaTime": 0, "scaleTime": 400,
        "text": {"a": {"fontName": "zkk5", "charSpacing": 2, "textFlow": "right", "originY": "Top"}},
        "button": {"a": {"image": "blue1", "tapSound": "getPrize1"}}})");
    EXPECT_EQ(std::tuple(body.frame.alpha, body.frame.alphaTime, body.frame.scaleTime),
              std::tuple(0.3, 0ms, 400ms));
    const TextProps& props = body.text.a.props;
    EXPECT_EQ(std::tuple(props.fontName, props.charSpacing, props.textFlow, props.originY),
              std::tuple("zkk5", 2, TextFlow::right, OriginY::top));
    EXPECT_EQ(std::pair(body.button.a.image, body.button.a.tapSound),
              (std::pair<std::string, std::string>("blue1", "getPrize1")));
}

TEST_F(Announcement, UnsoundValuesGiveTheDefaults) {
    // One value at a time goes into all the fields below, so a number field also gets strings and
    // a name field gets numbers. The names include a path that climbs out of its folder and one
    // with a NUL character after a good beginning.
    for (const char* value : {R"("orange1/../button_blue1")", R"("blue1.png\u0000")", R"("nothing")", R"("")",
                              "-1e300", "1e300", "[1]", "{}", "true", "null"}) {
        const PopupBody body = read(fmt::format(
            R"({{"alpha": {0}, "alphaTime": {0}, "scaleStart": {0}, "scaleFinish": {0}, "scaleTime": {0},
                "text": {{"a": {{"fontName": {0}, "charSpacing": {0}, "startLine": {0}, "wrapWidth": {0}}}}},
                "button": {{"a": {{"image": {0}, "tapSound": {0}}}}}}})",
            value));
        // Gathers the fields that the template fills, so that one comparison with a default-made
        // body covers them. A field added to the template must be added here as well.
        const auto checked = [](const PopupBody& of) {
            const TextProps& props = of.text.a.props;
            return std::tuple(of.frame.alpha, of.frame.alphaTime, of.frame.scaleStart, of.frame.scaleFinish,
                              of.frame.scaleTime, props.fontName, props.charSpacing, props.startLine,
                              props.wrapWidth, of.button.a.image, of.button.a.tapSound);
        };
        EXPECT_EQ(checked(body), checked({})) << value;
        // The same value in place of a name or a whole section must still give a popup that opens.
        EXPECT_TRUE(show(fmt::format(R"({{"name": {0}, "text": {0}, "button": {0}}})", value)));
    }
}

TEST_F(Announcement, AnEndlessTextIsCutAndStaysOnThePanel) {
    // Three ways to be endless: words of two-byte letters with spaces to wrap at, one word that
    // offers no place to break, and a letter repeated with a bar.
    for (const std::string_view piece : {"слово ", "x", "a|"}) {
        std::string words;
        for (int i = 0; i < 50'000; ++i)
            words += piece;
        const LayoutGroup& panel = show(R"({"text": {"a": {"text": ")" + words + R"("}}})")->content();
        // The limit counts bytes, not letters: size() of "слово " is 11.
        EXPECT_LE(panel.text("a")->getText().size(), 600U);
        const Rect doily = panel.image("sticker_big")->screenBounds();
        // The union equals the sticker's own bounds just when the text lies wholly inside them.
        EXPECT_EQ(doily.united(panel.text("a")->screenBounds()), doily) << piece;
    }
}

// Not a fixture test, because the platform's name must be given when the toolkit is built. The
// address in the body differs from the configured one on purpose: the action must open the store
// page of the configuration, not what the body names.
TEST(AnnouncementStore, EachPlatformHasItsOwnPage) {
    for (const bool isAndroid : {false, true}) {
        TestMenus game({.device = {.platformName = isAndroid ? "Android" : "iPhone OS"}});
        const auto body = JsonValue::decode(
            R"({"button": {"b": {"action": "updateNewVer", "actionParam": "https://elsewhere.example/"}}})");
        game.open<clsPopupA>(game.social, readPopupBody(*body, game.ui, game.player));
        game.press("b");
        EXPECT_EQ(game.platform.system.lastOpenedURL(),
                  isAndroid ? game.config.androidStoreUrl : game.config.appStoreUrl);
        EXPECT_THAT(game.popups(), IsEmpty());
    }
}

} // namespace
} // namespace zindle
