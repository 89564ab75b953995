// The luck tuning panel: eight sliders above seven read-outs. One design serves every screen.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem tuningPanel[]{
    {"button_close",                            316,  442,  84,  84},
    {"object_clsSlider:0",                      0,    -412, 410, 71},
    {"object_clsSlider:1",                      0,    -314, 410, 71},
    {"object_clsSlider:2",                      0,    -216, 410, 71},
    {"object_clsSlider:3",                      0,    -118, 410, 71},
    {"object_clsSlider:4",                      0,    -20,  410, 71},
    {"object_clsSlider:fartShift",              0,    78,   410, 71},
    {"object_clsSlider:fartShiftDeltaStep",     0,    176,  410, 71},
    {"object_clsSlider:fartShiftDeltaStepBack", 0,    274,  410, 71},
    {"glyphText_currFieldFull",                 -235, 335,  60,  25},
    {"glyphText_step",                          0,    335,  60,  25},
    {"glyphText_score",                         235,  335,  60,  25},
    {"glyphText_fartDir",                       -190, 375,  60,  25},
    {"glyphText_currFartShift",                 170,  375,  60,  25},
    {"glyphText_fartFazaWav",                   0,    415,  60,  25},
    {"glyphText_outFart",                       0,    455,  60,  25},
    {"image_popupBg",                           0,    0,    760, 1010},
};

// Both variants have format f133, so their boxes are identical: each moves by 599 across and 108 +
// 510.72 = 618.72 down, which takes the close button from (316, 442) to (915, 1060.72). The
// background is 1010 high on a screen of 1021.44, so only 5.72 is left above and below it. The
// sliders are 98 apart and 71 high; another row would need the read-outs moved or the steps made
// smaller.
inline constexpr LayoutData z__clsPopupAlgo{.root = "clsPopupAlgo", .param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, tuningPanel>,
    centred<ScreenType::normal, ScreenFormat::f133, tuningPanel>,
}};
// clang-format on

} // namespace zindle
