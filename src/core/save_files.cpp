#include "core/save_files.hpp"

#include "core/profile/completion.hpp"
#include "platform/quoted.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <utility>

namespace zindle {
namespace {

constexpr const char* profileFile = "user_data";
constexpr const char* stepFile = "step_list";
/// Beyond any screen: a larger side in a profile is no screen's.
constexpr double largestSide = 100'000;

/// How the call that failed is told in a stop's line.
std::string_view failedAs(FileCall call) {
    switch (call) {
    case FileCall::open: return "opened";
    case FileCall::read: return "read";
    case FileCall::write: return "written";
    case FileCall::sync: return "synced";
    case FileCall::rename: return "moved";
    case FileCall::remove: return "removed";
    case FileCall::link: return "kept under another name";
    case FileCall::makeFolder: return "made";
    }
    return "used";
}

std::string_view adviceFor(const std::error_code& error) {
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT)
        return "make room on the disk, or choose another folder with --docs DIR";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system)
        return "let this user read and change it, or choose another folder with --docs DIR";
    return "check the disk, or choose another folder with --docs DIR";
}

/// One line that names what failed, why, and what to do.
std::string describe(const FailedCall& failed) {
    const std::string to =
        failed.to.empty() ? "" : fmt::format(" to {}", inQuotes(failed.to.filename().string()));
    return fmt::format("{} cannot be {}{} ({}): {}", pathInQuotes(failed.path), failedAs(failed.call), to,
                       failed.error.message(), adviceFor(failed.error));
}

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
      console_([this](std::string_view line) {
          if (heldLines_)
              heldLines_->emplace_back(line);
          else
              platform_.console.print("{}", line);
      }),
      pair_(platform.files, console_, profileFile, stepFile, isWholeObject) {}

void SaveFiles::load() {
    (void)platform_.files.takeFailure(); // what failed before the start tells nothing of it
    heldLines_.emplace();
    try {
        loadHeld();
    } catch (...) {
        heldLines_.reset();
        throw;
    }
    const std::vector<std::string> lines = std::move(*heldLines_);
    heldLines_.reset();
    for (const std::string& line : lines)
        platform_.console.print("{}", line);
}

void SaveFiles::loadHeld() {
    const Found found = read();
    JsonValue profile = found.profile;
    std::vector<std::string> damagedRecords;
    const bool isNew = !profile->is_object();
    if (!isNew) {
        damagedRecords = config_.stepList.assign(*found.steps, steps_.isSound);
    } else {
        config_.stepList = {};
        userData_ = newProfile(config_);
        // A start plays only where it can save: each change that it makes is one that a save makes too.
        if (!save())
            throw failure();
        profile = profileJson(userData_);
    }
    CompletedProfile completed = completeProfile(*profile, config_, damagedRecords);
    userData_ = std::move(completed.profile);
    if (!completed.damaged.empty() || !damagedRecords.empty())
        keepDamaged(found.names, completed.damaged, damagedRecords);
    if (!keepAside())
        throw failure();
    // A start plays only where it can save, which a save shows with the very calls of the saves to come:
    // another user's file under a name of the pair may be read, and yet not be replaced.
    if (!isNew && !save())
        throw failure();
}

bool SaveFiles::saveOnExit() {
    platform_.console.print("CALL: saveOnExit()");
    userData_.hScore = std::max(userData_.hScore, userData_.gameSetting.normal.score);
    return saveProfile();
}

bool SaveFiles::saveProfile() {
    if (save())
        return true;
    platform_.console.print("ERROR: the game could not be saved; the next save will try again");
    return false;
}

bool SaveFiles::save() {
    const std::string steps =
        config_.stepList.encodeRun(userData_.gameSetting.normal.step, config_.stepListLen);
    return keepAside() && pair_.write(encodeJson(*profileJson(userData_)), steps);
}

void SaveFiles::saveSoon(Millis delay) {
    platform_.timers.after(work_, delay, [this] { saveOnExit(); });
}

bool SaveFiles::exists(const std::string& name) const {
    return platform_.files.exists(Folder::documents, name);
}

