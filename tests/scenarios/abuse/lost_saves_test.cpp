// The drive as a real process that is killed while it saves, or whose documents folder takes no more.

#include "scenarios/abuse/soak.hpp"
#include "scenarios/child_program.hpp"

#include <fmt/ranges.h>

#include <climits>
#include <cstdlib>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zindle {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Hears of every change to the files of a folder.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) {
        if (inotify_add_watch(descriptor_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO) < 0)
            throw std::runtime_error("cannot watch the folder");
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(descriptor_); }

    void awaitChanges(int count) const {
        while (count > 0) {
            alignas(inotify_event) std::array<char, sizeof(inotify_event) + NAME_MAX + 1> events{};
            const ssize_t size = read(descriptor_, events.data(), events.size());
            ASSERT_GT(size, 0);
            for (const char* at = events.data(); at < events.data() + size; --count)
                at += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(at)->len;
        }
    }

private:
    int descriptor_ = inotify_init1(IN_CLOEXEC);
};

class SavedGame : public testing::Test {
protected:
    SavedGame() {
        launch();
        (*drive)("open screen_level; wait 300");
        saved = progress();
        EXPECT_EQ(drive->finish(), 0);
    }

    ~SavedGame() override { fs::permissions(documents.path(), fs::perms::owner_all); }

    void launch(std::vector<std::string> environment = {}) {
        drive.emplace(
            "zindle-drive",
            std::vector<std::string>{"--docs", documents.path(), "--seed", std::to_string(++launches_)},
            std::move(environment));
    }

    /// Starts the program again, and gives the game that it takes up.
    Json continueGame(std::vector<std::string> environment = {}) {
        launch(std::move(environment));
        (*drive)("open screen_level");
        return progress();
    }

    /// What the two files keep between them: the board is in the one, and all else in the other.
    Json progress() {
        Json state = (*drive)("state");
        return {{"rows", state["field"]["rows"]}, {"game", state["profile"]["gameSetting"]["normal"]}};
    }

    /// Changes the board: by one move, or by a new game when it is crowded or a bonus box could go off, whose
    /// late victims no record shows.
    Json playOn() {
        const Json before = progress();
        const std::string cells = before["rows"].dump();
        if (std::ranges::count(cells, '0') < 10 || cells.find(':') != std::string::npos)
            (*drive)("open clsPopupGameOver; wait 500; tap play; wait 500");
        while (progress() == before) {
            const int column = chance.between(2, 6);
            const int row = chance.between(2, 7);
            const Cell to = Cell{column, row} + chance.pick(allDirections);
            (*drive)(fmt::format("swipe {} {} {} {}; wait 1100", column, row, to.xPos, to.yPos));
        }
        return progress();
    }

    [[nodiscard]] std::set<std::string> fileNames() const {
        std::set<std::string> names;
        for (const auto& file : fs::directory_iterator(documents.path()))
            names.insert(file.path().filename());
        names.erase(LocalLeaderboards::fileName);
        return names;
    }

    /// While the folder is spoilt saves fail and harm nothing; once it is mended, the next one succeeds.
    void expectToSurvive(const Action& spoil, const Action& mend) {
        continueGame();
        spoil();
        playOn();
        (*drive)("life suspend; life resume; wait 600");
        EXPECT_EQ(drive->finish(), 0);
        EXPECT_THAT(drive->errors, HasSubstr("could not be saved"));
        EXPECT_EQ(fileNames(), thePair);
        fs::permissions(documents.path(), fs::perms::owner_all);
        EXPECT_EQ(continueGame(), saved);

        spoil();
        saved = playOn();
        (*drive)("life suspend; life resume");
        mend();
        EXPECT_EQ(drive->finish(), 0);
        EXPECT_EQ(continueGame(), saved);
    }

    const std::set<std::string> thePair{"step_list", "user_data"};
    TempFolder documents;
    std::optional<ChildProgram> drive;
    Json saved;
    Random chance{1};

private:
    int launches_ = 0;
};

