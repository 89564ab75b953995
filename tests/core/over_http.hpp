// The stand-in of the maker's server behind a real HTTP server on the loopback interface, and a game whose
// link talks to it.
#pragma once

#include "core/link/base64.hpp"
#include "standin/maker_server.hpp"
#include "support/test_core.hpp"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <future>

namespace zindle {

class OverHttp : public testing::Test {
protected:
    enum class Trouble { none, lost, garbled, late };

    /// Many JSON encoders write what is not ASCII as "\\u0416", which makes a reply about three times as
    /// long.
    static std::string escapedAsAscii(const std::string& reply) {
        return clsBase64::encode(Json::parse(clsBase64::decode(reply)).dump(-1, ' ', /*ensure_ascii=*/true));
    }

    /// The ids of the messages of that type.
    static std::vector<std::string> idsOfType(const Json& messages, std::string_view type) {
        std::vector<std::string> ids;
        for (const auto& [id, each] : messages.items())
            if (textOf(fieldOf(each, "status"), "type") == type)
                ids.push_back(id);
        return ids;
    }

    OverHttp() {
        // Read as it comes: a request that carries a backlog of statistics is longer than the server takes
        // a form whole.
        http_.Post("/ping2.php", [this](const httplib::Request&, httplib::Response& response,
                                        const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* bytes, std::size_t length) {
                body.append(bytes, length);
                return true;
            });
            answer(body, response);
        });
        http_.set_keep_alive_max_count(1);

        const int port = http_.bind_to_any_port("127.0.0.1");
        listener_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running())
            std::this_thread::yield();
        game.emplace(PlatformSetup{},
                     AccountSettings{.pingUrl = fmt::format("http://127.0.0.1:{}/ping2.php", port)});
    }

    ~OverHttp() override {
        release_.set_value();
        http_.stop();
    }

    /// Runs the game's frames until `isDone`, asked with the lock held, or until that much of the game's
    /// time has passed. Gives `isDone`.
    bool waitUntil(Millis deadline, const std::function<bool()>& isDone) {
        for (const Millis end = game->platform.clock.uptime() + deadline;; game->wait(100ms)) {
            {
                const std::lock_guard lock(mutex);
                if (isDone())
                    return true;
            }
            if (game->platform.clock.uptime() >= end)
                return false;
        }
    }

    std::mutex mutex;
    MakerServer server{AccountSettings().cryptKey};
    std::deque<Trouble> troubles; ///< of the coming replies
    /// Makes the body of a reply of the stand-in's, which is Base64 of its JSON; none sends it as it is.
    std::function<std::string(const std::string& reply)> encoding = escapedAsAscii;
    std::vector<Json> requests; ///< the messages that each carried, by id
    std::size_t longestReply = 0;
    std::optional<TestCore> game;

private:
    static Json messagesOf(const std::string& body) {
        constexpr std::string_view field = "&data=";
        const std::size_t at = body.find(field);
        if (at == body.npos)
            return {};
        const Json envelope = Json::parse(clsBase64::decode(body.substr(at + field.size())), nullptr, false);
        return fieldOf(envelope, "data");
    }

    void answer(const std::string& body, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(messagesOf(body));
        const std::string reply = server.handle(body);
        response.body = encoding ? encoding(reply) : reply;
        longestReply = std::max(longestReply, response.body.size());
        const Trouble trouble = troubles.empty() ? Trouble::none : troubles.front();
        if (!troubles.empty())
            troubles.pop_front();
        lock.unlock();

        if (trouble == Trouble::lost)
            response.set_content_provider(response.body.size(), "text/plain",
                                          [](auto&&...) { return false; });
        if (trouble == Trouble::lost || trouble == Trouble::garbled)
            response.body.resize(trouble == Trouble::lost ? 0 : response.body.size() / 2);
        if (trouble == Trouble::late)
            release_.get_future().wait();
    }

    httplib::Server http_;
    std::promise<void> release_;
    std::jthread listener_;
};

} // namespace zindle