SaveFiles::Found SaveFiles::read() {
    // What stands is read before anything is changed, so that the start can stop with the folder as it was.
    const auto inForce = pair_.inForce();
    if (!inForce)
        throw failure();
    refuseUnplayable(
        {.names = *inForce, .profile = readLive(inForce->leader), .steps = readLive(inForce->follower)});
    // Else every save would fail on it, and what is played would be lost at the exit.
    if (!pair_.settle())
        throw failure();
    Found found{.names = pair_.current()};
    found.profile = readLive(found.names.leader);
    found.steps = readLive(found.names.follower);
    const auto& [profileName, stepName] = found.names;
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

JsonValue SaveFiles::readLive(const std::string& name) const {
    const FileContent content = pair_.read(name);
    const Files& files = platform_.files;
    if (content.status == ReadStatus::failed)
        throw FolderError(fmt::format("{} cannot be read ({}): {}",
                                      pathInQuotes(*files.path(Folder::documents, name)),
                                      content.error.message(), adviceFor(content.error)));
    // The game behind a link is the player's, also where the link leads to nothing or to no file, as to a
    // disk that is away: a start that went on would set the link aside and play a new game in its place.
    if (const auto target = files.linkTarget(name)) {
        if (content.status == ReadStatus::missing)
            throw FolderError(fmt::format("{} leads to {}, which is not there: bring it back, or remove the "
                                          "link to play without it",
                                          inQuotes(name), inQuotes(target->string())));
        if (content.status == ReadStatus::unreadable)
            throw FolderError(
                fmt::format("{} leads to {}, which is no file of the game's: put the file there, "
                            "or remove the link to play without it",
                            inQuotes(name), inQuotes(target->string())));
    }
    return JsonValue::decode(content.bytes);
}

FolderError SaveFiles::failure() const {
    const Files& files = platform_.files;
    const std::optional<FailedCall> failed = files.takeFailure();
    const auto stuck = pair_.unsettled();
    const bool isStuck =
        stuck && (!failed || ((failed->call == FileCall::rename || failed->call == FileCall::remove) &&
                              failed->path == *files.path(Folder::documents, *stuck)));
    if (isStuck)
        return stuckEntry(*files.path(Folder::documents, *stuck));
    if (!failed)
        return FolderError(
            fmt::format("The game in {} could not be saved: choose another folder with --docs DIR",
                        pathInQuotes(*files.path(Folder::documents, profileFile))));
    return FolderError(describe(*failed));
}

void SaveFiles::refuseUnplayable(const Found& found) const {
    // The board follows from the screen, so this screen would go on with the game's step and score on a
    // board of its own, and set the other's records aside at each switch.
    if (!isEveryStepRecord(*found.steps, steps_.isOfAnotherSize))
        return;
    const std::string folder =
        pathInQuotes(platform_.files.path(Folder::documents, found.names.leader)->parent_path());
    if (const auto screen = screenOfRecords(*found.profile, *found.steps))
        throw FolderError(
            fmt::format("{0} holds a classic game of a screen of {1}x{2}: start with --size {1}x{2}, "
                        "or choose another folder with --docs DIR",
                        folder, screen->width, screen->height));
    throw FolderError(
        fmt::format("{} holds a classic game of a screen of another size: start on that screen, "
                    "or choose another folder with --docs DIR",
                    folder));
}

std::optional<Size> SaveFiles::screenOfRecords(const Json& profile, const Json& steps) const {
    // The start writes the screen's size into the profile, which is the likeliest screen of the records.
    const auto sideOf = [&](std::string_view field) -> std::optional<double> {
        const Json& side = fieldOf(profile, field);
        if (!side.is_number() || side.get<double>() < 1 || side.get<double>() > largestSide ||
            side.get<double>() != std::floor(side.get<double>()))
            return std::nullopt;
        return side.get<double>();
    };
    std::optional<Size> hint;
    if (const auto width = sideOf("contentWidth"), height = sideOf("contentHeight"); width && height)
        hint = Size{*width, *height};
    // The newest record tells the board on which the game goes on.
    const Json* newest = nullptr;
    int newestStep = 0;
    for (const auto& [key, record] : steps.items())
        if (const int step = stepOfKey(key).value_or(0); !newest || step > newestStep) {
            newest = &record;
            newestStep = step;
        }
    return newest ? steps_.screenOf(*newest, hint) : std::nullopt;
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
