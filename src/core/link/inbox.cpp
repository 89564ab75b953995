#include "core/link/inbox.hpp"

#include <algorithm>

namespace zindle {
namespace {

constexpr std::string_view everyone = "all";

/// Null for a registration that was removed or whose owner has ended.
auto live(const auto& registration) {
    const auto held = registration.lock();
    return held && held->lease ? held : nullptr;
}

} // namespace

void Inbox::addListner(const Owner& owner, clsConnectListner listener) {
    std::erase_if(listenerList_, [](const auto& each) { return !each->lease; });
    auto added = std::make_shared<Registration>(Registration{&owner, Lease(owner), std::move(listener)});
    const auto earlier = std::ranges::find(listenerList_, &owner, &Registration::owner);
    (earlier == listenerList_.end() ? listenerList_.emplace_back() : *earlier) = std::move(added);
}

void Inbox::removeListner(const Owner& owner) {
    std::erase_if(listenerList_, [&](const auto& each) { return each->owner == &owner; });
}

bool Inbox::store(ReceivedMessage received) {
    const std::string id = received.message.status.index;
    if (inBuffer_.size() == mostWaiting && !inBuffer_.contains(id))
        return false;
    received.ttl = std::min(received.ttl, longestTtl);
    inBuffer_.insert_or_assign(id, std::move(received));
    return true;
}

void Inbox::deliver(const Answer& answer) {
    for (const auto& registration : registrations()) {
        if (!live(registration))
            continue;
        const std::string name = live(registration)->listener.name();
        for (const ReceivedMessage& received : getInDataList(name))
            if (const auto taker = live(registration))
                if (const auto reply = taker->listener.callBack(received.message))
                    answer(*reply);
    }
    drop(everyone);
}

void Inbox::reportError() const {
    for (const auto& registration : registrations())
        if (const auto hearer = live(registration))
            hearer->listener.error();
}

void Inbox::collectgarbage(std::int64_t wallSeconds) {
    std::erase_if(inBuffer_, [&](const auto& entry) {
        return static_cast<double>(wallSeconds - entry.second.localTime) > entry.second.ttl;
    });
}

std::vector<std::weak_ptr<Inbox::Registration>> Inbox::registrations() const {
    return {listenerList_.begin(), listenerList_.end()};
}

std::vector<ReceivedMessage> Inbox::getInDataList(const std::string& name) {
    std::vector<ReceivedMessage> taken;
    for (const auto& [id, received] : inBuffer_)
        if (const std::string& listener = received.message.status.listener;
            listener == name || listener == everyone)
            taken.push_back(received);
    drop(name);
    std::ranges::stable_sort(taken, {}, &ReceivedMessage::time);
    return taken;
}

void Inbox::drop(std::string_view listener) {
    std::erase_if(inBuffer_,
                  [&](const auto& entry) { return entry.second.message.status.listener == listener; });
}

} // namespace zindle
