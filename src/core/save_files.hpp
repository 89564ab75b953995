// Brings the profile and the step list from the documents folder and back.
#pragma once

#include "core/config.hpp"
#include "core/profile/file_pair.hpp"
#include "core/user_data.hpp"

namespace zindle {

/// What the game tells of a step record.
struct StepChecks {
    /// Whether the game could have written it on this screen.
    RecordCheck isSound = isObjectRecord;
    /// Whether it is sound on a board of another size than this screen's.
    RecordCheck isOfAnotherSize = [](const Json&) { return false; };
    /// A screen on which a record of another size is sound: `hint` where that is one.
    std::function<std::optional<Size>(const Json& record, std::optional<Size> hint)> screenOf =
        [](const Json&, std::optional<Size>) -> std::optional<Size> { return std::nullopt; };
};

class SaveFiles {
public:
    SaveFiles(Platform& platform, Config& config, UserData& userData, StepChecks steps = {});

    /// Reads or creates the profile, completes it and fills the step list. It always leaves both usable, or
    /// throws FolderError, whose line tells the player what to do. It stops before any change where the
    /// folder holds a game that it cannot read or play on: a file of the pair that cannot be read, a link of
    /// the pair that leads nowhere or to no file, a classic game of another board's size, or a staged name
    /// that can be neither removed nor set aside. Where a change of the start fails, it stops there, as a
    /// kill would, and the next start takes up what a kill would leave: so it plays only where its changes,
    /// which are those of a save, can be made.
    void load();

    /// Raises `hScore` to the classic score and saves. False: the next save tries again.
    bool saveOnExit();
    /// Saves the profile as it stands. Its step records go along, or its step could be left without one.
    bool saveProfile();
    /// Runs `saveOnExit` after `delay`, whatever has become of the caller by then.
    void saveSoon(Millis delay);

private:
    /// Files that are kept under other names too, before anything is saved under theirs.
    struct Keeping {
        std::vector<std::string> files;
        std::string reason;
        std::string_view label;
    };

    void loadHeld();
    [[nodiscard]] bool exists(const std::string& name) const;
    /// What stands under the pair's names before the start changes it.
    struct Found {
        FilePair::Names names;
        JsonValue profile;
        JsonValue steps;
    };
    [[nodiscard]] Found read();
    /// The one way in to a file of the pair: what it holds, nothing when it is missing, or a stop where it
    /// cannot be read. Bytes that make no game are left to the caller, as damage.
    [[nodiscard]] JsonValue readLive(const std::string& name) const;
    /// Throws where the folder holds what no start may play on.
    void refuseUnplayable(const Found& found) const;
    /// The size of a screen on which these records play.
    [[nodiscard]] std::optional<Size> screenOfRecords(const Json& profile, const Json& steps) const;
    /// The stop for a change of the start that failed.
    [[nodiscard]] FolderError failure() const;
    bool save();
    void keepDamaged(const FilePair::Names& names, const std::vector<std::string>& fields,
                     const std::vector<std::string>& records);
    bool keepAside();

    Platform& platform_;
    Config& config_;
    UserData& userData_;
    StepChecks steps_;
    /// The lines of a start wait for its end: a start that stops says one line.
    std::optional<std::vector<std::string>> heldLines_;
    Console console_;
    FilePair pair_;
    Keeping keeping_;
    Scope work_;
};

} // namespace zindle
