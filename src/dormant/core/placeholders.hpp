// Two modules that hold a name and nothing else.
#pragma once

#include "platform/display/node.hpp"

namespace zindle {

struct clsImage {};

/// Where an advert would stand. The game shows none.
class clsAds final : public Group {};

} // namespace zindle
