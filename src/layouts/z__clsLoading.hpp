// The loading scene: its text, the bar's fill and track, and the backdrop.
#pragma once

#include "layouts/layout_data.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutData z__clsLoading{.param = {refPoint}, .variants = {
    {ScreenType::large, ScreenFormat::f133, {
        {"glyphText_loading",       599.5, 652,   75,  30},
        {"image_button_blue_long",  598.5, 656,   361, 64},
        {"image_button_white_long", 598.5, 656,   361, 64},
        {"image_popupBg",           599,   629,   856, 1130},
        {"refSize",                 599,   620,   770, 1026},
    }},
    {ScreenType::large, ScreenFormat::f150, {
        {"glyphText_loading",       599.5, 686,   75,  30},
        {"image_button_blue_long",  598.5, 690,   361, 64},
        {"image_button_white_long", 598.5, 690,   361, 64},
        {"image_popupBg",           611,   674,   880, 1220},
    }},
    {ScreenType::large, ScreenFormat::f160, {
        {"glyphText_loading",       599.5, 728,   75,  30},
        {"image_button_blue_long",  598.5, 732,   361, 64},
        {"image_button_white_long", 598.5, 732,   361, 64},
        {"image_popupBg",           613,   715,   884, 1302},
    }},
    {ScreenType::large, ScreenFormat::f166, {
        {"glyphText_loading",       599.5, 728,   75,  30},
        {"image_button_blue_long",  598.5, 732,   361, 64},
        {"image_button_white_long", 598.5, 732,   361, 64},
        {"image_popupBg",           611.5, 739,   925, 1350},
    }},
    {ScreenType::large, ScreenFormat::f170, {
        {"glyphText_loading",       599.5, 748,   75,  30},
        {"image_button_blue_long",  598.5, 752,   361, 64},
        {"image_button_white_long", 598.5, 752,   361, 64},
        {"image_popupBg",           622.5, 769,   947, 1410},
    }},
    {ScreenType::large, ScreenFormat::f177, {
        {"glyphText_loading",       599.5, 772,   75,  30},
        {"image_button_blue_long",  598.5, 776,   361, 64},
        {"image_button_white_long", 598.5, 776,   361, 64},
        {"image_popupBg",           638.5, 787,   979, 1446},
    }},
    {ScreenType::large, ScreenFormat::f180, {
        {"glyphText_loading",       599.5, 776,   75,  30},
        {"image_button_blue_long",  598.5, 780,   361, 64},
        {"image_button_white_long", 598.5, 780,   361, 64},
        {"image_popupBg",           648.5, 797,   999, 1466},
    }},
    {ScreenType::normal, ScreenFormat::f133, {
        {"glyphText_loading",       600,   620.5, 98,  45},
        {"image_button_blue_long",  599.5, 627,   469, 96},
        {"image_button_white_long", 599.5, 627,   469, 96},
        {"image_popupBg",           612.5, 671,   883, 1214},
    }},
    {ScreenType::normal, ScreenFormat::f150, {
        {"glyphText_loading",       600,   681.5, 98,  45},
        {"image_button_blue_long",  599.5, 688,   469, 96},
        {"image_button_white_long", 599.5, 688,   469, 96},
        {"image_popupBg",           612.5, 671,   883, 1214},
    }},
    {ScreenType::normal, ScreenFormat::f160, {
        {"glyphText_loading",       600,   725.5, 98,  45},
        {"image_button_blue_long",  599.5, 732,   469, 96},
        {"image_button_white_long", 599.5, 732,   469, 96},
        {"image_popupBg",           624.5, 718,   907, 1308},
    }},
    {ScreenType::normal, ScreenFormat::f166, {
        {"glyphText_loading",       600,   735.5, 98,  45},
        {"image_button_blue_long",  599.5, 742,   469, 96},
        {"image_button_white_long", 599.5, 742,   469, 96},
        {"image_popupBg",           633.5, 739,   925, 1350},
    }},
    {ScreenType::normal, ScreenFormat::f170, {
        {"glyphText_loading",       600,   735.5, 98,  45},
        {"image_button_blue_long",  599.5, 742,   469, 96},
        {"image_button_white_long", 599.5, 742,   469, 96},
        {"image_popupBg",           633.5, 752,   925, 1376},
    }},
    {ScreenType::normal, ScreenFormat::f177, {
        {"glyphText_loading",       600,   745.5, 98,  45},
        {"image_button_blue_long",  599.5, 752,   469, 96},
        {"image_button_white_long", 599.5, 752,   469, 96},
        {"image_popupBg",           643.5, 788,   945, 1448},
    }},
    {ScreenType::normal, ScreenFormat::f180, {
        {"glyphText_loading",       600,   745.5, 98,  45},
        {"image_button_blue_long",  599.5, 752,   469, 96},
        {"image_button_white_long", 599.5, 752,   469, 96},
        {"image_popupBg",           643.5, 788,   945, 1448},
    }},
}};
// clang-format on

} // namespace zindle