TEST_F(SavedGame, OutlivesAKillDuringASave) {
    constexpr int changesPerSave = 8; // each file is created, filled, staged and renamed
    int interrupted = 0;
    int keptOld = 0;
    int kills = 0;
    continueGame();
    for (; kills < soaked(4) && !HasFailure(); ++kills) {
        const Json played = playOn();
        const FolderWatch watch(documents.path());
        drive->send("life suspend");
        watch.awaitChanges(chance.between(1, changesPerSave));
        drive->kill();
        interrupted += fileNames() == thePair ? 0 : 1;

        const Json found = continueGame();
        EXPECT_TRUE(found == saved || found == played) << "kill " << kills << " left " << found;
        EXPECT_EQ(fileNames(), thePair);
        keptOld += found == saved ? 1 : 0;
        saved = found;
    }
    fmt::print("Of {} kills, {} left a save half done, and {} the older game\n", kills, interrupted, keptOld);
}

TEST_F(SavedGame, OutlivesAFullDisk) {
    // Room for the step list, which is written first, but not for the profile.
    const std::size_t room = fs::file_size(documents.path() / "user_data") - 100;
    expectToSurvive([&] { drive->limitFileSize(room); }, [&] { drive->limitFileSize(SIZE_MAX); });
}

TEST_F(SavedGame, OutlivesAFolderThatTurnsReadOnly) {
    expectToSurvive([&] { fs::permissions(documents.path(), fs::perms::owner_read | fs::perms::owner_exec); },
                    [&] { fs::permissions(documents.path(), fs::perms::owner_all); });
}

/// The variables under which the drive runs with these libraries of the tests' preloaded.
std::vector<std::string> preloading(const std::vector<std::string>& libraries) {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    std::vector<std::string> paths;
    for (const std::string& library : libraries)
        paths.push_back((folder / library).string());
    const char* const sanitizing = std::getenv("ASAN_OPTIONS");
    // The sanitizers' runtime would insist on coming first.
    return {fmt::format("LD_PRELOAD={}", fmt::join(paths, ":")),
            fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0", sanitizing ? sanitizing : "")};
}

/// The variables under which the drive's link and linkat fail, as on some network and FUSE file systems.
std::vector<std::string> withoutHardLinks() {
    return preloading({"no-hard-links.so"});
}

TEST_F(SavedGame, ContinuesAProfileThatIsALink) {
    const TempFolder elsewhere;
    fs::rename(documents.path() / "user_data", elsewhere.path() / "user_data");
    fs::create_symlink(elsewhere.path() / "user_data", documents.path() / "user_data");
    EXPECT_EQ(continueGame(), saved);
    saved = playOn();
    (*drive)("life suspend");
    EXPECT_EQ(drive->finish(), 0);
    EXPECT_FALSE(fs::is_symlink(documents.path() / "user_data")) << "the save puts a file in its place";
    EXPECT_EQ(continueGame(), saved);
    EXPECT_EQ(fileNames(), thePair);
}

/// The names of a folder with the bytes of each file, where each link leads, and what else is there.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder))
        contents[entry.path().filename()] = entry.is_symlink()
                                                ? "-> " + fs::read_symlink(entry.path()).string()
                                            : entry.is_regular_file() ? readFile(entry.path())
                                                                      : "not a file";
    return contents;
}

// A link of the pair that leads nowhere, as to a disk that is away, stops the start with one line that names
// it, and changes nothing; with the disk back, the game goes on where it was.
TEST_F(SavedGame, WaitsForALinkThatLeadsNowhere) {
    for (const std::string name : {"user_data", "step_list"}) {
        SCOPED_TRACE(name);
        const TempFolder disk;
        for (const std::string& file : thePair) {
            fs::rename(documents.path() / file, disk.path() / file);
            fs::create_symlink(disk.path() / file, documents.path() / file);
        }
        fs::rename(disk.path() / name, disk.path() / "away");
        const auto before = contentsOf(documents.path());
        launch();
        EXPECT_EQ(drive->finish(), 2);
        EXPECT_EQ(std::ranges::count(drive->errors, '\n'), 1) << drive->errors;
        EXPECT_THAT(drive->errors,
                    HasSubstr(fmt::format(R"("{}" leads to "{}")", name, (disk.path() / name).string())));
        EXPECT_EQ(contentsOf(documents.path()), before);

        fs::rename(disk.path() / "away", disk.path() / name);
        EXPECT_EQ(continueGame(), saved);
        EXPECT_EQ(drive->finish(), 0);
    }
}

