// What a start does to a profile: a new one is made, an older one gains what it lacks.
#pragma once

#include "core/config.hpp"
#include "core/user_data.hpp"

#include <span>

namespace zindle {

UserData newProfile(const Config& config);

struct CompletedProfile {
    UserData profile;
    /// Where a field took its default for damage: it was unfit, or every profile has had it and this one
    /// lacks it. A field that only an older build's profile lacks is no damage.
    std::vector<std::string> damaged;
};

/// The profile for this start, from the JSON object that was saved. It counts the start. A classic step that
/// was damaged, or that the step list of `config` does not run down from, is taken from that list where it is
/// one unbroken run. `damagedRecords` are the keys that the list left out: the step of one of them is not
/// damaged itself.
CompletedProfile completeProfile(const Json& saved, const Config& config,
                                 std::span<const std::string> damagedRecords = {});

} // namespace zindle
