// A social network in the process: the sample people, their avatars, and feeds that nobody reads.
#pragma once

#include "platform/accounts/social_network.hpp"
#include "platform/platform.hpp"

namespace zindle {

/// Answers a moment later, and with an error while the network is down.
class LocalSocialNetwork final : public SocialNetwork, public Owner {
public:
    /// Serves the avatars in place of the scheme, host and port of `graphUrl`, which must be a web address.
    LocalSocialNetwork(Platform& platform, std::string graphUrl);

    void login(const std::string& appId, const std::vector<std::string>& permissions, const Owner& owner,
               Listener listener) override;
    void logout() override;
    void request(const std::string& path, std::optional<GraphMethod> method) override;
    void post(const std::string& path, const FeedPost& post) override;

    /// The latest post to each feed, by path.
    [[nodiscard]] const std::map<std::string, FeedPost>& feeds() const { return feeds_; }

private:
    void answerLater(std::function<SocialEvent()> outcome);
    [[nodiscard]] bool canServe() const { return isLoggedIn_ && platform_.http.isReachable(); }

    Platform& platform_;
    std::string graphUrl_;
    Lease listening_;
    Listener listener_;
    bool isLoggedIn_ = false;
    std::map<std::string, FeedPost> feeds_;
};

} // namespace zindle
