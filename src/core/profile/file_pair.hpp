// Two files of the documents folder that change together or not at all.
//
// Both are first written whole under the names "<name>.new", the leader last. Once the leader's is there,
// the change counts, and whoever comes next finishes it by renaming; until then, the follower's is void.
// Every step is atomic and the renaming can be repeated, so a kill at any point, also during a recovery,
// leaves the old pair or the new one.
#pragma once

#include "platform/files.hpp"

namespace zindle {

class FilePair {
public:
    FilePair(Files& files, std::string_view leader, std::string_view follower)
        : files_(files), leader_(leader), follower_(follower) {}

    /// Finishes or drops an interrupted change. True when nothing but the two files is left of it.
    bool settle();

    /// The name under which a file's present content stands. It is another only while `settle` fails.
    [[nodiscard]] std::string currentName(std::string_view name) const;

    /// After false, the old pair or the new one stands.
    bool write(std::string_view leaderBytes, std::string_view followerBytes);

private:
    [[nodiscard]] bool isStaged(std::string_view name) const;
    bool promote(std::string_view name);

    Files& files_;
    std::string leader_;
    std::string follower_;
};

} // namespace zindle
