// The part of clsFacebook that exchanges scores with the maker's server.
#include "social/facebook.hpp"

#include <utility>

namespace zindle {
namespace {

// Used both to register and to mark outgoing messages, so the two stay in step.
constexpr auto listenerName = "facebook";

// A new mode has to be added to this list, or its scores come without the player's own entry.
std::optional<GameMode> modeNamed(std::string_view name) {
    for (const GameMode mode : {GameMode::normal, GameMode::blitz})
        if (nameOf(mode) == name)
            return mode;
    return std::nullopt;
}

} // namespace

void clsFacebook::listenToServer() {
    core_.connect.addListner(*this, listenerName,
                             {.connectListenerCallBack =
                                  [this](const ConnectMessage& message) { connectListenerCallBack(message); },
                              .connectListenerError = [this] { connectListenerError(); }});
}

void clsFacebook::sendFriendList(const JsonValue& friends) {
    core_.connect.setOutBuffer({.status = {.type = "friendList", .listener = listenerName},
                                .data = JsonValue::record({{"appName", core_.config.appName},
                                                           {"scoreType", nameOf(GameMode::normal)},
                                                           {"friendList", friends},
                                                           {"me", me.toJson()}})});
    // Set before sending, so that an error reported during the send already counts as a failed
    // friend list.
    errorCheckSendFriendList_ = true;
    core_.connect.sendOutBuffer();
}

void clsFacebook::sendMyScore(std::int64_t count, GameMode mode) {
    // The id comes with the profile reply; until then scores are dropped here, not kept for later.
    if (!me.id)
        return;
    const std::string score = core_.config.scoreText(count);
    platform_.console.print("FACEBOOK .sendMyScore {} {}", score, nameOf(mode));
    // Unlike sendFriendList(), this fills the buffer without asking for it to be sent.
    core_.connect.setOutBuffer({.status = {.type = "score", .listener = listenerName},
                                .data = JsonValue::record({{"appName", core_.config.appName},
                                                           {"scoreType", nameOf(mode)},
                                                           {"score", score},
                                                           {"meId", me.id->text()}})});
}

void clsFacebook::connectListenerCallBack(const ConnectMessage& message) {
    // Any message to this listener ends the wait, even one of another type that is then ignored.
    errorCheckSendFriendList_ = false;
    if (!fbObjectListener_ || message.status.type != "friendScoreList")
        return;
    FriendScores entries = readFriendScores(fieldOf(*message.data, "friendScoreList"));
    // The player's own high score is appended last, from local data, in the mode that the server
    // names. With an unknown mode the friends are passed on without it.
    if (const auto mode = modeNamed(textOf(*message.data, "scoreType"))) {
        const JsonValue hScore = core_.config.scoreText(core_.userData.gameSetting.of(*mode).hScore);
        // The score goes through its text form and back; if that cannot be read it counts as 0.
        entries.push_back({.id = me.id, .name = "Me", .score = readScore(*hScore).value_or(0)});
    }
    fbObjectListener_(entries);
}

void clsFacebook::connectListenerError() {
    // The exchange comes first, so the flag is cleared even without a callback. A second error in
    // a row, or one with no friend list pending, stays silent.
    if (std::exchange(errorCheckSendFriendList_, false) && fbObjectListenerErrorConnect_)
        fbObjectListenerErrorConnect_();
}

} // namespace zindle
