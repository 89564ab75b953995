// What the maker's server may read and change in the profile.
#pragma once

#include "core/connect.hpp"
#include "core/user_data.hpp"

namespace zindle {

/// Registers the profile as the listener "userData", for as long as `owner` lasts.
void addProfileListner(clsConnect& connect, const Owner& owner, UserData& userData,
                       std::function<void(const std::string& popupName)> openPopup);

} // namespace zindle
