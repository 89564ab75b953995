/*
 * Builds the table from module names to makers; each maker ignores the layout's parameters and
 * holds `ui` or `core` by reference, so both must outlive the table.
 */
#include "toolkit/modules.hpp"

#include "toolkit/widgets/counter.hpp"
#include "toolkit/widgets/volume_slider.hpp"

namespace zindle {

ObjectMakers toolkitModules(Ui& ui, Core& core) {
    return {
        {"clsCounter", [&ui](const ObjectParams&) { return std::make_unique<clsCounter>(ui); }},
        {"clsSliderMusic", [&core](const ObjectParams&) { return std::make_unique<clsSliderMusic>(core); }},
        {"clsSliderSound", [&core](const ObjectParams&) { return std::make_unique<clsSliderSound>(core); }},
    };
}

} // namespace zindle
