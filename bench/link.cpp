// The work that the maker's server can give the game's thread with one reply.

#include "bench/figure.hpp"
#include "bench/staged_game.hpp"
#include "core/link/base64.hpp"
#include "core/link/honest_server.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr int replayCount = 15;
constexpr Millis timedPlay = 5s;
constexpr double askedPause = 0.5; // seconds, so that many replies come within the time
constexpr int leastReplies = 5;

namespace honest = honest_server;

Json command(std::string_view type, std::string_view listener, const Json& data, double time = 0) {
    return {
        {"status", {{"type", type}, {"listener", listener}, {"time", time}, {"requestDelay", askedPause}}},
        {"data", data}};
}

std::string idOf(std::size_t count) {
    return fmt::format("{:07}", count);
}

/// Letters that many encoders write as "\u0416".
std::string cyrillic(std::size_t letters) {
    std::string text;
    for (std::size_t letter = 0; letter < letters; ++letter)
        text += "Ж";
    return text;
}

/// The longest reply of an honest server: the acknowledgements of all that the game may queue, a "set" of
/// the whole profile with long announcements, the answer to a friend list of long names, and many messages
/// of its own that wait. The oldest, which the link takes, are the heaviest.
std::string honestReply(const Json& profile) {
    Json changes = profile;
    for (auto& [name, popup] : changes["popup"].items()) {
        for (const char* text : {"title", "a", "b"})
            popup["body"]["text"][text]["text"] = cyrillic(honest::longestAnnouncementText);
        for (const char* button : {"a", "b"})
            popup["body"]["button"][button]["text"] = cyrillic(honest::longestAnnouncementText);
    }
    Json friends = Json::array();
    for (std::size_t count = 0; count < honest::friendsAnswered; ++count)
        friends.push_back({{"id", std::to_string(100'000'000'000 + count)},
                           {"name", cyrillic(honest::longestName)},
                           {"score", {{"value", "123456700"}}}});

    Json messages = Json::object();
    double time = 0;
    messages["s-set"] = command("set", "userData", {{"userData", changes}}, ++time);
    messages["s-friends"] = command("friendScoreList", "facebook",
                                    {{"scoreType", "normal"}, {"friendScoreList", friends}}, ++time);
    const Json pending = command("news", "stats", "", 0);
    const std::string padding(honest::pendingMessageSize - encodeJson(pending).size(), 'x');
    for (std::size_t count = 0; count < honest::pendingMessages; ++count)
        messages[fmt::format("s-{}", count)] = command("news", "stats", padding, ++time);
    const Json acknowledgement{{"status", {{"type", "acknowledge"}, {"time", 1'767'052'800}}}};
    for (std::size_t count = 0;
         count < clsConnect::longestBacklog + Outbox::mostAnswers + honest::otherOwnMessages; ++count)
        messages[idOf(1'000'000 + count)] = acknowledgement;
    return clsBase64::encode(messages.dump(-1, ' ', /*ensure_ascii=*/true));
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

double lightestFrame() {
    return medianOf([](const Json&) { return lightestReply(); });
}

Figure measureHonestReply() {
    return {medianOf(honestReply), lightestFrame(), frameTime.count() / 4, "ms"};
}

} // namespace

void addLinkFigures() {
    addFigure("the slowest frame while the server's replies are the heaviest (floor: of one message)",
              measureHonestReply);
}

} // namespace zindle
