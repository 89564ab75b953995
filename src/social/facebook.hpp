// The game's side of the social network: the login road (session, profile, friends), feed posts, and the
// exchange of scores through the maker's server.
#pragma once

#include "core/core.hpp"
#include "platform/accounts/social_network.hpp"
#include "social/friend_scores.hpp"

namespace zindle {

/// Makes one request at a time: every reply is taken for the answer to `requestPath`.
class clsFacebook final : public Owner {
public:
    using ScoresListener = std::function<void(const FriendScores&)>;

    struct Identity {
        std::optional<SocialId> id;
        JsonValue name;

        [[nodiscard]] JsonValue toJson() const;
    };

    clsFacebook(Platform& platform, Core& core, SocialNetwork& service);

    /// Registers with the server link as the listener "facebook".
    void listenToServer();

    Identity me;          ///< empty until a profile reply has come
    JsonValue friendList; ///< the last friends reply, whole
    std::optional<std::string> requestPath;

    /// Logs in and goes on to the friends' scores. The callbacks stay until the next login, so they must not
    /// count on their owner being there.
    void myLogin(Group& owner, ScoresListener onScores, Action onError);
    void myLogout();
    /// An owner or a callback that is given replaces that of the login.
    void myRequest(const std::string& path, std::optional<GraphMethod> method = {}, Group* owner = nullptr,
                   ScoresListener onScores = {});
    /// Posts the classic high score to the player's own feed.
    void share();
    void invite(const SocialId& id, const std::string& name);
    /// Turns an answer of the service into the next request, an alert or the error callback.
    void listener(const SocialEvent& event);

    /// Queues a new high score for the server, if the player is known.
    void sendMyScore(std::int64_t count, GameMode mode);
    /// Has nothing to do: the server sends the friends' scores unasked, in answer to the friend list.
    void getFriendScoreList() const {}

    /// Forgets the owner and its scores callback. The service's events lead nowhere until the next login.
    void clean();

private:
    void onSession(const SocialEvent& event);
    void onReply(const std::string& response);
    void onProfile(const Json& profile);
    void onFriends(const JsonValue& reply);
    void onError();
    void post(const std::string& path, std::string message);
    void confirm(std::string message);
    [[nodiscard]] std::string withCurrScore(std::string text) const;

    void sendFriendList(const JsonValue& friends);
    void connectListenerCallBack(const ConnectMessage& message);
    void connectListenerError();

    Platform& platform_;
    Core core_;
    SocialNetwork& service_;
    std::optional<Handle<Group>> fbObject_; ///< the owner, which counts as there even after it has closed
    ScoresListener fbObjectListener_;
    Action fbObjectListenerErrorConnect_;
    std::string friendName_;                ///< of the friend invited last
    bool errorCheckSendFriendList_ = false; ///< a friend list awaits the server's answer
};

} // namespace zindle
