#include "core/link/message_ids.hpp"

#include <algorithm>

namespace zindle {
namespace {

/// Draws before the ids are walked in order from the last one drawn, which bounds the work when most are
/// taken.
constexpr int mostDraws = 64;

} // namespace

bool MessageIds::isOwn(std::string_view id) {
    return id.size() == 7 && id.front() != '0' &&
           std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
}

void MessageIds::take(std::string_view id) {
    if (!isOwn(id))
        return;
    const int number = std::stoi(std::string(id));
    if (!isTaken(number)) {
        taken_[static_cast<std::size_t>(number - lowest)] = true;
        ++takenCount_;
    }
}

std::string MessageIds::next(Random& random, const std::function<bool(const std::string&)>& isBusy) {
    // A run that has given every id begins again; the messages that still wait keep theirs.
    if (takenCount_ == taken_.size()) {
        taken_.assign(taken_.size(), false);
        takenCount_ = 0;
    }
    const auto isFree = [&](int id) { return !isTaken(id) && !isBusy(std::to_string(id)); };
    int id = random.between(lowest, highest);
    for (int draw = 1; draw < mostDraws && !isFree(id); ++draw)
        id = random.between(lowest, highest);
    for (int walked = 0; !isFree(id) && walked < highest - lowest; ++walked)
        id = id == highest ? lowest : id + 1;
    const std::string text = std::to_string(id);
    take(text);
    return text;
}

} // namespace zindle
