#include "core/save_files.hpp"

#include "core/profile/completion.hpp"
#include "platform/quoted.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace zindle {
namespace {

constexpr const char* profileFile = "user_data";
constexpr const char* stepFile = "step_list";
/// Beyond any screen: a larger side in a profile is no screen's.
constexpr double largestSide = 100'000;

bool isWholeObject(const FileContent& content) {
    return content && JsonValue::decode(content.bytes)->is_object();
}

/// "3 damaged fields, such as "stepBack"".
std::string damage(const std::vector<std::string>& names, std::string_view kind) {
    return fmt::format("{} damaged {}{}, such as {}", names.size(), kind, names.size() == 1 ? "" : "s",
                       inQuotes(names.front()));
}

} // namespace

SaveFiles::SaveFiles(Platform& platform, Config& config, UserData& userData, StepChecks steps)
    : platform_(platform), config_(config), userData_(userData), steps_(std::move(steps)),
      pair_(platform.files, platform.console, profileFile, stepFile, isWholeObject) {}

void SaveFiles::load() {
    const Found found = read();
    JsonValue profile = found.profile;
    std::vector<std::string> damagedRecords;
    if (profile->is_object()) {
        damagedRecords = config_.stepList.assign(*found.steps, steps_.isSound);
    } else {
        config_.stepList = {};
        userData_ = newProfile(config_);
        saveProfile();
        profile = profileJson(userData_);
    }
    CompletedProfile completed = completeProfile(*profile, config_, damagedRecords);
    userData_ = std::move(completed.profile);
    if (!completed.damaged.empty() || !damagedRecords.empty())
        keepDamaged(found.names, completed.damaged, damagedRecords);
    keepAside();
}

bool SaveFiles::saveOnExit() {
    platform_.console.print("CALL: saveOnExit()");
    userData_.hScore = std::max(userData_.hScore, userData_.gameSetting.normal.score);
    return saveProfile();
}

bool SaveFiles::saveProfile() {
    const std::string steps =
        config_.stepList.encodeRun(userData_.gameSetting.normal.step, config_.stepListLen);
    if (keepAside() && pair_.write(encodeJson(*profileJson(userData_)), steps))
        return true;
    platform_.console.print("ERROR: the game could not be saved; the next save will try again");
    return false;
}

void SaveFiles::saveSoon(Millis delay) {
    platform_.timers.after(work_, delay, [this] { saveOnExit(); });
}

bool SaveFiles::exists(const std::string& name) const {
    return platform_.files.exists(Folder::documents, name);
}

SaveFiles::Found SaveFiles::read() {
    refuseUnplayable(pair_.current());
    // Else every save would fail on it, and what is played would be lost at the exit.
    if (!pair_.settle())
        if (const auto stuck = pair_.unsettled())
            throw FolderError(
                fmt::format("{} can be neither removed nor set aside: move it away, or choose "
                            "another folder with --docs DIR",
                            inQuotes(platform_.files.path(Folder::documents, *stuck)->string())));
    Found found{.names = pair_.current()};
    const auto& [profileName, stepName] = found.names;
    found.profile = JsonValue::decode(pair_.read(profileName).bytes);
    found.steps = JsonValue::decode(pair_.read(stepName).bytes);
    // The profile goes last: while it stands, the next start finds what this one found.
    if (exists(profileName) && !found.profile->is_object())
        keeping_ = {.files = {stepName, profileName},
                    .reason = fmt::format("{} cannot be read", inQuotes(profileName)),
                    .label = "unreadable"};
    else if (exists(stepName) && !found.steps->is_object())
        keeping_ = {.files = {stepName},
                    .reason = fmt::format("{} cannot be read", inQuotes(stepName)),
                    .label = "broken"};
    return found;
}

void SaveFiles::refuseUnplayable(const FilePair::Names& names) const {
    // The game behind a link that leads nowhere, as to a disk that is away, is the player's: a start that
    // went on would set the link aside and play a new game in its place.
    for (const std::string* name : {&names.leader, &names.follower})
        if (const auto target = platform_.files.linkToNothing(*name))
            throw FolderError(fmt::format("{} leads to {}, which is not there: bring it back, or remove the "
                                          "link to play without it",
                                          inQuotes(*name), inQuotes(target->string())));
    // The board follows from the screen, so this screen would go on with the game's step and score on a
    // board of its own, and set the other's records aside at each switch.
    const JsonValue steps = JsonValue::decode(pair_.read(names.follower).bytes);
    if (!isEveryStepRecord(*steps, steps_.isOfAnotherSize))
        return;
    const JsonValue profile = JsonValue::decode(pair_.read(names.leader).bytes);
    // The start writes the screen's size into the profile.
    const auto sideOf = [&](std::string_view field) -> std::optional<int> {
        const Json& side = fieldOf(*profile, field);
        if (!side.is_number() || side.get<double>() < 1 || side.get<double>() > largestSide ||
            side.get<double>() != std::floor(side.get<double>()))
            return std::nullopt;
        return static_cast<int>(side.get<double>());
    };
    const std::string folder =
        inQuotes(platform_.files.path(Folder::documents, names.leader)->parent_path().string());
    if (const auto width = sideOf("contentWidth"), height = sideOf("contentHeight"); width && height)
        throw FolderError(
            fmt::format("{0} holds a classic game of a screen of {1}x{2}: start with --size {1}x{2}, "
                        "or choose another folder with --docs DIR",
                        folder, *width, *height));
    throw FolderError(
        fmt::format("{} holds a classic game of a screen of another size: start on that screen, "
                    "or choose another folder with --docs DIR",
                    folder));
}

void SaveFiles::keepDamaged(const FilePair::Names& names, const std::vector<std::string>& fields,
                            const std::vector<std::string>& records) {
    std::vector<std::string> reasons;
    if (!fields.empty())
        reasons.push_back(fmt::format("{} has {}", inQuotes(names.leader), damage(fields, "field")));
    if (!records.empty())
        reasons.push_back(fmt::format("{} has {}", inQuotes(names.follower), damage(records, "record")));
    // A saved game is never overwritten by one that could not be read whole.
    keeping_ = {.files = {names.follower, names.leader},
                .reason = fmt::format("{}", fmt::join(reasons, ", and ")),
                .label = "damaged"};
}

bool SaveFiles::keepAside() {
    if (!keeping_.files.empty() && !pair_.keep(keeping_.files, keeping_.label, keeping_.reason))
        return false;
    keeping_ = {};
    return true;
}

} // namespace zindle
