// The how-to-play popup: three pictures down a diagonal, and a text beside the first and the last.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem squatHelp[]{
    {"button_close",        -288, 412,  100, 100},
    {"button_continue",     0,    412,  384, 94},
    {"glyphText_titleHelp", 0,    -424, 172, 66},
    {"glyphText_textPart1", -16,  -320, 104, 40},
    {"glyphText_textPart2", -330, 144,  104, 40},
    {"image_imgHelpPic1",   -191, -256, 286, 219},
    {"image_imgWay",        0,    -24,  286, 219},
    {"image_imgHelpPic2",   191,  208,  286, 219},
    {"image_popupBg",       0,    0,    740, 996},
};

// The popup is 80 units taller than the squat one but equally wide, so the pictures grow only to
// 300 by 230. They step down by 248, which leaves 18 units between one picture's bottom and the
// next one's top.
inline constexpr LayoutItem tallHelp[]{
    {"button_close",        -288, 446,  100, 100},
    {"button_continue",     0,    446,  384, 94},
    {"glyphText_titleHelp", 0,    -456, 172, 66},
    {"glyphText_textPart1", -16,  -340, 104, 40},
    {"glyphText_textPart2", -330, 156,  104, 40},
    {"image_imgHelpPic1",   -184, -276, 300, 230},
    {"image_imgWay",        0,    -28,  300, 230},
    {"image_imgHelpPic2",   184,  220,  300, 230},
    {"image_popupBg",       0,    0,    740, 1076},
};

// The format picks the design here, not the screen type: f133 and f150 take the squat one, f177
// and f180 the tall one. The arrays are template arguments, so they must keep static storage.
inline constexpr LayoutData z__clsHelp{.param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, squatHelp>,
    centred<ScreenType::large, ScreenFormat::f180, tallHelp>,
    centred<ScreenType::normal, ScreenFormat::f150, squatHelp>,
    centred<ScreenType::normal, ScreenFormat::f177, tallHelp>,
    centred<ScreenType::normal, ScreenFormat::f180, tallHelp>,
}};
// clang-format on

} // namespace zindle
