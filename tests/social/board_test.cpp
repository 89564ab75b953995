#include "social_fixture.hpp"

#include "platform/display/picture_file.hpp"
#include "standin/sample_avatar.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr auto oneFriend = R"({"friendScoreList": [{"id": "1", "name": "Fudge"}]})";

// Turns each row into one line so that order and contents can be compared at once. A hidden score
// gives an empty string, so a friend without one reads "++ Nougat [invite]".
std::vector<std::string> linesOf(const std::vector<LayoutGroup*>& rows) {
    std::vector<std::string> lines;
    for (const LayoutGroup* row : rows) {
        const GlyphTextObject& score = *row->text("fbFriendScore");
        lines.push_back(fmt::format("{} {} {}{}", row->text("fbFriendNumber")->getText(),
                                    row->text("fbFriendName")->getText(),
                                    score.isVisible ? score.getText() : "",
                                    row->button("inviteFbFriend")->isVisible ? "[invite]" : ""));
    }
    return lines;
}

/// The friend's own picture lies between the default one and the frame; null while there is none.
const Node* avatarOf(const LayoutGroup& row) {
    // Two layers are the default picture and the frame. A third in between is the friend's own.
    const auto& layers = row.object<Group>("clsFbFriendImage")->children();
    return layers.size() == 3 ? layers[1].get() : nullptr;
}

TEST(Board, RanksTheFriendsOnceAndOffersToInviteTheRest) {
    SocialTest test(Network::scripted);
    // Shown with two zeros added, 70 becomes 7,000 and puts the player between Jam with 12,000 and
    // Fudge with 5,000.
    test.userData.gameSetting.normal.hScore = 70;
    const auto board = test.openBoard();
    const LayoutGroup& head = board->content();
    EXPECT_EQ(head.text("text")->getText(), "Connecting...");
    EXPECT_FALSE(head.button("facebook_share")->isVisible);

    test.scripted.acceptLogin();
    // Scores come as text or as numbers. Mint's "000" is a real score of 0 and gets a rank, while
    // Nougat has no score at all and gets the invitation.
    test.serverSendsScores(R"({"scoreType": "normal", "friendScoreList": [
        {"id": "1", "name": "Fudge", "score": {"value": "5000"}}, {"id": "2", "name": "Nougat"},
        {"id": "3", "name": "Mint", "score": {"value": "000"}}, {"id": "4", "name": "Jam", "score": {"value": 12000}}]})");
    // A second list must not add rows or replace them: Fudge would otherwise appear twice or lose
    // the score.
    test.serverSendsScores(oneFriend);
    EXPECT_THAT(linesOf(test.rows()),
                ElementsAre("1 Jam 12,000", "2 Me 7,000", "3 Fudge 5,000", "4 Mint 0", "++ Nougat [invite]"));
    EXPECT_THAT(head.text("text")->getText(), HasSubstr("7,000"));
    EXPECT_TRUE(head.button("facebook_share")->isVisible);
    EXPECT_FALSE(head.button("facebook_login")->isVisible);
}

TEST(Board, OffersToLogInWhenScoresComeWithoutASession) {
    SocialTest test(Network::scripted);
    const auto board = test.openBoard();
    test.serverSendsScores(oneFriend);
    EXPECT_FALSE(board->content().button("facebook_share")->isVisible);
    // Opening the board has already set a listener. It is cleared so that the one found below can
    // only come from the tap.
    test.scripted.listener = {};
    test.tap(*board->content().button("facebook_login"));
    EXPECT_TRUE(test.scripted.listener);
}

TEST(Board, SharesAndInvitesOnADeviceAndInTheSimulator) {
    for (const Device& device :
         {Device{}, Device{.platformName = "Win", .environment = Environment::simulator}}) {
        SCOPED_TRACE(device.platformName);
        SocialTest test(Network::standin, {.device = device});
        // The last and the best score differ so that the shared text shows which one it uses:
        // 12345 gives 1,234,500.
        test.userData.gameSetting.normal = {.score = 123, .hScore = 12345};
        const auto board = test.openBoard();
        ASSERT_EQ(test.rows().size(), 38);
        EXPECT_TRUE(
            std::ranges::all_of(test.rows(), [](const auto* row) { return avatarOf(*row) != nullptr; }));
        test.tap(*board->content().button("facebook_share"));
        test.wait(1s);
        EXPECT_THAT(test.dismissAlert(), StartsWith("OK!"));

        // More notches than the list needs, followed by time for the scrolling to settle, so that
        // the last row can be tapped.
        for (int notch = 0; notch < 60; ++notch)
            test.platform.stage.wheel({320, 600}, -1);
        test.wait(3s);
        const LayoutGroup& last = *test.rows().back();
        test.tap(*last.button("inviteFbFriend"));
        test.wait(1s);
        EXPECT_THAT(test.dismissAlert(), HasSubstr(last.text("fbFriendName")->getText()));

        const auto& feeds = test.standins.socialNetwork.feeds();
        // On a device the share and the invitation each post a feed. In the simulator the same
        // alerts appear, but nothing is posted.
        ASSERT_EQ(feeds.size(), test.config.isSimulator ? 0 : 2);
        if (!test.config.isSimulator) {
            EXPECT_THAT(feeds.at("me/feed").description, StartsWith("My score is 1,234,500."));
            EXPECT_EQ(feeds.at("me/feed").picture, "https://www.zindle.example/img/fbimg2.png");
        }
    }
}

