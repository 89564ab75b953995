// The social network, as far as the game uses it: a session, graph requests and feed posts.
#pragma once

#include "platform/owner.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zindle {

/// The outcome of a login, logout, request, post or dialog.
struct SocialEvent {
    enum class Type { session, request, dialog };
    enum class Phase { login, logout, loginFailed, loginCancelled };

    Type type = Type::request;
    std::optional<Phase> phase;       ///< of a session
    std::optional<std::string> token; ///< present once a session is open
    std::optional<bool> isError;
    std::string response; ///< of a request: JSON text
};

enum class GraphMethod { get, post, remove };

struct FeedPost {
    std::string name;
    std::string link;
    std::string description;
    std::string picture;
};

/// Every operation is answered later, through the listener of the last login, while its owner lasts.
class SocialNetwork {
public:
    using Listener = std::function<void(const SocialEvent&)>;

    virtual ~SocialNetwork() = default;

    virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                       const Owner& owner, Listener listener) = 0;
    virtual void logout() = 0;
    /// Asks for a graph path, such as "me/friends". Without a method it is a GET.
    virtual void request(const std::string& path, std::optional<GraphMethod> method) = 0;
    /// A POST to a graph path, such as "me/feed".
    virtual void post(const std::string& path, const FeedPost& post) = 0;
};

} // namespace zindle
