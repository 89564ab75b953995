// The friends' list: its content, which the list fills itself, one of its rows, and a row's avatar.
#pragma once

#include "layouts/layout_data.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutData z__clsFbFriend{.param = {refPoint}, .variants = {
    {ScreenType::normal, ScreenFormat::f133, {}},
    {ScreenType::large, ScreenFormat::f133, {}},
}};

// The row's background starts at y 108 in both variants, 162 - 54 in normal and 152 - 44 in large,
// so changing its height means moving its centre too. The other parts share one centre line, one
// unit above the background's.
inline constexpr LayoutData z__clsFbFriendItem{.param = {refPoint}, .variants = {
    {ScreenType::normal, ScreenFormat::f133, {
        {"glyphText_fbFriendNumber", 263, 161, 125, 48},
        {"glyphText_fbFriendName",   419, 161, 109, 42},
        {"glyphText_fbFriendScore",  963, 161, 109, 42},
        {"object_clsFbFriendImage",  357, 161, 88,  88},
        {"button_inviteFbFriend",    879, 161, 171, 72},
        {"image_itemBgFb",           599, 162, 768, 108},
    }},
    {ScreenType::large, ScreenFormat::f133, {
        {"glyphText_fbFriendNumber", 261, 151, 109, 42},
        {"glyphText_fbFriendName",   401, 151, 99,  38},
        {"glyphText_fbFriendScore",  963, 151, 99,  38},
        {"object_clsFbFriendImage",  345, 151, 74,  74},
        {"button_inviteFbFriend",    889, 151, 152, 64},
        {"image_itemBgFb",           599, 152, 768, 88},
    }},
}};

// The border and the default picture share a centre, so the border shows as a rim of (92 - 84) / 2
// = 4 units. Both variants use the same numbers, although the row's place for the avatar is 88
// wide in normal and 74 in large.
inline constexpr LayoutData z__clsFbFriendImage{.param = {refPoint}, .variants = {
    {ScreenType::normal, ScreenFormat::f133, {
        {"image_fbFriendImageBorder2", 261, 154, 92, 92},
        {"image_fbFriendImageDefault", 261, 154, 84, 84},
    }},
    {ScreenType::large, ScreenFormat::f133, {
        {"image_fbFriendImageBorder2", 261, 154, 92, 92},
        {"image_fbFriendImageDefault", 261, 154, 84, 84},
    }},
}};
// clang-format on

} // namespace zindle
