// The lobby: the high score along the top edge and, on all but squat screens, the flags along the bottom.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
/// From the middle of the screen to its top or bottom.
template <ScreenFormat format>
inline constexpr double lobbyEdge = 384 * valueOf(format);

// Drawn for f133 alone, with its edge worked out by hand: 384 * 1.33 = 510.72, so the score at 33
// below the top is at about -478. Continue and play share one box, and continue, listed first, is
// the upper one.
inline constexpr LayoutItem squatLobby[]{
    {"glyphText_highScore",         0, -478, 96,  40},
    {"image_game_control_large_bg", 0, -476, 768, 70},
    {"button_continue",             0, 210,  440, 108},
    {"button_play",                 0, 210,  440, 108},
    {"image_option_game_name",      0, -150, 509, 284},
    {"image_sticker",               0, -150, 670, 432},
    {"image_global_mask",           0, 0,    768, 1024},
    {"image_option_bg",             0, 0,    900, 1400},
};

// What hangs on an edge is placed from lobbyEdge, the rest from the middle. For f150 the edge is
// 576, so the flags are at 506 and the top strip at -541, its upper side exactly on -576. The
// bound must match the list: a seventeenth item would not compile, and a removed one would leave a
// box with an empty name and no size.
template <ScreenFormat format>
inline constexpr LayoutItem tallLobby[16]{
    {"button_flag_uk",              -329, lobbyEdge<format> - 70, 84,  60},
    {"button_flag_us",              -235, lobbyEdge<format> - 70, 84,  60},
    {"button_flag_de",              -141, lobbyEdge<format> - 70, 84,  60},
    {"button_flag_fr",              -47,  lobbyEdge<format> - 70, 84,  60},
    {"button_flag_es",              47,   lobbyEdge<format> - 70, 84,  60},
    {"button_flag_it",              141,  lobbyEdge<format> - 70, 84,  60},
    {"button_flag_ru",              235,  lobbyEdge<format> - 70, 84,  60},
    {"button_flag_ua",              329,  lobbyEdge<format> - 70, 84,  60},
    {"glyphText_highScore",         0,    33 - lobbyEdge<format>, 96,  40},
    {"image_game_control_large_bg", 0,    35 - lobbyEdge<format>, 768, 70},
    {"button_continue",             0,    210,                    440, 108},
    {"button_play",                 0,    210,                    440, 108},
    {"image_option_game_name",      0,    -150,                   509, 284},
    {"image_sticker",               0,    -150,                   670, 432},
    {"image_global_mask",           0,    0,                      768, 2 * lobbyEdge<format>},
    {"image_option_bg",             0,    0,                      900, 1400},
};

// The format is used twice, for the design's edges and for the shift to the middle, and both must
// agree. For f150 the flags land at 108 + 576 + 506 = 1190, which is 70 above the bottom at 1260.
template <ScreenType type, ScreenFormat format>
inline constexpr LayoutVariant lobbyWithFlags = centred<type, format, tallLobby<format>>;

// Both types list all seven formats. The type doesn't alter a single position; only the format
// does. A new format needs a line under each type.
inline constexpr LayoutData z__clsLobbyScreen{.root = "clsLobbyScreen", .param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, squatLobby>,
    lobbyWithFlags<ScreenType::large, ScreenFormat::f150>,
    lobbyWithFlags<ScreenType::large, ScreenFormat::f160>,
    lobbyWithFlags<ScreenType::large, ScreenFormat::f166>,
    lobbyWithFlags<ScreenType::large, ScreenFormat::f170>,
    lobbyWithFlags<ScreenType::large, ScreenFormat::f177>,
    lobbyWithFlags<ScreenType::large, ScreenFormat::f180>,
    centred<ScreenType::normal, ScreenFormat::f133, squatLobby>,
    lobbyWithFlags<ScreenType::normal, ScreenFormat::f150>,
    lobbyWithFlags<ScreenType::normal, ScreenFormat::f160>,
    lobbyWithFlags<ScreenType::normal, ScreenFormat::f166>,
    lobbyWithFlags<ScreenType::normal, ScreenFormat::f170>,
    lobbyWithFlags<ScreenType::normal, ScreenFormat::f177>,
    lobbyWithFlags<ScreenType::normal, ScreenFormat::f180>,
}};
// clang-format on

} // namespace zindle
