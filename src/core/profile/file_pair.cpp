#include "core/profile/file_pair.hpp"

#include "platform/quoted.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace zindle {
namespace {

std::string staged(std::string_view name) {
    return std::string(name) + ".new";
}

} // namespace

FilePair::FilePair(Files& files, const Console& console, std::string_view leader, std::string_view follower,
                   Check isWhole)
    : files_(files), console_(console), leader_(leader), follower_(follower), isWhole_(std::move(isWhole)) {}

bool FilePair::settle() {
    return isStaged(leader_) && !isChangeWhole() ? voidChange() : finish();
}

FilePair::Names FilePair::current() const {
    if (!isStaged(leader_) || !isChangeWhole())
        return {leader_, follower_};
    return {staged(leader_), isStaged(follower_) ? staged(follower_) : follower_};
}

FileContent FilePair::read(std::string_view name) const {
    return files_.read(Folder::documents, name, linksOf(name));
}

bool FilePair::write(std::string_view leaderBytes, std::string_view followerBytes) {
    // A leader still staged from an earlier change would vouch for a follower that is not its own.
    if (!settle())
        return false;
    const bool isWritten =
        files_.write(staged(follower_), followerBytes) && files_.write(staged(leader_), leaderBytes);
    // Even a failed write may have staged the leader, whose change is this one's own and whole.
    return finish() && isWritten;
}

bool FilePair::keep(std::span<const std::string> names, std::string_view label, std::string_view reason) {
    std::vector<std::string> present;
    std::ranges::copy_if(names, std::back_inserter(present),
                         [this](const std::string& name) { return files_.exists(Folder::documents, name); });
    const std::string ending = keptEnding(present, label);
    for (const std::string& name : present) {
        const std::string kept = name + ending;
        if (!files_.exists(Folder::documents, kept) && !files_.keep(name, kept, linksOf(name)))
            return false;
        console_.print("ERROR: {}; {} is kept as {}", reason, inQuotes(name), inQuotes(kept));
    }
    return true;
}

Links FilePair::linksOf(std::string_view name) const {
    return name == leader_ || name == follower_ ? Links::follow : Links::refuse;
}

bool FilePair::isStaged(std::string_view name) const {
    return files_.exists(Folder::documents, staged(name));
}

std::vector<std::string> FilePair::stagedNames() const {
    std::vector<std::string> names;
    for (const std::string* name : {&follower_, &leader_})
        if (isStaged(*name))
            names.push_back(staged(*name));
    return names;
}

bool FilePair::isChangeWhole() const {
    return std::ranges::all_of(stagedNames(), [this](const std::string& name) {
        return isWhole_(files_.read(Folder::documents, name));
    });
}

bool FilePair::finish() {
    if (isStaged(leader_))
        return promote(follower_) && promote(leader_);
    if (!isStaged(follower_))
        return true;
    // A folder under the name cannot be removed as a file is, but kept aside it is out of the way all the
    // same.
    const std::string voidFollower = staged(follower_);
    return release(voidFollower) &&
           (files_.remove(voidFollower) ||
            keep({&voidFollower, 1}, "unreadable", fmt::format("{} cannot be read", inQuotes(voidFollower))));
}

bool FilePair::promote(std::string_view name) {
    // A staged file that lands on its own link takes the link's place, as a save does.
    return !isStaged(name) ||
           (release(staged(name), name) && release(name) && files_.rename(staged(name), name));
}

bool FilePair::release(std::string_view name, std::string_view landing) {
    for (const std::string* live : {&leader_, &follower_}) {
        if (*live == name || *live == landing || !files_.isLinkTo(*live, name))
            continue;
        const FileContent content = files_.read(Folder::documents, *live, Links::follow);
        if (!content || !files_.write(*live, content.bytes))
            return false;
    }
    return true;
}

std::optional<std::string> FilePair::unsettled() const {
    const Names inForce = current();
    for (const std::string& name : stagedNames())
        if (name != inForce.leader && name != inForce.follower)
            return name;
    return std::nullopt;
}

bool FilePair::voidChange() {
    const std::vector<std::string> names = stagedNames();
    std::vector<std::string> unreadable;
    for (const std::string& name : names)
        if (!isWhole_(files_.read(Folder::documents, name)))
            unreadable.push_back(inQuotes(name));
    const std::string reason = fmt::format("{} cannot be read", fmt::join(unreadable, " and "));
    // The leader goes first: from then on the follower is void, whatever a kill leaves of it.
    return keep(names, "unreadable", reason) && release(staged(leader_)) && files_.remove(staged(leader_)) &&
           finish();
}

std::string FilePair::keptEnding(std::span<const std::string> names, std::string_view label) const {
    for (int number = 1;; ++number) {
        std::string ending = fmt::format(".{}-{}", label, number);
        const auto isFree = [&](const std::string& name) {
            const std::string kept = name + ending;
            return !files_.exists(Folder::documents, kept) || files_.isKeptAs(name, kept);
        };
        if (std::ranges::all_of(names, isFree))
            return ending;
    }
}

} // namespace zindle
