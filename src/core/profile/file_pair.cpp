#include "core/profile/file_pair.hpp"

namespace zindle {
namespace {

std::string staged(std::string_view name) {
    return std::string(name) + ".new";
}

} // namespace

bool FilePair::settle() {
    if (isStaged(leader_))
        return promote(follower_) && promote(leader_);
    return !isStaged(follower_) || files_.remove(staged(follower_));
}

std::string FilePair::currentName(std::string_view name) const {
    return isStaged(leader_) && isStaged(name) ? staged(name) : std::string(name);
}

bool FilePair::write(std::string_view leaderBytes, std::string_view followerBytes) {
    // A leader still staged from an earlier change would vouch for a follower that is not its own.
    if (!settle())
        return false;
    const bool isWritten =
        files_.write(staged(follower_), followerBytes) && files_.write(staged(leader_), leaderBytes);
    return settle() && isWritten;
}

bool FilePair::isStaged(std::string_view name) const {
    return files_.exists(Folder::documents, staged(name));
}

bool FilePair::promote(std::string_view name) {
    return !isStaged(name) || files_.rename(staged(name), name);
}

} // namespace zindle
