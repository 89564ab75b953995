// The part of the profile that tunes where new boxes are placed.
#pragma once

namespace zindle {

enum class LuckDir { down, up };

constexpr const char* nameOf(LuckDir direction) {
    return direction == LuckDir::up ? "up" : "down";
}

struct LuckFields {
    double currluckValue = 0;
    double currluck = 0;
    double upperluck = 30;
    double lowerluck = -20;
    LuckDir luckDir = LuckDir::down;
    double luckFazaWav = 0;
    double luckShift = 20;
    double luckShiftDeltaStep = -0.07;
    double currluckShift = 20;
    double luckShiftDeltaStepBack = 3;
    double outluck = 0;
    double currFull = 0;
    double upperFull = 70;
    double lowerFull = 30;
};

} // namespace zindle
