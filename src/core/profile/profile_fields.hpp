// The profile's fields by their saved names, with the values that each may hold. This one description
// serves both reading and writing: `field` is called with a name, the member and, for numbers, a range.
#pragma once

#include "core/user_data.hpp"

#include <concepts>

namespace zindle {

struct ValueRange {
    double low = 0;
    double high = 0;
};

// Wide enough for anything that play can reach, and narrow enough for the game's sums not to overflow.
namespace sane {
constexpr ValueRange unit{0, 1};
constexpr ValueRange count{0, 1e9};
constexpr ValueRange tally{0, 1e15};
constexpr ValueRange tuning{-1e6, 1e6};
constexpr ValueRange amount{0, 1e6};
constexpr ValueRange scale{0, 100};
constexpr ValueRange duration{0, 60'000};
constexpr std::size_t textBytes = 2000;
} // namespace sane

template <class Given, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<Given>, Record>;

void describe(auto& field, MaybeConst<ModeState> auto& mode) {
    field("step", mode.step, sane::count);
    field("score", mode.score, sane::tally);
    field("hScore", mode.hScore, sane::tally);
}

void describe(auto& field, MaybeConst<GameSetting> auto& setting) {
    field("isFirstStart", setting.isFirstStart, sane::unit);
    field("showHowToPlay", setting.showHowToPlay);
    field("normal", setting.normal);
    field("blitz", setting.blitz);
}

void describe(auto& field, MaybeConst<SocialProfile> auto& fb) {
    field("Id", fb.Id);
    field("Name", fb.Name);
    field("Birthday", fb.Birthday);
    field("Gender", fb.Gender);
    field("Timezone", fb.Timezone);
    field("Locale", fb.Locale);
    field("Location", fb.Location);
    field("Verified", fb.Verified);
    field("fbInviteFriendMess", fb.fbInviteFriendMess);
    field("fbShareText", fb.fbShareText);
}

void describe(auto& field, MaybeConst<StatsFilter> auto& stats) {
    field("logEventList", stats.logEventList);
    field("isLogAllEvent", stats.isLogAllEvent);
    field("eventCounter", stats.eventCounter, sane::tally);
}

void describe(auto& field, MaybeConst<PopupEntry> auto& entry) {
    field("isShow", entry.isShow, sane::tuning);
    field("showTime", entry.showTime, sane::count);
    field("body", entry.body);
}

/// The luck fields that came into the profile together, with `currluckValue`.
void describeLuckWave(auto& field, auto& luck) {
    field("currluckValue", luck.currluckValue, sane::tuning);
    field("currluck", luck.currluck, sane::tuning);
    field("upperluck", luck.upperluck, sane::tuning);
    field("lowerluck", luck.lowerluck, sane::tuning);
    field("luckDir", luck.luckDir);
    field("luckFazaWav", luck.luckFazaWav, sane::tuning);
    field("luckShift", luck.luckShift, sane::tuning);
    field("luckShiftDeltaStep", luck.luckShiftDeltaStep, sane::tuning);
    field("currluckShift", luck.currluckShift, sane::tuning);
    field("luckShiftDeltaStepBack", luck.luckShiftDeltaStepBack, sane::tuning);
    field("outluck", luck.outluck, sane::tuning);
}

/// The fields that the maker's server may read and change, each with all that it holds.
void describeTuning(auto& field, auto& profile) {
    describeLuckWave(field, profile);
    field("currFull", profile.currFull, sane::tuning);
    field("upperFull", profile.upperFull, sane::tuning);
    field("lowerFull", profile.lowerFull, sane::tuning);
    field("popup", profile.popup);
    field("pPrize", profile.pPrize, sane::amount);
    field("pPrizeItem", profile.pPrizeItem, sane::amount);
    field("stbkBalloonStep", profile.stbkBalloonStep, sane::tuning);
    field("facebookBalloonStep", profile.facebookBalloonStep, sane::tuning);
    field("BalloonTouchable", profile.BalloonTouchable, sane::unit);
    field("isShowFacebook", profile.isShowFacebook, sane::unit);
    field("isForceShowFacebookBalloon", profile.isForceShowFacebookBalloon, sane::unit);
    field("sbShinePercent", profile.sbShinePercent, sane::tuning);
    field("sbShineScale", profile.sbShineScale, sane::scale);
    field("sbShineTime", profile.sbShineTime, sane::duration);
    field("isHintAvailable", profile.isHintAvailable, sane::unit);
}

/// The fields that the maker's server may only read.
void describeReport(auto& field, auto& profile) {
    field("currVer", profile.currVer);
    field("prevVer", profile.prevVer);
    field("sessionCount", profile.sessionCount, sane::count);
    field("market", profile.market);
    field("isDebug", profile.isDebug, sane::unit);
    field("mapScale", profile.mapScale, sane::scale);
    field("contentWidth", profile.contentWidth, sane::amount);
    field("contentHeight", profile.contentHeight, sane::amount);
    field("BoxFillPercent", profile.BoxFillPercent, sane::amount);
}

void describe(auto& field, MaybeConst<UserData> auto& profile) {
    describeTuning(field, profile);
    describeReport(field, profile);
    field("stats", profile.stats);
    field("sessionTime", profile.sessionTime, sane::count);
    field("gameState", profile.gameState);
    field("gameSetting", profile.gameSetting);
    field("hScore", profile.hScore, sane::tally);
    field("stepBack", profile.stepBack, sane::count);
    field("exist", profile.exist, sane::count);
    field("totalCredits", profile.totalCredits, sane::count);
    field("soundVolume", profile.soundVolume, sane::unit);
    field("musicVolume", profile.musicVolume, sane::unit);
    field("soundOn", profile.soundOn);
    field("musicOn", profile.musicOn);
    field("isHintOn", profile.isHintOn, sane::unit);
    field("isFbLogin", profile.isFbLogin);
    field("fb", profile.fb);
    field("currFartValue", profile.currFartValue, sane::tuning);
}

} // namespace zindle
