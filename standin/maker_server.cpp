/*
 * Answers the game's requests in memory: a body is decoded into messages by id, new ones are
 * remembered and acknowledged, and scores and friend lists are acted on as well. Scores kept from
 * earlier messages feed the answers to friend lists. Those answers wait in the same pending map
 * that `queue` fills, and that map is added to the reply last, so an answer already travels in the
 * reply to the request that caused it. A pending message is repeated until an acknowledgement with
 * its id comes in.
 */
#include "standin/maker_server.hpp"

#include "core/bxlib.hpp"
#include "core/link/base64.hpp"
#include "platform/md5.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

// Below the 9.2e18 or so that 64 signed bits can hold, so the cast in `keepScore` cannot overflow.
constexpr double highestScore = 1e18;

// Everything after the marker counts as Base64, so `data` has to be the last field. The `&` is
// part of the marker: a body that begins with `data=` yields an empty value.
JsonValue envelopeOf(std::string_view body) {
    constexpr std::string_view field = "&data=";
    const std::size_t at = body.find(field);
    return at == body.npos ? JsonValue()
                           : JsonValue::decode(clsBase64::decode(body.substr(at + field.size())));
}

std::string typeOf(const Json& message) {
    return textOf(fieldOf(message, "status"), "type");
}

/// Ids and scores travel as texts or as numbers.
std::string asText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : encodeJson(value);
}

/// Always the same for one id and mode. About a third of the ids have none.
std::optional<std::int64_t> sampleScore(const std::string& id, const std::string& mode) {
    constexpr std::int64_t lowestCount = 20;
    constexpr std::int64_t countSpread = 1500;
    // Eight hex digits are 32 bits, which always fit.
    const auto hash = [](const std::string& text) { return std::stoll(md5(text).substr(0, 8), nullptr, 16); };
    // The id alone decides this, so a person without a score has none in any mode.
    if (hash(id) % 3 == 0)
        return {};
    // Gives whole hundreds from 2,000, which is 20 * 100, to 151,900, which is (20 + 1499) * 100.
    return (lowestCount + hash(id + mode) % countSpread) * 100;
}

} // namespace

std::string MakerServer::handle(std::string_view requestBody) {
    ++requestCount_;
    Json reply = Json::object();
    const JsonValue envelope = envelopeOf(requestBody);
    // A JSON encoder may write an empty record as an empty list.
    if (const Json& messages = fieldOf(*envelope, "data");
        messages.is_object() || (messages.is_array() && messages.empty())) {
        deviceInformation_ = JsonValue::decode(crypt_.decrypt(textOf(*envelope, "crypt")));
        for (const auto& [id, message] : messages.items()) {
            if (typeOf(message) == "acknowledge") {
                // An id that is no longer pending is simply ignored.
                pending_.erase(id);
            } else {
                take(id, message);
                // Sent for a repeated message too, although `take` drops it.
                reply[id] = *acknowledgement(queuedCount_);
            }
        }
        // After the loop, so that messages just acknowledged are gone and answers just queued are
        // in.
        for (const auto& [id, message] : pending_)
            reply[id] = *message;
    }
    return clsBase64::encode(encodeJson(reply));
}

std::string MakerServer::queue(std::string_view type, std::string_view listener, const JsonValue& data,
                               const JsonValue& header) {
    // The count serves as the time, which only has to put the messages in order.
    Json status{{"type", type}, {"listener", listener}, {"time", ++queuedCount_}};
    // Fields of the header win over those above if they share a name.
    if (header->is_object())
        status.update(*header);
    // Uses the count raised above: the first message has the time 1 and the id "s1".
    std::string id = "s" + std::to_string(queuedCount_); // never one of the game's, which are digits
    pending_[id] = JsonValue::record({{"status", status}, {"data", data}});
    return id;
}

std::vector<JsonValue> MakerServer::received(std::string_view type) const {
    std::vector<JsonValue> messages;
    for (const Received& each : received_)
        if (typeOf(*each.message) == type)
            messages.push_back(each.message);
    return messages;
}

void MakerServer::take(const std::string& id, const Json& message) {
    // A message comes again when the reply that acknowledged it was lost.
    const auto isSame = [&](const Received& each) { return each.id == id && *each.message == message; };
    if (std::ranges::any_of(received_, isSame))
        return;
    // A message pushed out here would count as new if it came again.
    if (received_.size() == receivedLimit)
        received_.pop_front();
    received_.push_back({id, message});

    if (typeOf(message) == "score")
        keepScore(fieldOf(message, "data"));
    else if (typeOf(message) == "friendList")
        answerFriendList(fieldOf(message, "data"));
}

void MakerServer::keepScore(const Json& data) {
    const auto score = toNumber(asText(fieldOf(data, "score")));
    if (!score || *score < 0 || *score > highestScore)
        return;
    // The messages of one request come in no order, so the best counts, not the last.
    std::int64_t& best = scores_[{asText(fieldOf(data, "meId")), textOf(data, "scoreType")}];
    // A new entry starts at 0, so even a score of 0 is kept, and from then on hides the sample
    // score. Fractions are cut off.
    best = std::max(best, static_cast<std::int64_t>(*score));
}

void MakerServer::answerFriendList(const Json& data) {
    const std::string mode = textOf(data, "scoreType");
    Json entries = Json::array();
    for (const Json& person : fieldOf(data, "friendList")) {
        if (!person.contains("id"))
            continue;
        // The id goes back in the type it came in; only the lookup uses its text.
        Json entry{{"id", person["id"]}, {"name", textOf(person, "name")}};
        // Someone without a score stays in the list, but without a `score` field.
        if (const auto score = scoreOf(asText(person["id"]), mode))
            entry["score"]["value"] = std::to_string(*score);
        entries.push_back(std::move(entry));
    }
    queue("friendScoreList", "facebook", Json{{"scoreType", mode}, {"friendScoreList", std::move(entries)}});
}

std::optional<std::int64_t> MakerServer::scoreOf(const std::string& id, const std::string& mode) const {
    const auto kept = scores_.find({id, mode});
    return kept == scores_.end() ? sampleScore(id, mode) : kept->second;
}

void serveInProcess(MakerServer& server, Http& http, std::string_view pingUrl) {
    // A request without a form is handled as an empty body, and so still counts as a request.
    http.serve(pingUrl, [&server](const HttpRequest& request) {
        return HttpReply{.body = server.handle(request.form.value_or(""))};
    });
}

} // namespace zindle
