// Counts the calls of operator new.
#pragma once

#include <cstddef>

namespace zindle {

/// Made by this thread so far.
std::size_t allocationCount();

} // namespace zindle
