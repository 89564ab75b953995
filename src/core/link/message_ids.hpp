// The ids of the game's own messages to the maker's server, each given once.
#pragma once

#include "platform/random.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zindle {

/// The one place that gives ids. An id that this run has given, or that a saved message holds, is never
/// given again, whatever the generator's seed: the server takes a message under an id that it knows for a
/// resend of the one it had, and drops it.
class MessageIds {
public:
    /// Seven digits, as the game gives them.
    [[nodiscard]] static bool isOwn(std::string_view id);

    /// Marks an id as given, as that of a saved message. Any other id is never drawn anyway.
    void take(std::string_view id);
    /// A new id, drawn from `random` again while it is taken or `isBusy` holds for it.
    [[nodiscard]] std::string next(Random& random, const std::function<bool(const std::string&)>& isBusy);

private:
    static constexpr int lowest = 1'000'000;
    static constexpr int highest = 9'999'999;

    [[nodiscard]] bool isTaken(int id) const { return taken_[static_cast<std::size_t>(id - lowest)]; }

    // A bit for every id, so that the memory stays the same however many messages a run makes.
    std::vector<bool> taken_ = std::vector<bool>(highest - lowest + 1);
    std::size_t takenCount_ = 0;
};

} // namespace zindle
