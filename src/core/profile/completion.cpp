#include "core/profile/completion.hpp"

#include "core/profile/profile_fields.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

// The format has room for these counters, but nothing counts in them.
constexpr std::array idleModeCounters{"prizeSent", "prizeCaught", "inPlayTime", "stepBackUsed"};
constexpr std::array idleTotals{
    "totalCoinSpent",       "totalStep",          "totalStepWithHint",   "totalScore",
    "totalRestartGame",     "totalStepBackUsed",  "totalPrizeSentCount", "totalPrizeCaughtCount",
    "totalPrizeCaughtCost", "totalPrizeSellCost", "totalPrizeHave",      "totalInStepTime"};

// Every build has written these, and none has completed them.
constexpr std::array alwaysSaved{"/stepBack",
                                 "/exist",
                                 "/soundVolume",
                                 "/musicVolume",
                                 "/gameSetting/showHowToPlay",
                                 "/gameSetting/normal/step",
                                 "/gameSetting/normal/score"};
constexpr std::string_view classicStep = "gameSetting/normal/step";

std::vector<std::string> missingFields(const Json& saved) {
    std::vector<std::string> missing;
    for (const char* const pointer : alwaysSaved) {
        if (const Json::json_pointer field(pointer); !saved.contains(field) || saved.at(field).is_null())
            missing.emplace_back(pointer + 1);
    }
    return missing;
}

/// A saved step list runs down from the classic step, so one with another newest record disagrees with it.
/// Either way the game goes on from its newest sound record, whatever holes lie below it: step back stops
/// where the records break.
void continueFromSteps(CompletedProfile& completed, const StepList& steps,
                       std::span<const std::string> damagedRecords) {
    int& step = completed.profile.gameSetting.normal.step;
    const std::optional<int> newest = steps.newestStep();
    const bool isDamaged = std::ranges::find(completed.damaged, classicStep) != completed.damaged.end();
    if (!isDamaged && (!newest || *newest == step))
        return;
    if (!isDamaged && std::ranges::find(damagedRecords, stepKey(step)) == damagedRecords.end())
        completed.damaged.emplace_back(classicStep);
    step = newest.value_or(0);
}

Json zeroes(std::span<const char* const> names) {
    Json record = Json::object();
    for (const char* name : names)
        record[name] = 0;
    return record;
}

bool lacks(const Json& record, std::string_view name) {
    return fieldOf(record, name).is_null();
}

/// The record of that name; `fresh` takes the place of anything else.
Json& recordAt(Json& parent, std::string_view name, Json fresh = Json::object()) {
    Json& record = parent[name];
    if (!record.is_object())
        record = std::move(fresh);
    return record;
}

void completeGameSetting(Json& setting) {
    if (lacks(setting, "isFirstStart"))
        setting["isFirstStart"] = 0; // whoever has an older profile needs no tutorial
    recordAt(setting, "blitz", zeroes(idleModeCounters));
    recordAt(setting, "normal", zeroes(idleModeCounters))["luckConfig"] = {
        {"upperFull", 70}, {"lowerFull", 30}, {"upperluck", 30}, {"lowerluck", -20}};
}

/// Some fields take their defaults together, when the leading one is missing. Erasing them does that.
void completeGroups(Json& profile) {
    if (lacks(profile, "pPrize"))
        profile.erase("pPrizeItem");
    else if (lacks(profile, "pPrizeItem"))
        profile["pPrizeItem"] = Json::object();

    if (lacks(profile, "currluckValue")) {
        const auto erase = [&](std::string_view name, auto&&...) { profile.erase(name); };
        const LuckFields luck;
        describeLuckWave(erase, luck);
    }

    if (Json& stats = recordAt(profile, "stats"); lacks(stats, "logEventList")) {
        stats.erase("isLogAllEvent");
        stats["eventCounter"] = 0;
    } else if (lacks(stats, "isLogAllEvent")) {
        stats["isLogAllEvent"] = false; // a list that stands alone is in force
    }
}

void noteVersion(UserData& profile, const std::string& version) {
    if (lacks(*profile.source, "prevVer"))
        profile.prevVer = {"0.00.00"};
    if (!profile.currVer.empty() && profile.currVer != version)
        profile.prevVer.push_back(profile.currVer);
    profile.currVer = version;
}

void copySettings(UserData& profile, const Config& config) {
    profile.isDebug = config.isDebug;
    profile.market = config.market;
    profile.contentWidth = config.screen.width;
    profile.contentHeight = config.screen.height;
    profile.mapScale = config.mapScale;
}

} // namespace

UserData newProfile(const Config& config) {
    Json gameSetting = zeroes(idleTotals);
    gameSetting["normal"] = gameSetting["blitz"] = zeroes(idleModeCounters);

    UserData profile;
    profile.source = JsonValue::record({{"gameSetting", gameSetting}});
    profile.currVer = config.currVer;
    copySettings(profile, config);
    return profile;
}

CompletedProfile completeProfile(const Json& saved, const Config& config,
                                 std::span<const std::string> damagedRecords) {
    Json completed = saved;
    completeGameSetting(recordAt(completed, "gameSetting"));
    completeGroups(completed);

    // Read as it was saved, since the completion puts fresh records in the place of damaged ones.
    CompletedProfile result{.damaged = missingFields(saved)};
    std::ranges::move(readProfile(saved, result.profile), std::back_inserter(result.damaged));
    result.profile = readProfile(std::move(completed));
    UserData& profile = result.profile;
    profile.popup.merge(shippedPopups());
    profile.sessionCount = static_cast<int>(sane::count.nearest(profile.sessionCount + 1.0));
    noteVersion(profile, config.currVer);
    copySettings(profile, config);
    continueFromSteps(result, config.stepList, damagedRecords);
    return result;
}

} // namespace zindle
