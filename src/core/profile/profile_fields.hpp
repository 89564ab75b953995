// The profile's fields by their saved names, with the values that each may hold. This one description
// serves both reading and writing: `field` is called with a name, the member and, for numbers, a range.
#pragma once

#include "core/profile/value_ranges.hpp"
#include "core/user_data.hpp"

#include <concepts>

namespace zindle {

template <class Given, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<Given>, Record>;

void describe(auto& field, MaybeConst<ModeState> auto& mode) {
    field("step", mode.step, sane::count);
    field("score", mode.score, sane::tally);
    field("hScore", mode.hScore, sane::tally);
}

void describe(auto& field, MaybeConst<GameSetting> auto& setting) {
    field("isFirstStart", setting.isFirstStart, sane::whole);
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
    field("isShow", entry.isShow, sane::whole);
    field("showTime", entry.showTime, sane::whole);
    field("body", entry.body);
}

/// The luck fields that came into the profile together, with `currluckValue`.
void describeLuckWave(auto& field, auto& luck) {
    field("currluckValue", luck.currluckValue, sane::number);
    field("currluck", luck.currluck, sane::number);
    field("upperluck", luck.upperluck, sane::number);
    field("lowerluck", luck.lowerluck, sane::number);
    field("luckDir", luck.luckDir);
    field("luckFazaWav", luck.luckFazaWav, sane::number);
    field("luckShift", luck.luckShift, sane::number);
    field("luckShiftDeltaStep", luck.luckShiftDeltaStep, sane::number);
    field("currluckShift", luck.currluckShift, sane::number);
    field("luckShiftDeltaStepBack", luck.luckShiftDeltaStepBack, sane::number);
    field("outluck", luck.outluck, sane::number);
}

/// The fields that the maker's server may read and change, each with all that it holds.
void describeTuning(auto& field, auto& profile) {
    describeLuckWave(field, profile);
    field("currFull", profile.currFull, sane::number);
    field("upperFull", profile.upperFull, sane::number);
    field("lowerFull", profile.lowerFull, sane::number);
    field("popup", profile.popup);
    field("pPrize", profile.pPrize, sane::number);
    field("pPrizeItem", profile.pPrizeItem, sane::count);
    field("stbkBalloonStep", profile.stbkBalloonStep, sane::whole);
    field("facebookBalloonStep", profile.facebookBalloonStep, sane::whole);
    field("BalloonTouchable", profile.BalloonTouchable, sane::whole);
    field("isShowFacebook", profile.isShowFacebook, sane::whole);
    field("isForceShowFacebookBalloon", profile.isForceShowFacebookBalloon, sane::whole);
    field("sbShinePercent", profile.sbShinePercent, sane::number);
    field("sbShineScale", profile.sbShineScale, sane::number);
    field("sbShineTime", profile.sbShineTime, sane::count);
    field("isHintAvailable", profile.isHintAvailable, sane::whole);
}

/// The fields that the maker's server may only read.
void describeReport(auto& field, auto& profile) {
    field("currVer", profile.currVer);
    field("prevVer", profile.prevVer);
    field("sessionCount", profile.sessionCount, sane::count);
    field("market", profile.market);
    field("isDebug", profile.isDebug, sane::whole);
    field("mapScale", profile.mapScale, sane::number);
    field("contentWidth", profile.contentWidth, sane::number);
    field("contentHeight", profile.contentHeight, sane::number);
    field("BoxFillPercent", profile.BoxFillPercent, sane::number);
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
    field("isHintOn", profile.isHintOn, sane::whole);
    field("isFbLogin", profile.isFbLogin);
    field("fb", profile.fb);
    field("currFartValue", profile.currFartValue, sane::number);
    field("connectOutBuffer", profile.connectOutBuffer);
}

} // namespace zindle
