// The toolkit's own child objects, by the module names that layouts know them under.
#pragma once

#include "toolkit/ui.hpp"

namespace zindle {

struct Core;

/// "clsCounter", "clsSliderMusic" and "clsSliderSound", for the table that `ui.modules` refers to.
ObjectMakers toolkitModules(Ui& ui, Core& core);

} // namespace zindle
