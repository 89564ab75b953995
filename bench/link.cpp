// The work that the maker's server can give the game's thread with one reply.

#include "bench/figure.hpp"
#include "bench/staged_game.hpp"
#include "core/link/base64.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr int replayCount = 15;
constexpr Millis timedPlay = 5s;
constexpr double askedPause = 0.5; // seconds, so that many replies come within the time
constexpr int leastReplies = 5;
constexpr std::string_view emptyData = R"("data":{})";
constexpr std::string_view overflow = R"("data":1e999)";

Json command(std::string_view type, std::string_view listener, const Json& data) {
    return {{"status", {{"type", type}, {"listener", listener}, {"requestDelay", askedPause}}},
            {"data", data}};
}

std::string idOf(std::size_t count) {
    return fmt::format("{:06}", count);
}

/// As large as the link reads. The messages that it takes, the first in the order of their ids, make every
/// listener copy or overwrite the whole profile. The rest are small, which costs the decoder the most.
std::string heaviestReply(const Json& profile) {
    Json messages = Json::object();
    for (std::size_t count = 0; count < clsConnect::mostMessagesPerReply; ++count)
        messages[idOf(count)] = command(count % 2 == 0 ? "set" : "get", "all", {{"userData", profile}});

    const Json filler = command("get", "all", Json::object());
    const std::size_t fillerSize = encodeJson({{idOf(0), filler}}).size() - 1;
    const std::size_t room = clsConnect::longestReplyText - overflow.size();
    for (std::size_t size = encodeJson(messages).size(); size + fillerSize <= room; size += fillerSize)
        messages[idOf(messages.size())] = filler;

    // A number that no double holds, at the very end, has the whole text read three times.
    std::string text = encodeJson(messages);
    text.replace(text.rfind(emptyData), emptyData.size(), overflow);
    std::string reply = clsBase64::encode(text);
    if (reply.size() > clsConnect::longestReply)
        throw std::runtime_error("the heaviest reply is longer than the link reads");
    return reply;
}

std::string lightestReply() {
    return clsBase64::encode(encodeJson({{idOf(0), command("news", "nobody", Json::object())}}));
}

/// The slowest frame of the menu while the server gives every request that reply.
double slowestFrame(const std::function<std::string(const Json& profile)>& reply) {
    int replies = 0;
    StagedGame game(phoneScreen);
    Application& app = game.drive.game.app;
    game.platform.http.serve(app.config.pingUrl,
                             [&, body = reply(*profileJson(app.userData))](const HttpRequest&) {
                                 ++replies;
                                 return HttpReply{.body = body};
                             });
    app.connect.sendOutBuffer();
    double slowest = 0;
    for (Millis played{}; played < timedPlay; played += frameTime)
        slowest = std::max(slowest, millisOf([&] { game.platform.frame(frameTime); }));
    if (replies < leastReplies)
        throw std::runtime_error("the server link did not keep the pace that the replies asked for");
    return slowest;
}

double medianOf(const std::function<std::string(const Json& profile)>& reply) {
    std::vector<double> samples(replayCount);
    std::ranges::generate(samples, [&] { return slowestFrame(reply); });
    return median(samples);
}

Figure measureReply() {
    return {medianOf(heaviestReply), medianOf([](const Json&) { return lightestReply(); }),
            frameTime.count() / 4, "ms"};
}

} // namespace

void addLinkFigures() {
    addFigure("the slowest frame while the server's replies are the heaviest (floor: of one message)",
              measureReply);
}

} // namespace zindle