TEST(Board, ARowBeneathTheHeaderCannotBeInvited) {
    SocialTest test(Network::scripted);
    const auto board = test.openBoard();
    Json list = Json::array();
    // Twenty rows make the list longer than the screen, so that scrolling pushes some beneath the
    // header.
    for (int i = 0; i < 20; ++i)
        list.push_back({{"id", "1"}, {"name", "Fudge"}});
    test.serverSendsScores(Json{{"friendScoreList", list}}.dump());
    for (int notch = 0; notch < 60; ++notch)
        test.platform.stage.wheel({320, 600}, -1);
    test.wait(3s);

    const LayoutGroup& head = board->content();
    const auto rows = test.rows();
    // Finds a row that has its centre below the close button. The assertion after it makes sure
    // that the row's invite button still lies behind the header's background, so the tap falls on
    // covered ground.
    const auto hidden = std::ranges::find_if(rows, [&](const LayoutGroup* row) {
        return row->screenBounds().centre().y > head.button("close")->screenBounds().bottom;
    });
    const Node& invite = *(*hidden)->button("inviteFbFriend");
    ASSERT_LT(invite.screenBounds().centre().y, head.image("option_bg")->screenBounds().bottom);
    test.tap(invite);
    EXPECT_THAT(test.scripted.requests, IsEmpty());
}

TEST(Board, OfflineItExplainsAndClosesThenWorksAgain) {
    SocialTest test;
    test.platform.http.setReachable(false);
    const auto board = test.openBoard();
    const std::string error = test.config.txt.get("networkError");
    EXPECT_EQ(board->content().text("text")->getText(), error);
    // The error text is the alert's title and also opens its message, so it appears twice.
    EXPECT_EQ(test.dismissAlert(),
              fmt::format("{0}: {0}. {1}.", error, test.config.txt.get("checkNetworkConnection")));
    test.wait(1s);
    EXPECT_FALSE(board);

    test.platform.http.setReachable(true);
    test.openBoard();
    EXPECT_EQ(test.rows().size(), 38);
}

TEST(Board, WhatArrivesAfterItsClosingTouchesNothing) {
    SocialTest test(Network::scripted);
    // The number of live objects before the board opens. The same number at the end shows that the
    // board and the alert left nothing on the stage.
    const std::size_t objects = test.platform.stage.liveCount();
    const auto board = test.openBoard();
    test.tap(*board->content().button("close"));
    test.serverSendsScores(oneFriend);
    EXPECT_FALSE(board);

    // The login's answer comes after the board has closed. The player still gets the alert, but no
    // closed board may be touched.
    test.scripted.listener({.isError = true});
    EXPECT_THAT(test.dismissAlert(), StartsWith(test.config.txt.get("networkError")));
    test.wait(1s);
    EXPECT_EQ(test.platform.stage.liveCount(), objects);
}

