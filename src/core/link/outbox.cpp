#include "core/link/outbox.hpp"

#include <algorithm>

namespace zindle {

bool Outbox::queue(const std::string& id, const JsonValue& message, Origin origin) {
    EncodedMessage encoded = encodeMessage(id, message);
    if (origin == Origin::answer && (answerCount_ == mostAnswers || encoded.size() > longestAnswerData))
        return false;
    acknowledge(id); // a message of the same id gives way
    answerCount_ += origin == Origin::answer ? 1 : 0;
    waiting_.insert_or_assign(id, Entry{std::move(encoded), queuedCount_++, origin});
    return true;
}

void Outbox::queueAcknowledgement(const std::string& id, const JsonValue& acknowledgement) {
    acknowledgements_.insert_or_assign(id, encodeMessage(id, acknowledgement));
}

void Outbox::acknowledge(const std::string& id) {
    const auto entry = waiting_.find(id);
    if (entry == waiting_.end())
        return;
    answerCount_ -= entry->second.origin == Origin::answer ? 1 : 0;
    waiting_.erase(entry);
}

std::vector<EncodedMessage> Outbox::nextRequest() {
    const auto acknowledgements = std::exchange(acknowledgements_, {});
    std::vector<EncodedMessage> messages;
    messages.reserve(acknowledgements.size() + waiting_.size());
    for (const auto& [id, acknowledgement] : acknowledgements)
        messages.push_back(acknowledgement);
    std::size_t answerData = 0;
    for (const auto& entry : byPriority()) {
        // An acknowledgement under the same id goes first; the message goes in the request after.
        if (acknowledgements.contains(entry->first))
            continue;
        const EncodedMessage& message = entry->second.message;
        if (entry->second.origin == Origin::answer) {
            if (answerData + message.size() > longestAnswerData)
                continue;
            answerData += message.size();
        }
        messages.push_back(message);
    }
    return messages;
}

std::vector<std::string> Outbox::waitingIds() const {
    std::vector<std::string> ids;
    ids.reserve(waiting_.size());
    for (const auto& [id, entry] : waiting_)
        ids.push_back(id);
    return ids;
}

void Outbox::clear() {
    waiting_.clear();
    acknowledgements_.clear();
    answerCount_ = 0;
}

std::vector<Outbox::Waiting::const_iterator> Outbox::byPriority() const {
    std::vector<Waiting::const_iterator> entries;
    entries.reserve(waiting_.size());
    for (auto entry = waiting_.begin(); entry != waiting_.end(); ++entry)
        entries.push_back(entry);
    std::ranges::sort(entries, {}, [](const auto& entry) {
        return std::pair(entry->second.origin != Origin::own, entry->second.order);
    });
    return entries;
}

} // namespace zindle
