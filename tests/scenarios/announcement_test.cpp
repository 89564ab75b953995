#include "scenarios/play.hpp"

namespace zindle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The framework builds a new fixture for each test, so no record or open popup carries over.
struct Announcing : testing::Test {
    /// Changes the announcements' records, and waits for the game's next request.
    void serverSets(std::string_view records) {
        // `records` goes in as raw JSON and must be a whole object. The doubled braces are how fmt
        // writes a single one.
        play(fmt::format(R"(server set userData {{"userData": {{"popup": {}}}}}; wait 11000)", records));
    }

    void serverOpens(std::string_view name) {
        play(fmt::format(R"(server callGlobal userData {{"functionName": "openPopup", "param": "{}"}})",
                         name));
        play("wait 11000");
    }

    Play play;
};

TEST_F(Announcing, TheUpdateNoticeComesOnceAtAResumeAndOutlastsTheReload) {
    serverSets(R"({"updateNewVer": {"isShow": "true", "body": {"text": {"a": {"text": "Version 2"}}}}})");
    play.restart();
    play.startClassic();
    // Neither the restart nor entering a game opens the notice, although its record is already
    // there.
    EXPECT_THAT(play.popups(), IsEmpty());

    play("life resume; wait 2000"); // the drive needs no suspend before it
    EXPECT_EQ(play.scene(), "screen_level");
    EXPECT_THAT(play.texts(), Contains("Version 2"));
    play("tap b; wait 600");
    EXPECT_EQ(play.app().platform.system.lastOpenedURL(), play.app().config.appStoreUrl);
    EXPECT_THAT(play.events(), IsSupersetOf({"popup_open_updateNewVer", "popup_tap_updateNewVer"}));

    // The same resume that opened the notice must now open nothing, since showing it has used it
    // up.
    play("life suspend; life resume; wait 2000");
    EXPECT_THAT(play.popups(), IsEmpty());
}

TEST_F(Announcing, TheLoginOfferComesAtItsSecondAndLeadsToTheFriendsBoard) {
    serverSets(R"({"fbLogin": {"isShow": "1", "showTime": 30}})");
    // `showTime` is in seconds of the session. Steps of 500 ms prove that nothing opens early, and
    // the popup must be up as soon as the loop ends.
    while (play.profile().sessionTime < 30) {
        ASSERT_THAT(play.popups(), IsEmpty());
        play("wait 500");
    }
    ASSERT_THAT(play.popups(), ElementsAre("clsPopupA"));

    play("wait 300; tap b; wait 600");
    EXPECT_THAT(play.popups(), ElementsAre("clsAchievementBoard"));
    EXPECT_THAT(play.events(), IsSupersetOf({"popup_open_fbLogin", "popup_tap_fbLogin"}));
}

TEST_F(Announcing, TheServerOpensOneAtATimeWhateverItHasDoneToTheBody) {
    // The alpha is text instead of a number and the image path leads elsewhere, yet the popup must
    // still open and show its usual text.
    serverSets(R"({"fbLogin": {"body": {"alpha": "thick", "button": {"b": {"image": "../../icon"}}}}})");
    serverOpens("fbLogin");
    // This arrives while the first popup is up and must not put another on top. It is asked for
    // again after the close.
    serverOpens("updateNewVer");
    ASSERT_THAT(play.popups(), ElementsAre("clsPopupA"));
    EXPECT_THAT(play.texts(), Contains("Play Online Now"));

    play("tap close; wait 600");
    serverOpens("updateNewVer");
    EXPECT_THAT(play.texts(), Contains("Update Now!"));
}

TEST_F(Announcing, ARecordWithoutABodyOpensEmptyOnItsScheduleAndIsSpent) {
    // A reference, so the checks below see the game switch the records off.
    auto& records = play.profile().popup;
    records["updateNewVer"] = {.isShow = true};
    // With the session at 5 s this falls due at 8 s, and the wait of 4 s reaches 9 s.
    records["fbLogin"] = {.isShow = 1, .showTime = play.profile().sessionTime + 3};
    play("wait 4000");
    ASSERT_THAT(play.popups(), ElementsAre("clsPopupA"));
    EXPECT_EQ(records["fbLogin"].isShow, PopupSwitch(0));
    play("tap close; wait 600; life resume; wait 2000");
    ASSERT_THAT(play.popups(), ElementsAre("clsPopupA"));
    EXPECT_EQ(records["updateNewVer"].isShow, PopupSwitch(false));
    play("tap close; wait 600");
    EXPECT_THAT(play.popups(), IsEmpty());

    // The test above opened records that were sent without `isShow`, so it is the missing body
    // that counts here.
    for (const char* name : {"sale", "fbLogin"}) {
        serverOpens(name);
        EXPECT_THAT(play.popups(), IsEmpty()) << "the server opens only a record with a body: " << name;
    }
}

} // namespace
} // namespace zindle