TEST(Board, AFloodOfLongNamesStaysClearOfTheScoresAndBelowTheHeader) {
    Json list = Json::array(); // more than the board shows, yet within a reply that the link reads
    // The first two names have 5000 wide letters and the others three. Only the first friend gets
    // a score, so one long name has to stop before a score and the other before an invite button.
    for (int i = 0; i < 300; ++i)
        list.push_back({{"id", "1"}, {"name", std::string(i < 2 ? 5'000 : 3, 'W')}});
    // Close to the largest signed 64-bit integer, about 9.22e18, so the score has 19 digits and
    // takes much of the row.
    list[0]["score"]["value"] = 8e18;

    for (const Size screen : {Size{320, 480}, Size{2048, 3072}}) {
        SocialTest test(Network::scripted, screenOf(screen.width, screen.height));
        // The rows all have the id 1, so this one file gives them their avatar without a download.
        ASSERT_TRUE(test.platform.files.write("fb_1.png", encodePng(sampleAvatar("1"))));
        const auto board = test.openBoard();
        test.serverSendsScores(Json{{"friendScoreList", list}}.dump());
        const auto rows = test.rows();
        ASSERT_EQ(rows.size(), maxFriendScores);
        const auto box = [&](std::size_t row, const char* key) {
            return rows[row]->item(key)->screenBounds();
        };
        EXPECT_LT(box(0, "fbFriendName").right, box(0, "fbFriendScore").left);
        EXPECT_LT(box(1, "fbFriendName").right, box(1, "inviteFbFriend").left);

        // Divided by the map scale, the gap can be compared with the same number on the small and
        // on the large screen.
        const double gap =
            box(0, "itemBgFb").top - board->content().image("option_bg")->screenBounds().bottom;
        EXPECT_NEAR(gap / test.config.mapScale, 48, 1); // the strip with "My friends"
        EXPECT_NEAR(avatarOf(*rows[0])->screenBounds().width() / box(0, "clsFbFriendImage").width(), 0.85,
                    0.05);
    }
}

struct Avatars : testing::Test, SocialTest {
    Avatars() : SocialTest(Network::scripted) {
        // Answers with whatever reply holds at that moment, so a test changes the next download by
        // assigning to it. The recorded paths show whether a download was tried at all.
        platform.http.serve(config.graphUrl, [this](const HttpRequest& request) {
            requests.push_back(request.path);
            return reply;
        });
    }

    /// Whether a new board shows its first row with an avatar.
    bool showsAvatar(std::string_view scores = oneFriend) {
        const auto board = openBoard();
        serverSendsScores(scores);
        // Read before the board closes, because its rows go with it. The wait afterwards lets the
        // board disappear, so the next call starts with a new one.
        const bool isShown = avatarOf(*rows().at(0)) != nullptr;
        board->close();
        wait(1s);
        return isShown;
    }

    [[nodiscard]] bool isCached() const { return platform.files.exists(Folder::documents, "fb_1.png"); }

    // Has to stay above reply, which takes its body from it: members are initialised in the order
    // of their declaration.
    const std::string png = encodePng(sampleAvatar("1"));
    HttpReply reply{.body = png};
    std::vector<std::string> requests;
};

TEST_F(Avatars, AreFetchedOnceAndAgainOnlyIfTheFileIsDamaged) {
    EXPECT_TRUE(showsAvatar());
    EXPECT_TRUE(showsAvatar());
    EXPECT_THAT(requests, ElementsAre("/1/picture"));

    // The file exists but cannot be read as a picture, so it must be fetched again: two requests
    // in all.
    ASSERT_TRUE(platform.files.write("fb_1.png", "junk"));
    EXPECT_TRUE(showsAvatar());
    EXPECT_EQ(requests.size(), 2);
}

TEST_F(Avatars, BadDownloadsDoNotStay) {
    // A good picture with an error status, a body that is no picture, and a PNG cut off after 99
    // bytes. None may be shown or stored, so each new board asks again and the count reaches
    // three.
    for (const HttpReply& bad :
         {HttpReply{404, png}, HttpReply{200, "<html>"}, HttpReply{200, png.substr(0, 99)}}) {
        reply = bad;
        EXPECT_FALSE(showsAvatar());
        EXPECT_FALSE(isCached());
    }
    EXPECT_EQ(requests.size(), 3);
    EXPECT_TRUE(hasPrinted("Network error - download failed"));
}

TEST_F(Avatars, ThePlayersOwnIdFormsNoPathUnlessItIsDigits) {
    // Opening the board sets the login going. The board is removed at once, and the login and the
    // player's id arrive without it.
    openBoard()->remove();
    scripted.acceptLogin();
    scripted.reply(R"({"id": "x/../user_data"})");
    // The list has no friends, so the first row is the player's own. An id with slashes and dots
    // could point to another place in a path, and so no request is made.
    EXPECT_FALSE(showsAvatar(R"({"scoreType": "normal"})"));
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(Avatars, ADownloadEndsWithItsRow) {
    const auto board = openBoard();
    standins.server.queue("friendScoreList", "facebook", JsonValue::decode(oneFriend));
    // Goes frame by frame and stops at the first one with rows, so the board is removed while the
    // avatar is still on its way.
    while (rows().empty())
        wait(frameTime);
    board->remove();
    // Time enough for the download to arrive if it were still running. No file may appear, as the
    // row that asked for it is gone.
    wait(1s);
    EXPECT_FALSE(isCached());
}

} // namespace
} // namespace zindle
