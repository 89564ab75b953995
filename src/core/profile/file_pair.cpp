#include "core/profile/file_pair.hpp"

#include "platform/quoted.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace zindle {
namespace {

constexpr std::string_view unreadable = "unreadable";

std::string staged(std::string_view name) {
    return std::string(name) + ".new";
}

} // namespace

FilePair::FilePair(Files& files, const Console& console, std::string_view leader, std::string_view follower,
                   Check isWhole)
    : files_(files), console_(console), leader_(leader), follower_(follower), isWhole_(std::move(isWhole)) {}

bool FilePair::settle() {
    if (!isStaged(leader_))
        return finish();
    const auto isWhole = isChangeWhole();
    // What cannot be read may be the newer game: nothing is done with it until it can be.
    return isWhole && (*isWhole ? finish() : voidChange());
}

std::optional<FilePair::Names> FilePair::inForce() const {
    if (!isStaged(leader_))
        return Names{leader_, follower_};
    const auto isWhole = isChangeWhole();
    if (!isWhole)
        return std::nullopt;
    return *isWhole ? Names{staged(leader_), isStaged(follower_) ? staged(follower_) : follower_}
                    : Names{leader_, follower_};
}

FilePair::Names FilePair::current() const {
    return inForce().value_or(Names{leader_, follower_});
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

std::optional<bool> FilePair::isChangeWhole() const {
    bool isWhole = true;
    for (const std::string& name : stagedNames()) {
        const FileContent content = files_.read(Folder::documents, name);
        if (content.status == ReadStatus::failed)
            return std::nullopt;
        isWhole = isWhole && isWhole_(content);
    }
    return isWhole;
}

bool FilePair::finish() {
    if (isStaged(leader_))
        return promote(follower_) && promote(leader_);
    if (!isStaged(follower_))
        return true;
    // A folder under the name cannot be removed as a file is, but set aside it is out of the way all the
    // same.
    const std::string voidFollower = staged(follower_);
    return release(voidFollower) &&
           (files_.remove(voidFollower) ||
            setAside(voidFollower, voidFollower + keptEnding({&voidFollower, 1}, unreadable),
                     fmt::format("{} cannot be read", inQuotes(voidFollower))));
}

bool FilePair::setAside(const std::string& name, const std::string& kept, std::string_view reason) {
    if (!files_.rename(name, kept))
        return false;
    console_.print("ERROR: {}; {} is kept as {}", reason, inQuotes(name), inQuotes(kept));
    // A link is kept as what it names, which the link would not hold once that is gone.
    if (const FileContent named = files_.read(Folder::documents, kept, Links::follow);
        named && files_.isLink(kept))
        return files_.write(kept, named.bytes);
    return true;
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
    for (const std::string* name : {&leader_, &follower_})
        if (isStaged(*name) && staged(*name) != inForce.leader && staged(*name) != inForce.follower)
            return staged(*name);
    return std::nullopt;
}

bool FilePair::voidChange() {
    const std::vector<std::string> names = stagedNames();
    std::vector<std::string> torn;
    for (const std::string& name : names)
        if (!isWhole_(files_.read(Folder::documents, name)))
            torn.push_back(inQuotes(name));
    const std::string reason = fmt::format("{} cannot be read", fmt::join(torn, " and "));
    const std::string ending = keptEnding(names, unreadable);
    // A staged follower is kept before the leader goes, for from then on it is void, whatever a kill leaves
    // of it. The leader is set aside, which keeps it and voids the change in one step. Where it can be
    // neither removed nor moved, the copy of the follower goes again, so that the folder stays as it was.
    const std::string follower = staged(follower_);
    const std::string keptFollower = follower + ending;
    const bool isFollowerKeptNow = isStaged(follower_) && !files_.exists(Folder::documents, keptFollower);
    if (isFollowerKeptNow) {
        if (!files_.keep(follower, keptFollower))
            return false;
        console_.print("ERROR: {}; {} is kept as {}", reason, inQuotes(follower), inQuotes(keptFollower));
    }
    const std::string leader = staged(leader_);
    if (release(leader) && setAside(leader, leader + ending, reason))
        return finish();
    // Only while the leader stands: once it has moved, a sync that failed after does not take it back.
    if (isFollowerKeptNow && isStaged(leader_))
        files_.remove(keptFollower);
    return false;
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
