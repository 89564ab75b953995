/*
 * Drives the login as a chain of requests: a session event asks for the profile, the profile reply
 * asks for the friends, and the friends reply is cut down and sent to the score server. Service
 * events and canned answers alike enter through listener(), which sorts them into errors, sessions
 * and replies. A reply does not say what it answers, so onReply() goes by `requestPath`, which
 * must be set before a request or post is made. On the simulator, answers come within the call
 * that asks for them, so state has to be in place beforehand.
 */
#include "social/facebook.hpp"

#include "platform/accounts/sample_people.hpp"
#include "social/wording.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr std::size_t maxFriends = 100;
constexpr auto absent = "nil"; // in statistics events

constexpr auto profilePath = "me";
constexpr auto friendsPath = "me/friends";
constexpr auto ownFeedPath = "me/feed";
constexpr auto friendFeedPath = "friend/feed"; // stands for the feed of any friend

JsonValue describe(const SocialEvent& event) {
    // Both arrays are indexed by the number of the enumerator, so their order must match that of
    // the enums in SocialEvent.
    constexpr std::array types{"session", "request", "dialog"};
    constexpr std::array phases{"login", "logout", "loginFailed", "loginCancelled"};
    return JsonValue::record({
        {"phase", event.phase ? phases[static_cast<std::size_t>(*event.phase)] : absent},
        {"type", types[static_cast<std::size_t>(event.type)]},
        {"isError", event.isError ? fmt::format("{}", *event.isError) : absent},
    });
}

SocialEvent cannedSession(SocialEvent::Phase phase) {
    // The token is needed: onSession() drops a session event without one.
    return {.type = SocialEvent::Type::session, .phase = phase, .token = sampleToken};
}

void copyProfile(const Json& profile, SocialProfile& fb) {
    fb.Id = fieldOf(profile, "id");
    fb.Name = fieldOf(profile, "name");
    fb.Birthday = fieldOf(profile, "birthday");
    fb.Gender = fieldOf(profile, "gender");
    fb.Timezone = fieldOf(profile, "timezone");
    fb.Locale = fieldOf(profile, "locale");
    fb.Verified = fieldOf(profile, "verified");
    // The location is an object of its own, of which the name is kept. If it is missing, the
    // earlier Location stays.
    if (const Json& location = fieldOf(profile, "location"); location.is_object())
        fb.Location = fieldOf(location, "name");
}

Json firstFriends(const Json& data) {
    Json friends = Json::array();
    for (const Json& entry : data)
        if (entry.is_object() && friends.size() < maxFriends)
            friends.push_back(entry);
    return friends;
}

FeedPost feedPost(const std::string& site, std::string message) {
    // Trailing slashes go, so that the picture path gets exactly one: "site//" becomes "site". If
    // the text is empty or all slashes, the search gives npos, npos + 1 wraps to 0, and the root
    // is empty.
    const std::string root = site.substr(0, site.find_last_not_of('/') + 1);
    return {.name = "Zindle Kib-Kib",
            .link = site,
            .description = std::move(message),
            .picture = root + "/img/fbimg2.png"};
}

} // namespace

JsonValue clsFacebook::Identity::toJson() const {
    return JsonValue::record({{"id", id ? id->text() : JsonValue()}, {"name", name}});
}

clsFacebook::clsFacebook(Platform& platform, Core& core, SocialNetwork& service)
    : platform_(platform), core_(core), service_(service) {}

void clsFacebook::myLogin(Group& owner, ScoresListener onScores, Action onError) {
    // The owner and callbacks are stored first, because the simulator's branch calls listener() at
    // once, and that does nothing useful without them.
    fbObject_ = owner;
    fbObjectListener_ = std::move(onScores);
    fbObjectListenerErrorConnect_ = std::move(onError);
    if (core_.config.isSimulator) {
        core_.userData.isFbLogin = true;
        listener(cannedSession(SocialEvent::Phase::login));
    } else {
        service_.login(core_.config.facebookAppId, {"publish_stream"}, *this,
                       [this](const SocialEvent& event) { listener(event); });
    }
}

void clsFacebook::myLogout() {
    // The flag falls at once, without waiting for the logout event, which clears it again in
    // onSession().
    core_.userData.isFbLogin = false;
    if (core_.config.isSimulator)
        listener(cannedSession(SocialEvent::Phase::logout));
    else
        service_.logout();
}

void clsFacebook::myRequest(const std::string& path, std::optional<GraphMethod> method, Group* owner,
                            ScoresListener onScores) {
    requestPath = path;
    if (owner)
        fbObject_ = owner;
    if (onScores)
        fbObjectListener_ = std::move(onScores);
    // On the simulator a path without a sample reply brings no event at all, so the chain stops
    // there.
    if (!core_.config.isSimulator)
        service_.request(path, method);
    else if (auto reply = sampleReply(path, core_.config.graphUrl))
        listener({.response = std::move(*reply)});
}

void clsFacebook::clean() {
    fbObject_.reset();
    fbObjectListener_ = {};
}

