// The credits popup. It stacks the texts itself, starting from the place of the first.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem largeCredits[]{
    {"button_close",                 -253, 363,  100, 100},
    {"image_imgAboutFirm2",          0,    -300, 300, 200},
    {"glyphText_titleProducer",      0,    -165, 55,  22},
    {"glyphText_bodyProducer",       0,    -128, 55,  22},
    {"glyphText_titleDirector",      0,    -91,  55,  22},
    {"glyphText_bodyDirector",       0,    -54,  55,  22},
    {"glyphText_titleDeveloper",     0,    -17,  55,  22},
    {"glyphText_bodyDeveloper",      0,    20,   55,  22},
    {"glyphText_titleIllustrator",   0,    57,   55,  22},
    {"glyphText_bodyIllustrator",    0,    94,   55,  22},
    {"glyphText_titleComposer",      0,    131,  55,  22},
    {"glyphText_bodyComposer",       0,    168,  55,  22},
    {"glyphText_titleSpecialThanks", 0,    205,  55,  22},
    {"glyphText_bodySpecialThanks",  0,    242,  55,  22},
    {"image_popupBg",                0,    0,    660, 880},
};

// The twelve texts are 41 apart, against 37 in the large design, so the last lies at -195 + 11 *
// 41 = 256. Since the popup stacks them from the first, moving that one shifts the whole column.
// Its top edge, -195 - 13 = -208, has to stay below the picture's bottom edge at -335 + 100 =
// -235. The close button sits 27 units inside the panel's left and bottom edges in both designs.
inline constexpr LayoutItem normalCredits[]{
    {"button_close",                 -283, 403,  100, 100},
    {"image_imgAboutFirm2",          0,    -335, 300, 200},
    {"glyphText_titleProducer",      0,    -195, 66,  26},
    {"glyphText_bodyProducer",       0,    -154, 66,  26},
    {"glyphText_titleDirector",      0,    -113, 66,  26},
    {"glyphText_bodyDirector",       0,    -72,  66,  26},
    {"glyphText_titleDeveloper",     0,    -31,  66,  26},
    {"glyphText_bodyDeveloper",      0,    10,   66,  26},
    {"glyphText_titleIllustrator",   0,    51,   66,  26},
    {"glyphText_bodyIllustrator",    0,    92,   66,  26},
    {"glyphText_titleComposer",      0,    133,  66,  26},
    {"glyphText_bodyComposer",       0,    174,  66,  26},
    {"glyphText_titleSpecialThanks", 0,    215,  66,  26},
    {"glyphText_bodySpecialThanks",  0,    256,  66,  26},
    {"image_popupBg",                0,    0,    720, 960},
};

// There is one variant for each screen type, so a design edit touches a single format entry.
// Unlike most of the centred popups, this one sets a root. Designated initialisers must follow the
// order in which the fields are declared, so the root stays before the param and the variants.
inline constexpr LayoutData z__clsPopupAbout{.root = "clsPopupAbout", .param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, largeCredits>,
    centred<ScreenType::normal, ScreenFormat::f150, normalCredits>,
}};
// clang-format on

} // namespace zindle
