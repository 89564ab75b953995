/*
 * Plays a social network on the device with sample people. Login, logout, requests and posts all
 * go through `answerLater`, which works out the event after a delay and hands it to the listener
 * of the latest login. Pictures take another way: the constructor registers `serveAvatar` for the
 * graph address.
 */
#include "standin/local_social_network.hpp"

#include "core/bxlib.hpp"
#include "platform/accounts/sample_people.hpp"
#include "platform/display/picture_file.hpp"
#include "standin/sample_avatar.hpp"

namespace zindle {
namespace {

using Phase = SocialEvent::Phase;

constexpr Millis latency = 200ms;

SocialEvent session(Phase phase) {
    return {.type = SocialEvent::Type::session, .phase = phase, .token = sampleToken, .isError = false};
}

// No response means an error event with an empty text.
SocialEvent reply(const std::optional<std::string>& response) {
    return {.type = SocialEvent::Type::request, .isError = !response, .response = response.value_or("")};
}

HttpReply serveAvatar(const HttpRequest& request) {
    const auto steps = split(request.path, "/");
    // For a path such as "v2/17/picture" the step before the last, "17", picks the avatar. The
    // size test comes first because that step has to exist.
    if (steps.size() < 2 || steps.back() != "picture")
        return {.status = 404};
    return {.body = encodePng(sampleAvatar(steps[steps.size() - 2]))};
}

} // namespace

LocalSocialNetwork::LocalSocialNetwork(Platform& platform, std::string graphUrl)
    : platform_(platform), graphUrl_(std::move(graphUrl)) {
    platform_.http.serve(graphUrl_, serveAvatar);
}

void LocalSocialNetwork::login(const std::string& /*appId*/, const std::vector<std::string>& /*permissions*/,
                               const Owner& owner, Listener listener) {
    // One listener is kept at a time, so an answer still waiting from before goes to the new one.
    listening_ = Lease(owner);
    listener_ = std::move(listener);
    answerLater([this]() -> SocialEvent {
        isLoggedIn_ = platform_.http.isReachable();
        if (isLoggedIn_)
            return session(Phase::login);
        return {.type = SocialEvent::Type::session, .phase = Phase::loginFailed, .isError = true};
    });
}

void LocalSocialNetwork::logout() {
    // Takes effect at once, while the event follows after the delay.
    isLoggedIn_ = false;
    answerLater([] { return session(Phase::logout); });
}

void LocalSocialNetwork::request(const std::string& path, std::optional<GraphMethod> method) {
    // A request without a method counts as a read. Anything else is answered with an error.
    const bool onlyReads =
        method.value_or(GraphMethod::get) == GraphMethod::get; // the sample people never change
    answerLater([this, path, onlyReads] {
        return reply(onlyReads && canServe() ? sampleReply(path, graphUrl_) : std::nullopt);
    });
}

void LocalSocialNetwork::post(const std::string& path, const FeedPost& post) {
    answerLater([this, path, post] {
        if (!canServe())
            return reply(std::nullopt);
        // Keeps only the latest post of each path, and each post gets the same id in reply.
        feeds_[path] = post;
        return reply(R"({"id":"1"})");
    });
}

void LocalSocialNetwork::answerLater(std::function<SocialEvent()> outcome) {
    platform_.timers.after(*this, latency, [this, outcome = std::move(outcome)] {
        // The outcome is worked out even if the listener's owner is gone, because it also changes
        // state, such as `isLoggedIn_` or `feeds_`.
        const SocialEvent event = outcome();
        if (listening_)
            listener_(event);
    });
}

} // namespace zindle
