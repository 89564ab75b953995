// The core with its link running against a server that a test scripts, request by request.
#pragma once

#include "core/link/base64.hpp"
#include "support/test_core.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zindle {

/// The messages that a request of the link carries, by id.
inline Json messagesOf(const HttpRequest& request) {
    const std::string& body = *request.form;
    return Json::parse(clsBase64::decode(body.substr(body.find("&data=") + 6)))["data"];
}

/// Answers each request of the game's link with `reply`, which then empties, and notes in `requests` the
/// messages that each carried.
inline void serveScripted(TestCore& game, std::vector<Json>& requests, Json& reply) {
    game.platform.http.serve(AccountSettings().pingUrl, [&](const HttpRequest& request) {
        requests.push_back(messagesOf(request));
        return HttpReply{.body = clsBase64::encode(std::exchange(reply, Json::object()).dump())};
    });
}

class LinkedGame : public testing::Test, public TestCore {
protected:
    struct Request {
        Millis at;
        std::string body;
        Json messages;
    };

    LinkedGame() {
        platform.http.serve(AccountSettings().pingUrl, [this](const HttpRequest& request) {
            requests.push_back({platform.clock.now(), *request.form, messagesOf(request)});
            return std::exchange(reply_, emptyReply());
        });
        platform.timers.every(scope, 1s, [this] { connect.watchDogTik(); });
        connect.run();
        exchange();
    }

    /// Waits for the next request, answers it, and gives the messages that it carried.
    Json exchangeRaw(HttpReply reply) {
        reply_ = std::move(reply);
        const std::size_t before = requests.size();
        for (const Millis start = platform.clock.now(); requests.size() == before; wait(frameTime))
            if (platform.clock.now() - start > 1h)
                throw std::runtime_error("the link has stopped");
        return requests.back().messages;
    }

    Json exchange(const Json& messages = Json::object()) {
        return exchangeRaw({.body = clsBase64::encode(messages.dump())});
    }

    /// Between the last two requests, in whole half seconds.
    [[nodiscard]] double lastPause() const {
        return std::floor((requests.back().at - requests[requests.size() - 2].at) / 500ms) / 2;
    }

    static Json message(std::string_view type, std::string_view listener, const Json& data = {},
                        Json status = Json::object()) {
        status["type"] = type;
        status["listener"] = listener;
        return {{"status", status}, {"data", data}};
    }

    static std::vector<Json> ofType(const Json& messages, std::string_view type) {
        std::vector<Json> found;
        for (const Json& each : messages)
            if (textOf(each["status"], "type") == type)
                found.push_back(each);
        return found;
    }

    std::vector<Request> requests;
    Scope scope;

private:
    static HttpReply emptyReply() { return {.body = clsBase64::encode("{}")}; }

    HttpReply reply_ = emptyReply();
};

} // namespace zindle
