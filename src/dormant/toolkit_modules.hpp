// The dormant modules of the core and the toolkit, by name.
#pragma once

#include "app/modules.hpp"

namespace zindle {

void addDormantToolkit(Application& app, ModuleTable& table);

} // namespace zindle
