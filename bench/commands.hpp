// The drive's commands, as the benchmark gives them.
#pragma once

#include "programs/drive/drive.hpp"

namespace zindle {

/// Runs commands separated by ";". A refused one throws: a figure of the wrong screen would be worthless.
void carryOut(Drive& drive, std::string_view commands);

/// A swipe by chance that fits every board. It may be blocked.
std::string anySwipe(Random& random);

} // namespace zindle
