// What a start does to a profile: a new one is made, an older one gains what it lacks.
#pragma once

#include "core/config.hpp"
#include "core/user_data.hpp"

namespace zindle {

UserData newProfile(const Config& config);

/// The profile for this start, from the JSON object that was saved. It counts the start.
UserData completeProfile(const Json& saved, const Config& config);

} // namespace zindle
