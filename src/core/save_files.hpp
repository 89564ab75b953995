// Brings the profile and the step list from the documents folder and back.
#pragma once

#include "core/config.hpp"
#include "core/profile/file_pair.hpp"
#include "core/user_data.hpp"

namespace zindle {

class SaveFiles {
public:
    SaveFiles(Platform& platform, Config& config, UserData& userData);

    /// Reads or creates the profile, completes it and fills the step list. It always leaves both usable.
    void load();

    /// Raises `hScore` to the classic score and saves. False: the next save tries again.
    bool saveOnExit();
    /// Saves the profile as it stands. Its step records go along, or its step could be left without one.
    bool saveProfile();
    /// Runs `saveOnExit` after `delay`, whatever has become of the caller by then.
    void saveSoon(Millis delay);

private:
    /// Files that must get other names before anything is saved under theirs.
    struct Aside {
        std::vector<std::string> files; ///< the one that tells the reason last
        std::string reason;
        std::string_view label;
    };

    [[nodiscard]] bool exists(std::string_view name) const;
    /// A change that a kill interrupted counts only if what it staged can be read. If not, the older pair
    /// stays in force.
    void keepDamagedChangeAside();
    bool keepAside();
    bool moveAside();
    [[nodiscard]] std::string freeAsideEnding() const;

    Platform& platform_;
    Config& config_;
    UserData& userData_;
    FilePair pair_;
    Aside aside_;
    Scope work_;
};

} // namespace zindle
