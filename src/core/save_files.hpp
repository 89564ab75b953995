// Brings the profile and the step list from the documents folder and back.
#pragma once

#include "core/config.hpp"
#include "core/profile/file_pair.hpp"
#include "core/user_data.hpp"

namespace zindle {

class SaveFiles {
public:
    /// `isSoundStep` tells the step records that the game could have written.
    SaveFiles(Platform& platform, Config& config, UserData& userData,
              RecordCheck isSoundStep = isObjectRecord);

    /// Reads or creates the profile, completes it and fills the step list. It always leaves both usable, or
    /// throws FolderError, whose line tells the player what to do, where the folder holds a game that it
    /// cannot play on: a link of the pair that leads nowhere.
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
    void keepDamaged(const FilePair::Names& names, const std::vector<std::string>& fields,
                     const std::vector<std::string>& records);
    bool keepAside();

    Platform& platform_;
    Config& config_;
    UserData& userData_;
    RecordCheck isSoundStep_;
    FilePair pair_;
    Keeping keeping_;
    Scope work_;
};

} // namespace zindle
