#include "core/save_files.hpp"

#include "core/profile/completion.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr std::string_view profileFile = "user_data";
constexpr std::string_view stepFile = "step_list";

} // namespace

SaveFiles::SaveFiles(Platform& platform, Config& config, UserData& userData)
    : platform_(platform), config_(config), userData_(userData),
      pair_(platform.files, profileFile, stepFile) {}

void SaveFiles::load() {
    pair_.settle();
    JsonValue profile = config_.loadObjectDirect(pair_.currentName(profileFile));
    const JsonValue steps = config_.loadObjectDirect(pair_.currentName(stepFile));

    if (exists(profileFile) && !profile->is_object())
        // The profile goes last: while it is there, the next start takes up what a kill interrupted.
        aside_ = {.files = {stepFile, profileFile}, .label = "unreadable"};
    else if (exists(stepFile) && !steps->is_object())
        aside_ = {.files = {stepFile}, .label = "broken"};

    if (profile->is_object()) {
        config_.stepList.assign(*steps);
        keepAside();
    } else {
        config_.stepList = {};
        userData_ = newProfile(config_);
        saveProfile();
        profile = profileJson(userData_);
    }
    userData_ = completeProfile(*profile, config_);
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

bool SaveFiles::keepAside() {
    if (aside_.files.empty())
        return true;
    if (!pair_.settle())
        return false;
    std::erase_if(aside_.files, [this](std::string_view name) { return !exists(name); });
    const std::string ending = freeAsideEnding();
    for (const std::string_view name : aside_.files) {
        const std::string keptName = std::string(name) + ending;
        if (!platform_.files.rename(name, keptName))
            return false;
        platform_.console.print(R"(ERROR: "{}" cannot be read; "{}" is kept aside as "{}")",
                                aside_.files.back(), name, keptName);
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
