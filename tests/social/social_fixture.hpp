// The social floor on a test toolkit, with the stand-ins or a scripted network, and ways to read the board.
#pragma once

#include "social/achievement_board.hpp"
#include "standin/standins.hpp"
#include "support/test_ui.hpp"

#include <gmock/gmock.h>

namespace zindle {

/// Answers only when the test says so.
struct ScriptedNetwork : SocialNetwork {
    void login(const std::string&, const std::vector<std::string>&, const Owner&, Listener handler) override {
        listener = std::move(handler);
    }
    void logout() override {}
    void request(const std::string& path, std::optional<GraphMethod> method) override {
        requests.push_back(path);
        lastMethod = method;
    }
    void post(const std::string& path, const FeedPost&) override { requests.push_back(path); }

    void reply(std::string response) const { listener({.response = std::move(response)}); }
    void acceptLogin() const {
        listener({.type = SocialEvent::Type::session, .phase = SocialEvent::Phase::login, .token = "token"});
    }

    Listener listener;
    std::vector<std::string> requests;
    std::optional<GraphMethod> lastMethod;
};

enum class Network { standin, scripted };

class SocialTest : public TestUi {
public:
    explicit SocialTest(Network network = Network::standin, PlatformSetup setup = {})
        : TestUi(std::move(setup)),
          facebook(platform, core,
                   network == Network::scripted ? static_cast<SocialNetwork&>(scripted)
                                                : standins.socialNetwork) {
        facebook.listenToServer();
        connect.run();
        wait(1s);
    }

    /// Opens a board and lets it come to rest.
    Handle<clsAchievementBoard> openBoard() {
        Handle<clsAchievementBoard> board = openPopup<clsAchievementBoard>(ui, core, social);
        wait(3s);
        return board;
    }

    /// Sends what is queued and takes the server's answer.
    void exchange() {
        wait(1s);
        connect.sendOutBuffer();
        wait(1s);
    }

    void serverSendsScores(std::string_view data) {
        standins.server.queue("friendScoreList", "facebook", JsonValue::decode(data));
        exchange();
    }

    /// The friends' rows, from the top.
    [[nodiscard]] std::vector<LayoutGroup*> rows() const {
        std::vector<LayoutGroup*> found;
        platform.stage.root().visit([&](Node& node) {
            if (auto* group = dynamic_cast<LayoutGroup*>(&node); group && group->text("fbFriendName"))
                found.push_back(group);
            return true;
        });
        return found;
    }

    /// Presses the open alert's button and gives "title: message"; the empty text when there is no alert.
    std::string dismissAlert() {
        const Alert* const alert = platform.alerts.current();
        std::string words = alert ? alert->title + ": " + alert->message : "";
        platform.alerts.press(1);
        return words;
    }

    Standins standins{platform, config};
    ScriptedNetwork scripted;
    clsFacebook facebook;
    clsGameNetwork gameNetwork{platform, config, userData, standins.leaderboards};
    Social social{facebook, gameNetwork};
};

} // namespace zindle
