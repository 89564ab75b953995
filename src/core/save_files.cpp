#include "core/save_files.hpp"

#include "core/profile/completion.hpp"
#include "platform/quoted.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr const char* profileFile = "user_data";
constexpr const char* stepFile = "step_list";

} // namespace

SaveFiles::SaveFiles(Platform& platform, Config& config, UserData& userData)
    : platform_(platform), config_(config), userData_(userData),
      pair_(platform.files, profileFile, stepFile) {}

void SaveFiles::load() {
    keepDamagedChangeAside();
    pair_.settle();
    JsonValue profile = config_.loadObjectDirect(pair_.currentName(profileFile));
    const JsonValue steps = config_.loadObjectDirect(pair_.currentName(stepFile));

    if (exists(profileFile) && !profile->is_object())
        // The profile goes last: while it is there, the next start takes up what a kill interrupted.
        aside_ = {.files = {stepFile, profileFile}, .reason = "cannot be read", .label = "unreadable"};
    else if (exists(stepFile) && !steps->is_object())
        aside_ = {.files = {stepFile}, .reason = "cannot be read", .label = "broken"};

    if (profile->is_object()) {
        config_.stepList.assign(*steps);
    } else {
        config_.stepList = {};
        userData_ = newProfile(config_);
        saveProfile();
        profile = profileJson(userData_);
    }
    CompletedProfile completed = completeProfile(*profile, config_);
    userData_ = std::move(completed.profile);
    if (!completed.damaged.empty())
        // A saved game is never overwritten by one that could not be read whole.
        aside_ = {.files = {stepFile, profileFile},
                  .reason = fmt::format("has {} damaged field{}, such as {}", completed.damaged.size(),
                                        completed.damaged.size() == 1 ? "" : "s",
                                        inQuotes(completed.damaged.front())),
                  .label = "damaged"};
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

bool SaveFiles::exists(std::string_view name) const {
    return platform_.files.exists(Folder::documents, pair_.currentName(name));
}

void SaveFiles::keepDamagedChangeAside() {
    if (pair_.currentName(profileFile) == profileFile)
        return; // no change was interrupted
    std::vector<std::string> staged;
    for (const char* const name : {stepFile, profileFile})
        if (std::string current = pair_.currentName(name); current != name)
            staged.push_back(std::move(current));
    const auto isReadable = [&](const std::string& name) {
        return config_.loadObjectDirect(name)->is_object();
    };
    if (std::ranges::all_of(staged, isReadable))
        return;
    aside_ = {.files = std::move(staged), .reason = "cannot be read", .label = "unreadable"};
    moveAside();
}

bool SaveFiles::keepAside() {
    return aside_.files.empty() || (pair_.settle() && moveAside());
}

bool SaveFiles::moveAside() {
    std::erase_if(aside_.files, [this](std::string_view name) { return !exists(name); });
    const std::string ending = freeAsideEnding();
    for (const std::string_view name : aside_.files) {
        const std::string keptName = std::string(name) + ending;
        if (!platform_.files.rename(name, keptName))
            return false;
        platform_.console.print(R"(ERROR: "{}" {}; "{}" is kept aside as "{}")", aside_.files.back(),
                                aside_.reason, name, keptName);
    }
    aside_ = {};
    return true;
}

std::string SaveFiles::freeAsideEnding() const {
    for (int number = 1;; ++number) {
        std::string ending = fmt::format(".{}-{}", aside_.label, number);
        const auto isTaken = [&](std::string_view name) { return exists(std::string(name) + ending); };
        if (std::ranges::none_of(aside_.files, isTaken))
            return ending;
    }
}

} // namespace zindle
