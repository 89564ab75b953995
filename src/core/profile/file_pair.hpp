// Two files of the documents folder that change together or not at all, and the copies kept of them.
//
// Both are first written whole under the names "<name>.new", the leader last. Once the leader's is there,
// the change counts, and whoever comes next finishes it by renaming; until then, the follower's is void.
// Every step is atomic and the renaming can be repeated, so a kill at any point, also during a recovery,
// leaves the old pair or the new one.
//
// A change whose files are not whole is never finished. A copy of its staged follower is kept first, and
// then setting the leader aside keeps it and voids the change at once. A copy is made beside the file it
// keeps, which stays where it is, so a kill never leaves the pair's names without the pair that was in force.
// No file that a link of the pair leads to is removed, replaced or moved away, whatever its name.
#pragma once

#include "platform/console.hpp"
#include "platform/files.hpp"

#include <span>
#include <vector>

namespace zindle {

class FilePair {
public:
    /// Whether a file may stand as one of the pair.
    using Check = std::function<bool(const FileContent&)>;

    FilePair(Files& files, const Console& console, std::string_view leader, std::string_view follower,
             Check isWhole);

    /// Finishes an interrupted change whose files are whole, or keeps them and voids it. True when nothing
    /// but the two files is left of it. Where a staged file cannot be read, it changes nothing.
    bool settle();
    /// A staged name that holds no part of the pair in force and yet is still there after `settle`, such as
    /// one that can be neither removed nor set aside.
    [[nodiscard]] std::optional<std::string> unsettled() const;

    struct Names {
        std::string leader;
        std::string follower;
    };
    /// Where the pair in force stands. That is under a staged name only while `settle` fails to finish a
    /// whole change.
    [[nodiscard]] Names current() const;
    /// The same, or nothing where a staged file cannot be read, so that it cannot be told.
    [[nodiscard]] std::optional<Names> inForce() const;

    /// Reads one of the names. The pair's own are read through a symbolic link too, as the file that it
    /// names, so that a save kept elsewhere is played on; a save then puts a plain file in the link's place.
    /// A staged name is read only as the regular file that it is: staged, a link to the pair in force
    /// would replace that pair with itself.
    [[nodiscard]] FileContent read(std::string_view name) const;

    /// After false, the old pair or the new one stands.
    bool write(std::string_view leaderBytes, std::string_view followerBytes);

    /// Keeps what these names hold under "<name>.<label>-N" too, and says why on the console; the names
    /// hold it still. What is kept already is not kept again, and names that hold nothing are passed over.
    /// After false, a later call takes up what this one left.
    bool keep(std::span<const std::string> names, std::string_view label, std::string_view reason);

private:
    [[nodiscard]] Links linksOf(std::string_view name) const;
    [[nodiscard]] bool isStaged(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> stagedNames() const;
    /// Nothing when a staged file cannot be read, so that nothing can be told.
    [[nodiscard]] std::optional<bool> isChangeWhole() const;
    /// Moves what a staged name holds to `kept`, and says why on the console; a link is then kept as what it
    /// names.
    bool setAside(const std::string& name, const std::string& kept, std::string_view reason);
    /// Settles a change whose files are known to be whole.
    bool finish();
    bool promote(std::string_view name);
    /// Before the file under `name` goes or moves, a name of the pair that is a link to it, but for
    /// `landing`, where it moves, gets a plain file of the same bytes in the link's place: what a link of
    /// the pair leads to is the player's, and never goes from under it.
    bool release(std::string_view name, std::string_view landing = {});
    bool voidChange();
    /// The ending under which `names` can be kept: none of them is kept under it yet, or only as it is.
    [[nodiscard]] std::string keptEnding(std::span<const std::string> names, std::string_view label) const;

    Files& files_;
    const Console& console_;
    std::string leader_;
    std::string follower_;
    Check isWhole_;
};

} // namespace zindle