void clsFacebook::share() {
    const UserData& userData = core_.userData;
    // Set before post(), which may call listener() directly; the reply is then confirmed as a post
    // to the player's own feed.
    requestPath = ownFeedPath;
    post(ownFeedPath, fillIn(userData.fb.fbShareText, "{hScore}",
                             core_.config.showScore(userData.gameSetting.normal.hScore)));
}

void clsFacebook::invite(const SocialId& id, const std::string& name) {
    // The real path holds the friend's id, such as "42/feed", which onReply() could not compare
    // with a constant. This fixed name stands in for it, and the friend's name is kept for the
    // confirmation.
    requestPath = friendFeedPath;
    friendName_ = name;
    post(id.text() + "/feed", withCurrScore(core_.userData.fb.fbInviteFriendMess));
}

void clsFacebook::post(const std::string& path, std::string message) {
    // On this platform nothing is sent: an empty reply is passed on instead, so the usual
    // confirmation appears. On a simulator of another platform the post is dropped without one.
    if (platform_.device.platformName == "Win")
        listener({.type = SocialEvent::Type::request});
    else if (!core_.config.isSimulator)
        service_.post(path, feedPost(core_.config.webSiteUrl, std::move(message)));
}

void clsFacebook::listener(const SocialEvent& event) {
    core_.stats.logEvent("clsFacebook_listner_event", describe(event));
    // The first test asks whether an owner was ever set, not whether it still exists. It precedes
    // the error branch, so after clean() a service error does not reach the callback from here.
    if (!fbObject_ || !fbObjectListener_)
        platform_.console.print("ERROR ");
    else if (event.isError.value_or(false))
        onError();
    else if (event.type == SocialEvent::Type::session)
        onSession(event);
    else if (event.type == SocialEvent::Type::request)
        onReply(event.response);
    else
        core_.stats.logEvent("clsFacebook_dialog_ok");
}

void clsFacebook::onError() {
    // Before the first request this logs "clsFacebook_error_nil".
    core_.stats.logEvent("clsFacebook_error_" + requestPath.value_or(absent));
    if (fbObjectListenerErrorConnect_)
        fbObjectListenerErrorConnect_();
}

void clsFacebook::onSession(const SocialEvent& event) {
    if (!event.token)
        return;
    // A token without a phase is logged and changes nothing. Phases other than login and logout
    // pass through without effect.
    if (!event.phase) {
        core_.stats.logEvent("clsFacebook_login_undef");
    } else if (event.phase == SocialEvent::Phase::login) {
        core_.userData.isFbLogin = true;
        core_.stats.logEvent("clsFacebook_login_ok");
        myRequest(profilePath);
    } else if (event.phase == SocialEvent::Phase::logout) {
        core_.userData.isFbLogin = false;
        core_.stats.logEvent("clsFacebook_logout_ok");
    }
}

void clsFacebook::onReply(const std::string& response) {
    const TextTable& txt = core_.config.txt;
    // The paths are compared as whole strings; an unset or unknown path matches no branch and the
    // reply is ignored.
    if (requestPath == profilePath) {
        onProfile(*JsonValue::decode(response));
    } else if (requestPath == friendsPath) {
        onFriends(JsonValue::decode(response));
    } else if (requestPath == ownFeedPath) {
        confirm(withCurrScore(txt.get("fbYouAchPosted")));
        core_.stats.logEvent("clsFacebook_requestMeFeed_ok");
    } else if (requestPath == friendFeedPath) {
        confirm(fillIn(txt.get("fbInviteFriendAlertMess"), "{friendName}", friendName_));
        core_.stats.logEvent("clsFacebook_requestFriendFeed_ok");
    }
}

void clsFacebook::onProfile(const Json& profile) {
    me = {.id = SocialId::read(fieldOf(profile, "id")), .name = fieldOf(profile, "name")};
    core_.stats.fbId = me.id ? me.id->text() : JsonValue();
    // A reply that is not an object leaves the stored profile untouched, though `me` has been
    // replaced by then.
    if (profile.is_object())
        copyProfile(profile, core_.userData.fb);
    core_.stats.logEvent("clsFacebook_requestMe_ok", me.toJson());
    // This comes last: it changes `requestPath`, and on the simulator the friends reply is handled
    // before it returns.
    myRequest(friendsPath);
}

void clsFacebook::onFriends(const JsonValue& reply) {
    friendList = reply;
    // A reply without a "data" array counts as a failure and ends in the error callback.
    const Json& data = fieldOf(*reply, "data");
    if (!data.is_array())
        return onError();
    // The number logged is one more than the entries received, before the cut to `maxFriends`: 150
    // entries log 151, while at most 100 are sent on.
    core_.stats.logEvent("clsFacebook_requestMeFriends_ok", Json(data.size() + 1));
    sendFriendList(firstFriends(data));
}

void clsFacebook::confirm(std::string message) {
    platform_.alerts.show({.title = "OK!", .message = std::move(message)});
}

std::string clsFacebook::withCurrScore(std::string text) const {
    return fillIn(std::move(text), "{currScore}", std::to_string(core_.userData.gameSetting.normal.score));
}

} // namespace zindle
