// Profile pictures for the sample friends: smiling sweets.
#pragma once

#include "platform/display/picture.hpp"

#include <string_view>

namespace zindle {

/// Colours, shape and face follow from the id.
Bitmap sampleAvatar(std::string_view id);

} // namespace zindle