TEST_F(SavedGame, ALinkOrAPipeUnderAStagedNameStopsNoSaveWhereHardLinksFail) {
    for (const char* staged : {"user_data.new", "step_list.new"}) {
        for (const bool isLink : {true, false}) {
            SCOPED_TRACE(fmt::format("{} as a {}", staged, isLink ? "link" : "pipe"));
            const fs::path planted = documents.path() / staged;
            if (isLink)
                fs::create_symlink(planted.stem(), planted);
            else
                ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
            EXPECT_EQ(continueGame(withoutHardLinks()), saved);
            saved = playOn();
            (*drive)("life suspend");
            EXPECT_EQ(drive->finish(), 0);
            EXPECT_THAT(drive->errors, testing::Not(HasSubstr("could not be saved")));
            EXPECT_EQ(continueGame(), saved);
            EXPECT_EQ(drive->finish(), 0);
            for (const std::string& name : fileNames())
                if (!thePair.contains(name))
                    fs::remove(documents.path() / name);
        }
    }
}

// Another user's folder or pipe under a staged name of a shared folder with the sticky bit, which can be
// neither removed nor renamed: the start stops with one line and changes nothing, rather than play on where
// every save fails.
TEST_F(SavedGame, StopsWhereAStagedNameCanBeNeitherRemovedNorSetAside) {
    for (const std::string staged : {"user_data.new", "step_list.new"}) {
        for (const bool isFolder : {true, false}) {
            SCOPED_TRACE(fmt::format("{} as a {}", staged, isFolder ? "folder" : "pipe"));
            const fs::path planted = documents.path() / staged;
            if (isFolder)
                fs::create_directories(planted / "inside");
            else
                ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
            const auto before = contentsOf(documents.path());
            std::vector<std::string> environment = preloading({"stuck-name.so", "no-hard-links.so"});
            environment.push_back("ZINDLE_STUCK_NAME=" + staged);
            launch(environment);
            EXPECT_EQ(drive->finish(), 2);
            EXPECT_EQ(std::ranges::count(drive->errors, '\n'), 1) << drive->errors;
            EXPECT_THAT(drive->errors,
                        HasSubstr(fmt::format(R"({}" can be neither removed nor set aside)", staged)));
            EXPECT_EQ(contentsOf(documents.path()), before);

            EXPECT_EQ(continueGame(), saved) << "where it can be set aside, it is";
            EXPECT_EQ(drive->finish(), 0);
            for (const std::string& name : fileNames())
                if (!thePair.contains(name))
                    fs::remove_all(documents.path() / name);
        }
    }
}

// A torn change whose staged profile can be neither removed nor set aside stops the start, and no copy of its
// staged step list is left behind.
TEST_F(SavedGame, KeepsNoCopyWhereATornChangeStopsTheStart) {
    writeFile(documents.path() / "user_data.new", "torn");
    fs::copy_file(documents.path() / "step_list", documents.path() / "step_list.new");
    const auto before = contentsOf(documents.path());
    std::vector<std::string> environment = preloading({"stuck-name.so"});
    environment.push_back("ZINDLE_STUCK_NAME=user_data.new");
    launch(environment);
    EXPECT_EQ(drive->finish(), 2);
    EXPECT_EQ(std::ranges::count(drive->errors, '\n'), 1) << drive->errors;
    EXPECT_THAT(drive->errors, HasSubstr(R"(user_data.new" can be neither removed nor set aside)"));
    EXPECT_EQ(contentsOf(documents.path()), before);

    EXPECT_EQ(continueGame(), saved) << "where it can be set aside, it is";
    EXPECT_EQ(drive->finish(), 0);
}

/// Another user, such as the one whose file stands in a shared folder. The tests may run as root, but the
/// drive runs without root's privileges, so that another user's files are out of its reach.
constexpr uid_t otherUser = 65534;

/// Makes the folder a shared one with the sticky bit, of another user, where the drive may add and remove its
/// own files but none of that user's. False where files cannot be given to another user.
bool shareWithAnotherUser(const fs::path& folder) {
    fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
    return chown(folder.c_str(), otherUser, otherUser) == 0;
}

/// Gives the file to the other user, readable to all or to that user alone.
void giveAway(const fs::path& file, bool isReadable) {
    using enum fs::perms;
    ASSERT_EQ(chown(file.c_str(), otherUser, otherUser), 0);
    fs::permissions(file, isReadable ? owner_read | owner_write | group_read | others_read
                                     : owner_read | owner_write);
}

// Another user's plain file under a staged name or the draft's in a shared folder with the sticky bit,
// readable or not, can be neither removed nor moved: the start stops with one line that names it whole,
// however long the folder's path, and changes nothing, rather than play on where every save would fail.
// Without it, the game goes on.
TEST_F(SavedGame, StopsOnAnotherUsersFileUnderAStagedName) {
    const fs::path shared = documents.path() / std::string(120, 'd') / "shared";
    fs::create_directories(shared);
    for (const std::string& name : thePair)
        fs::copy_file(documents.path() / name, shared / name);
    if (!shareWithAnotherUser(shared))
        GTEST_SKIP() << "no file can be given to another user here";
    for (const std::string staged : {"user_data.new", "step_list.new", ".draft"}) {
        for (const bool isReadable : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", staged, isReadable ? "readable" : "unreadable"));
            writeFile(shared / staged, "another user's notes\n");
            giveAway(shared / staged, isReadable);
            const auto before = contentsOf(shared);
            ChildProgram start("zindle-drive", {"--docs", shared});
            EXPECT_EQ(start.finish(), 2);
            EXPECT_EQ(std::ranges::count(start.errors, '\n'), 1) << start.errors;
            EXPECT_THAT(start.errors, HasSubstr(fmt::format("/{}\" ", staged)));
            EXPECT_EQ(contentsOf(shared), before);

            fs::remove(shared / staged);
            drive.emplace("zindle-drive", std::vector<std::string>{"--docs", shared});
            (*drive)("open screen_level");
            EXPECT_EQ(progress(), saved);
            EXPECT_EQ(drive->finish(), 0);
        }
    }
}

// Another user's file under a name of the pair in a shared folder with the sticky bit can be read, and yet
// not be replaced: the start's own save fails on it, and the start stops with one line that names it, rather
// than play on where every save would fail. Given back, the game goes on at its step.
TEST_F(SavedGame, StopsOnAnotherUsersFileOfThePairThatItCanReadButNotReplace) {
    const fs::path shared = documents.path() / "shared";
    fs::create_directories(shared);
    for (const std::string& name : thePair)
        fs::copy_file(documents.path() / name, shared / name);
    if (!shareWithAnotherUser(shared))
        GTEST_SKIP() << "no file can be given to another user here";
    for (const std::string& name : thePair) {
        SCOPED_TRACE(name);
        giveAway(shared / name, true);
        ChildProgram start("zindle-drive", {"--docs", shared});
        EXPECT_EQ(start.finish(), 2);
        EXPECT_EQ(std::ranges::count(start.errors, '\n'), 1) << start.errors;
        EXPECT_THAT(start.errors, HasSubstr(fmt::format("\"{}\"", name)));

        ASSERT_EQ(chown((shared / name).c_str(), 0, 0), 0);
        drive.emplace("zindle-drive", std::vector<std::string>{"--docs", shared});
        (*drive)("open screen_level");
        EXPECT_EQ(progress(), saved);
        EXPECT_EQ(drive->finish(), 0);
    }
}

// A file of the pair that the start cannot read, such as another user's of mode 0600, or a link of the pair
// to a folder, may hold the game: the start stops with one line that names it and changes nothing. Put right,
// the game goes on at its step.
TEST_F(SavedGame, StopsWhereAFileOfThePairCannotBeRead) {
    const TempFolder elsewhere;
    const auto linkToAFolder = [&](const std::string& name) {
        return std::pair<Action, Action>{[&, name] {
                                             fs::rename(documents.path() / name, elsewhere.path() / name);
                                             fs::create_directory(elsewhere.path() / "folder");
                                             fs::create_symlink(elsewhere.path() / "folder",
                                                                documents.path() / name);
                                         },
                                         [&, name] {
                                             fs::remove(documents.path() / name);
                                             fs::remove(elsewhere.path() / "folder");
                                             fs::rename(elsewhere.path() / name, documents.path() / name);
                                         }};
    };
    const fs::path profile = documents.path() / "user_data";
    const struct {
        const char* what;
        std::string naming;
        std::pair<Action, Action> spoilAndMend;
    } cases[] = {
        {"another user's profile",
         "/user_data\" cannot be read (Permission denied)",
         {[&] { giveAway(profile, false); }, [&] { ASSERT_EQ(chown(profile.c_str(), 0, 0), 0); }}},
        {"a profile linked to a folder", "\"user_data\" leads to", linkToAFolder("user_data")},
        {"a step list linked to a folder", "\"step_list\" leads to", linkToAFolder("step_list")},
    };
    const bool canGiveAway = chown(profile.c_str(), 0, 0) == 0;
    for (const auto& [what, naming, spoilAndMend] : cases) {
        SCOPED_TRACE(what);
        if (!canGiveAway && naming.find("Permission") != std::string::npos)
            continue; // no file can be given to another user here
        spoilAndMend.first();
        const auto before = contentsOf(documents.path());
        launch();
        EXPECT_EQ(drive->finish(), 2);
        EXPECT_EQ(std::ranges::count(drive->errors, '\n'), 1) << drive->errors;
        EXPECT_THAT(drive->errors, HasSubstr(naming));
        EXPECT_EQ(contentsOf(documents.path()), before);

        spoilAndMend.second();
        EXPECT_EQ(continueGame(), saved);
        EXPECT_EQ(drive->finish(), 0);
    }
}

TEST_F(SavedGame, AFolderUnderTheDraftsNameStopsNoStart) {
    fs::create_directories(documents.path() / ".draft" / "inside");
    EXPECT_EQ(continueGame(), saved);
    EXPECT_EQ(drive->finish(), 0);
    EXPECT_THAT(drive->errors, HasSubstr(R"(".draft" is kept as ".draft.unreadable-1")"));
    EXPECT_TRUE(fs::exists(documents.path() / ".draft.unreadable-1" / "inside"));
}

/// A folder as a start may find it, and the classic step of the game that it holds.
struct Finding {
    const char* what;
    int step;
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> links; ///< to their targets
    std::map<std::string, std::string> away;  ///< files of another folder, which links may lead to
};

class KilledStart : public SavedGame {
protected:
    void lay(const Finding& finding) const {
        for (const auto& entry : fs::directory_iterator(documents.path()))
            fs::remove_all(entry.path());
        for (const auto& [name, bytes] : finding.files)
            writeFile(documents.path() / name, bytes);
        for (const auto& [name, target] : finding.links)
            fs::create_symlink(target, documents.path() / name);
        for (const auto& [name, bytes] : finding.away)
            writeFile(elsewhere.path() / name, bytes);
    }

    /// Runs the drive on the folder, always with the same chance: one command a line. False when it was
    /// killed.
    bool run(std::string_view commands, std::optional<int> killAt = {}) {
        std::vector<std::string> options{"--docs", documents.path()};
        if (killAt)
            options.insert(options.end(), {"--kill-at-file-change", std::to_string(*killAt)});
        program.emplace("zindle-drive", options);
        try {
            program->send(commands);
        } catch (const std::system_error&) {
        } // it was killed before it read the line
        const int status = program->finish();
        EXPECT_THAT(status, testing::AnyOf(0, 128 + SIGKILL)) << program->errors;
        return status == 0;
    }

    /// A start that takes up the game and saves it.
    bool start(std::optional<int> killAt = {}) {
        return run("open screen_level; wait 300; life suspend", killAt);
    }

    /// What the next start takes up, and the files that the folder then holds.
    std::pair<Json, std::set<std::string>> outcome() {
        program.emplace("zindle-drive", std::vector<std::string>{"--docs", documents.path()});
        Json state = (*program)("open screen_level; state");
        EXPECT_EQ(program->finish(), 0);
        return {{{"rows", state["field"]["rows"]},
                 {"game", state["profile"]["gameSetting"]["normal"]},
                 {"coins", state["profile"]["exist"]["coin"]}},
                fileNames()};
    }

    std::optional<ChildProgram> program;
    TempFolder elsewhere;
};

std::string edited(const std::string& json, const std::function<void(Json&)>& change) {
    Json value = Json::parse(json);
    change(value);
    return value.dump();
}

// Each start is killed at each change that it makes to the folder in turn, with a real SIGKILL. The start
// after it takes up the same game as after a start that nobody killed, and keeps no more files aside.
TEST_F(KilledStart, TakesUpTheSameGameWhereverItIsKilled) {
    continueGame();
    for (int move = 0; move < 4; ++move)
        playOn();
    EXPECT_EQ(drive->finish(), 0);
    const std::string profile = readFile(documents.path() / "user_data");
    const std::string steps = readFile(documents.path() / "step_list");
    const int step = Json::parse(profile)["gameSetting"]["normal"]["step"];
    continueGame();
    playOn();
    EXPECT_EQ(drive->finish(), 0);
    const std::string laterProfile = readFile(documents.path() / "user_data");
    const std::string laterSteps = readFile(documents.path() / "step_list");
    const int laterStep = Json::parse(laterProfile)["gameSetting"]["normal"]["step"];

    const std::string rich = edited(profile, [](Json& p) {
        p["soundVolume"] = "loud";
        p["exist"]["coin"] = 777;
    });
    const std::string newestDamaged =
        edited(steps, [&](Json& s) { s[fmt::format("step_normal_{}", step)] = 5; });
    // As another screen would have saved it: six columns and six rows of the same board.
    const std::string newestOfAnotherSize = edited(steps, [&](Json& s) {
        Json& record = s[fmt::format("step_normal_{}", step)];
        for (const char* rows : {"state", "subType"}) {
            record[rows].erase(record[rows].begin() + 6, record[rows].end());
            for (Json& row : record[rows])
                row.erase(row.begin() + 6, row.end());
        }
    });
    const std::string farStep =
        edited(steps, [](Json& s) { s["step_normal_2147483647"] = s["step_normal_1"]; });
    const std::string torn = steps.substr(0, steps.size() / 2);
    const std::pair<std::string, std::string> live[] = {{"user_data", profile}, {"step_list", steps}};
    const auto withLive = [&](std::map<std::string, std::string> staged) {
        staged.insert(std::begin(live), std::end(live));
        return staged;
    };
    const Finding findings[] = {
        {"the very first start", 1, {}},
        {"a damaged field", step, {{"user_data", rich}, {"step_list", steps}}},
        {"a damaged newest record", step - 1, {{"user_data", profile}, {"step_list", newestDamaged}}},
        {"a newest record of another board's size",
         step - 1,
         {{"user_data", profile}, {"step_list", newestOfAnotherSize}}},
        {"a step that no profile holds", step, {{"user_data", profile}, {"step_list", farStep}}},
        {"an unreadable profile", 1, {{"user_data", torn}, {"step_list", steps}}},
        {"a whole staged change", laterStep,
         withLive({{"user_data.new", laterProfile}, {"step_list.new", laterSteps}})},
        {"a torn staged follower", step,
         withLive({{"user_data.new", laterProfile}, {"step_list.new", torn}})},
        {"a torn staged leader", step, withLive({{"user_data.new", torn}, {"step_list.new", laterSteps}})},
        {"a staged link", step, withLive({{"step_list.new", laterSteps}}), {{"user_data.new", "user_data"}}},
        {"a damaged field of a linked profile",
         step,
         {{"step_list", steps}},
         {{"user_data", elsewhere.path() / "user_data"}},
         {{"user_data", rich}}},
        {"a step list linked to a staged name",
         step,
         {{"user_data", profile}, {"step_list.new", steps}},
         {{"step_list", "step_list.new"}}},
        {"a profile linked to the staged step list",
         step,
         {{"step_list", steps}, {"step_list.new", profile}},
         {{"user_data", "step_list.new"}}},
    };
    for (const Finding& finding : findings) {
        SCOPED_TRACE(finding.what);
        lay(finding);
        ASSERT_TRUE(start());
        const auto expected = outcome();
        EXPECT_EQ(expected.first["game"]["step"], finding.step);
        int kills = 0;
        for (int change = 1;; ++change, ++kills) {
            SCOPED_TRACE(fmt::format("killed at change {}", change));
            lay(finding);
            if (start(change))
                break;
            EXPECT_EQ(outcome(), expected);
        }
        EXPECT_GT(kills, 2);
    }
}

// A save after a move, killed at each change in turn: the next start takes up the game before the move or
// after it, and nothing else.
TEST_F(KilledStart, TakesUpTheOlderOrTheNewerGameWhereverASaveAfterAMoveIsKilled) {
    continueGame();
    playOn();
    EXPECT_EQ(drive->finish(), 0);
    const Finding saved{"a saved game",
                        0,
                        {{"user_data", readFile(documents.path() / "user_data")},
                         {"step_list", readFile(documents.path() / "step_list")}}};
    lay(saved);
    ASSERT_TRUE(start());
    const auto older = outcome();

    std::string play;
    std::pair<Json, std::set<std::string>> newer;
    for (int column = 1; column <= 6 && play.empty(); ++column) {
        const std::string move =
            fmt::format("open screen_level\nwait 300\nswipe {0} 1 {0} 8\nwait 1100\nlife suspend", column);
        lay(saved);
        ASSERT_TRUE(run(move));
        if (newer = outcome(); newer != older)
            play = move;
    }
    ASSERT_FALSE(play.empty()) << "no move changed the board";

    std::set<bool> found;
    for (int change = 1;; ++change) {
        SCOPED_TRACE(fmt::format("killed at change {}", change));
        lay(saved);
        if (run(play, change))
            break;
        const auto after = outcome();
        EXPECT_TRUE(after == older || after == newer);
        found.insert(after == newer);
    }
    EXPECT_EQ(found, (std::set{false, true}));
}

/// What the start finds, and whether each failure lasts.
enum class Found { savedGame, stagedChange, tornStagedChange, damagedField };
class FailedStart : public KilledStart, public testing::WithParamInterface<std::tuple<Found, bool>> {
protected:
    /// The start of `start()` with one kind of call failing: its exit status.
    int startFailing(const std::string& fault) {
        program.emplace("zindle-drive",
                        std::vector<std::string>{"--docs", documents.path(), "--fail-file-call", fault});
        try {
            program->send("open screen_level; wait 300; life suspend");
        } catch (const std::system_error&) {
        } // it stopped before it read the line
        return program->finish();
    }

    /// The folder as the start finds it, of two games that were saved in turn.
    Finding finding(Found found) {
        std::map<std::string, std::string> files;
        for (const bool isLater : {false, true}) {
            continueGame();
            playOn();
            EXPECT_EQ(drive->finish(), 0);
            for (const char* name : {"user_data", "step_list"})
                files[fmt::format("{}{}", name, isLater ? ".new" : "")] = readFile(documents.path() / name);
        }
        switch (found) {
        case Found::savedGame:
            files.erase("user_data.new");
            files.erase("step_list.new");
            break;
        case Found::stagedChange: break;
        case Found::tornStagedChange: files["user_data.new"].resize(files["user_data.new"].size() / 2); break;
        case Found::damagedField:
            files.erase("user_data.new");
            files.erase("step_list.new");
            files["user_data"] = edited(files["user_data"], [](Json& p) { p["soundVolume"] = "loud"; });
            break;
        }
        return {"a folder", 0, files};
    }
};
INSTANTIATE_TEST_SUITE_P(Folders, FailedStart,
                         testing::Combine(testing::Values(Found::savedGame, Found::stagedChange,
                                                          Found::tornStagedChange, Found::damagedField),
                                          testing::Bool()));

// Each call that a start makes on the documents fails in turn, once or from then on, as the system answers a
// file of another user (open), a name that may not change (rename, remove, link), a full disk (write) or a
// failing one (read, sync). The start plays with saves that work, or stops with one line; the start after
// it, whose calls all work, takes up the game that a start where nothing fails does.
TEST_P(FailedStart, PlaysWithSavesThatWorkOrStopsWithOneLine) {
    const auto [found, isLasting] = GetParam();
    const Finding finding = this->finding(found);
    lay(finding);
    ASSERT_TRUE(start());
    const auto expected = outcome();
    lay(finding);
    program.emplace("zindle-drive", std::vector<std::string>{"--docs", documents.path()});
    const Json calls = (*program)("state")["fileCalls"];
    EXPECT_EQ(program->finish(), 0);

    int faults = 0;
    int stops = 0;
    for (const auto& [call, count] : calls.items()) {
        for (int number = 1; number <= count; ++number, ++faults) {
            const std::string fault = fmt::format("{}:{}{}", call, number, isLasting ? "+" : "");
            SCOPED_TRACE(fault);
            lay(finding);
            const int status = startFailing(fault);
            if (status == 2) {
                ++stops;
                EXPECT_EQ(std::ranges::count(program->errors, '\n'), 1) << program->errors;
                EXPECT_TRUE(program->errors.starts_with("zindle-drive: ")) << program->errors;
            } else {
                EXPECT_EQ(status, 0) << program->errors;
                EXPECT_THAT(program->errors, testing::Not(HasSubstr("could not be saved")));
            }
            EXPECT_EQ(outcome(), expected);
        }
    }
    fmt::print("Of {} starts with a failing call, {} stopped\n", faults, stops);
    EXPECT_GT(faults, 10);
    EXPECT_GT(stops, 0);
}

} // namespace
} // namespace zindle
