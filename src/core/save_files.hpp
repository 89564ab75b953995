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
};

class SaveFiles {
public:
    SaveFiles(Platform& platform, Config& config, UserData& userData, StepChecks steps = {});

    /// Reads or creates the profile, completes it and fills the step list. It always leaves both usable, or
    /// throws FolderError, whose line tells the player what to do, where the folder holds a game that it
    /// cannot play on and changes nothing: a link of the pair that leads nowhere, a classic game of another
    /// board's size, or a staged name that can be neither removed nor set aside.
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

    [[nodiscard]] bool exists(const std::string& name) const;
    /// What stands under the pair's names before the start changes it.
    struct Found {
        FilePair::Names names;
        JsonValue profile;
        JsonValue steps;
    };
    [[nodiscard]] Found read();
    /// Throws where the folder holds what no start may play on.
    void refuseUnplayable(const FilePair::Names& names) const;
    void keepDamaged(const FilePair::Names& names, const std::vector<std::string>& fields,
                     const std::vector<std::string>& records);
    bool keepAside();

    Platform& platform_;
    Config& config_;
    UserData& userData_;
    StepChecks steps_;
    FilePair pair_;
    Keeping keeping_;
    Scope work_;
};

} // namespace zindle
