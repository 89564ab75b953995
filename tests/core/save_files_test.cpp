#include "platform/quoted.hpp"
#include "support/no_hard_links.hpp"
#include "support/test_core.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zindle {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::UnorderedElementsAre;

/// The records that these tests write: the number of their game.
bool isGameRecord(const Json& record) {
    return fieldOf(record, "game").is_number();
}

/// One run of the game on a folder, up to but without the load.
struct Session : TestPlatform {
    explicit Session(const TempFolder& folder) : Session(folder.path()) {}
    explicit Session(const fs::path& documents, FileWatch watch = {})
        : TestPlatform({.documents = documents, .watchFiles = std::move(watch)}) {}

    /// Plays a new game. Its number goes into the score and into every record.
    void play(int game, int steps) {
        userData.gameSetting.normal = {.step = steps, .score = game};
        for (int step = 1; step <= steps; ++step)
            config.saveStep(stepKey(step), {{"game", game}});
    }

    /// The number of the game that was loaded, or -1 when the records are not that game's.
    [[nodiscard]] std::int64_t loadedGame() const {
        const ModeState& state = userData.gameSetting.normal;
        for (int step = 1; step <= state.step; ++step)
            if (fieldOf(*config.loadStep(stepKey(step)), "game") != state.score)
                return -1;
        return state.score;
    }

    Config config{platform};
    UserData userData;
    SaveFiles saves{platform, config, userData, {.isSound = isGameRecord}};
};

enum class Mishap { kill, oneFailure, lastingFailure };

/// Lets the mishap strike at that file step of `work`. False when the work had fewer steps.
bool strike(Session& session, Mishap mishap, int atStep, const Action& work) {
    struct Killed {};
    int step = 0;
    session.platform.files.beforeStep = [&](FileStep) {
        const int now = step++;
        if (now == atStep && mishap == Mishap::kill)
            throw Killed();
        return mishap == Mishap::oneFailure ? now != atStep : now < atStep;
    };
    try {
        work();
    } catch (const Killed&) {
    } catch (const FolderError&) { // the start stopped, as it does where what it must clear stays
    }
    session.platform.files.beforeStep = nullptr;
    return step > atStep;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

std::vector<std::string> namesIn(const TempFolder& folder) {
    return namesIn(folder.path());
}

std::string contentOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void put(const TempFolder& folder, std::string_view name, std::string_view content) {
    std::ofstream(folder.path() / name) << content;
}

/// Whether some file of the folder holds exactly that.
bool isHeld(const fs::path& folder, const std::string& content) {
    return std::ranges::any_of(namesIn(folder),
                               [&](const std::string& name) { return contentOf(folder / name) == content; });
}

/// A session that has saved game 1 and has since played game 2, whose steps reuse its keys.
void playTwoGames(Session& session) {
    session.saves.load();
    session.play(1, 5);
    ASSERT_TRUE(session.saves.saveOnExit());
    session.play(2, 3);
}

/// The game that a session of this build saves: game 1, some steps in.
void saveAGame(const TempFolder& folder, int steps) {
    Session session(folder);
    session.saves.load();
    session.play(1, steps);
    ASSERT_TRUE(session.saves.saveOnExit());
}

void changeProfile(const TempFolder& folder, const std::function<void(Json&)>& change) {
    Json profile = Json::parse(contentOf(folder.path() / "user_data"));
    change(profile);
    std::ofstream(folder.path() / "user_data") << profile.dump();
}

/// The game that the next start takes up, where the folder holds only the pair and `kept`.
std::int64_t gameAfterRestart(const TempFolder& folder, std::vector<std::string> kept = {}) {
    Session session(folder);
    session.saves.load();
    kept.insert(kept.end(), {"user_data", "step_list"});
    EXPECT_THAT(namesIn(folder), testing::UnorderedElementsAreArray(kept));
    return session.loadedGame();
}

class InterruptedSave : public testing::TestWithParam<Mishap> {};
INSTANTIATE_TEST_SUITE_P(Mishaps, InterruptedSave,
                         testing::Values(Mishap::kill, Mishap::oneFailure, Mishap::lastingFailure));

TEST_P(InterruptedSave, LeavesAMatchingPairEvenWhenTheRecoveryIsInterruptedToo) {
    std::set<std::int64_t> outcomes;
    bool saveWasHit = true;
    for (int saveStep = 0; saveWasHit; ++saveStep) {
        bool loadWasHit = true;
        for (int loadStep = 0; loadWasHit; ++loadStep) {
            SCOPED_TRACE(fmt::format("save step {}, load step {}", saveStep, loadStep));
            const TempFolder folder;
            bool isSaved = false;
            {
                Session first(folder);
                playTwoGames(first);
                saveWasHit = strike(first, GetParam(), saveStep, [&] { isSaved = first.saves.saveOnExit(); });
                EXPECT_NE(isSaved, saveWasHit);
            }
            {
                Session second(folder);
                loadWasHit = strike(second, GetParam(), loadStep, [&] {
                    second.saves.load();
                    EXPECT_THAT(second.loadedGame(), AnyOf(1, 2));
                });
            }
            const std::int64_t game = gameAfterRestart(folder);
            EXPECT_THAT(game, AnyOf(isSaved ? 2 : 1, 2));
            outcomes.insert(game);
        }
    }
    EXPECT_THAT(outcomes, UnorderedElementsAre(1, 2));
}

TEST(SaveFiles, ASaveAfterAFailedOneCanBeKilledAnywhere) {
    bool firstWasHit = true;
    for (int failAt = 0; firstWasHit; ++failAt) {
        bool secondWasHit = true;
        for (int killAt = 0; secondWasHit; ++killAt) {
            const TempFolder folder;
            {
                Session session(folder);
                playTwoGames(session);
                firstWasHit =
                    strike(session, Mishap::lastingFailure, failAt, [&] { session.saves.saveOnExit(); });
                session.play(3, 7);
                secondWasHit = strike(session, Mishap::kill, killAt, [&] { session.saves.saveProfile(); });
            }
            EXPECT_GE(gameAfterRestart(folder), secondWasHit ? 1 : 3) << failAt << ' ' << killAt;
        }
    }
}

TEST(SaveFiles, KeepsTheNewestUnbrokenRunOfSteps) {
    const struct {
        int step;
        int missing;
        std::size_t kept;
    } cases[] = {{100, 0, 81}, {100, 95, 5}, {10, 0, 10}, {10, 10, 0}, {0, 0, 0}};
    for (const auto& [step, missing, kept] : cases) {
        TestCore test;
        for (int number = 1; number <= 100; ++number)
            if (number != missing)
                test.config.saveStep(stepKey(number), {{"number", number}});
        test.userData.gameSetting.normal.step = step;
        test.saves.saveSoon(100ms);
        test.wait(100ms);

        const Json records = *test.config.loadObjectDirect("step_list");
        ASSERT_EQ(records.size(), kept);
        for (int number = step; number > step - std::ssize(records); --number)
            EXPECT_EQ(records.at("step_normal_" + std::to_string(number))["number"], number);
        EXPECT_TRUE(test.config.loadStep(stepKey(1))) << "memory keeps them all";
    }
}

TEST(SaveFiles, KeepsEveryUnreadableProfileAsideWithItsSteps) {
    const TempFolder folder;
    int number = 0;
    for (const char* content : {"", R"({"stepBack": 4)", "[1]"}) {
        std::ofstream(folder.path() / "user_data") << content;
        std::ofstream(folder.path() / "step_list") << R"({"step_normal_1": {}})";
        Session session(folder);
        session.saves.load();

        const std::string ending = ".unreadable-" + std::to_string(++number);
        EXPECT_TRUE(session.hasPrinted("user_data" + ending));
        EXPECT_EQ(contentOf(folder.path() / ("user_data" + ending)), content);
        EXPECT_EQ(contentOf(folder.path() / ("step_list" + ending)), R"({"step_normal_1": {}})");
        EXPECT_EQ(session.userData.gameSetting.isFirstStart, 1);
        EXPECT_FALSE(session.config.loadStep(stepKey(1)));
        EXPECT_TRUE(session.config.loadObjectDirect("user_data"));
    }
}

TEST_P(InterruptedSave, NeverCostsAnUnreadableProfile) {
    bool wasHit = true;
    for (int step = 0; wasHit; ++step) {
        const TempFolder folder;
        std::ofstream(folder.path() / "user_data") << "precious";
        std::ofstream(folder.path() / "step_list") << "its steps";
        {
            Session session(folder);
            wasHit = strike(session, GetParam(), step, [&] {
                session.saves.load();
                session.saves.saveOnExit();
            });
        }
        Session(folder).saves.load();
        EXPECT_EQ(contentOf(folder.path() / "user_data.unreadable-1"), "precious") << step;
        EXPECT_EQ(contentOf(folder.path() / "step_list.unreadable-1"), "its steps") << step;
    }
}

TEST(SaveFiles, AnUnreadableStepListCostsOnlyTheSteps) {
    const TempFolder folder;
    saveAGame(folder, 3);
    changeProfile(folder, [](Json& profile) { profile["stepBack"] = 4; });
    fs::remove(folder.path() / "step_list");
    fs::create_directory(folder.path() / "step_list");
    Session session(folder);
    session.saves.load();
    EXPECT_EQ(session.userData.stepBack, 4);
    EXPECT_TRUE(session.saves.saveOnExit());
    EXPECT_THAT(namesIn(folder), UnorderedElementsAre("user_data", "step_list", "step_list.broken-1"));
}

TEST(SaveFiles, ADamagedFieldKeepsThePairAsideAndAWholeStepListContinuesTheGame) {
    const struct {
        const char* damage;
        std::function<void(Json&)> change;
        std::int64_t game; ///< that the restart continues
    } cases[] = {
        {"a key of the step", [](Json& profile) { profile["gameSetting"]["normal"].erase("step"); }, 1},
        {"a step of a wrong kind", [](Json& profile) { profile["gameSetting"]["normal"]["step"] = "12"; }, 1},
        {"an impossible step", [](Json& profile) { profile["gameSetting"]["normal"]["step"] = -2; }, 1},
        {"a step of null", [](Json& profile) { profile["gameSetting"]["normal"]["step"] = nullptr; }, 1},
        {"no classic record", [](Json& profile) { profile["gameSetting"]["normal"] = 5; }, -1},
        {"no game setting", [](Json& profile) { profile["gameSetting"] = Json::array(); }, -1},
        {"another field", [](Json& profile) { profile["soundVolume"] = "loud"; }, 1},
        {"an entry of a map", [](Json& profile) { profile["exist"]["coin"] = 1.5; }, 1},
        {"a record that the start completes", [](Json& profile) { profile["gameSetting"]["blitz"] = 5; }, 1},
        {"a step beyond the records", [](Json& profile) { profile["gameSetting"]["normal"]["step"] = 13; },
         1},
        {"a step behind the newest record",
         [](Json& profile) { profile["gameSetting"]["normal"]["step"] = 2; }, 1},
    };
    for (const auto& [damage, change, game] : cases) {
        SCOPED_TRACE(damage);
        const TempFolder folder;
        saveAGame(folder, 12);
        const std::string steps = contentOf(folder.path() / "step_list");
        changeProfile(folder, change);
        const std::string profile = contentOf(folder.path() / "user_data");

        Session session(folder);
        session.saves.load();
        EXPECT_EQ(contentOf(folder.path() / "user_data.damaged-1"), profile);
        EXPECT_EQ(contentOf(folder.path() / "step_list.damaged-1"), steps);
        EXPECT_TRUE(session.hasPrinted("damaged"));
        EXPECT_EQ(session.userData.gameSetting.normal.step, 12);
        EXPECT_EQ(session.loadedGame(), game) << "the score goes with its record";
        ASSERT_TRUE(session.saves.saveOnExit());
        EXPECT_EQ(Json::parse(contentOf(folder.path() / "step_list")).size(), 12U);
    }
}

TEST(SaveFiles, AGameGoesOnFromItsNewestSoundRecordWhateverHolesLieBelowIt) {
    const struct {
        const char* damage;
        int saved; ///< steps
        std::vector<int> damagedRecords;
        bool isStepDamaged;
        int step; ///< that the game goes on from
    } cases[] = {
        {"a hole below a damaged step", 12, {5}, true, 12},
        {"two holes, the newest among them", 12, {5, 12}, false, 11},
        {"two holes below the newest", 12, {2, 4}, false, 12},
        {"the two newest records", 12, {10, 12}, false, 11},
        {"records 2 and 4 of a game at step 4", 4, {2, 4}, false, 3},
    };
    for (const auto& [damage, saved, damagedRecords, isStepDamaged, step] : cases) {
        SCOPED_TRACE(damage);
        const TempFolder folder;
        saveAGame(folder, saved);
        if (isStepDamaged)
            changeProfile(folder, [](Json& profile) { profile["gameSetting"]["normal"]["step"] = "x"; });
        Json steps = Json::parse(contentOf(folder.path() / "step_list"));
        for (const int record : damagedRecords)
            steps[stepKey(record)] = 5;
        std::ofstream(folder.path() / "step_list") << steps.dump();

        Session session(folder);
        session.saves.load();
        EXPECT_EQ(session.userData.gameSetting.normal.step, step);
        EXPECT_TRUE(fs::exists(folder.path() / "step_list.damaged-1"));
        if (step > 0) {
            EXPECT_EQ(fieldOf(*session.config.loadStep(stepKey(step)), "game"), 1) << "its record stays";
        }
    }
}

TEST(SaveFiles, WhatAnOlderBuildLacksIsNoDamage) {
    const TempFolder folder;
    saveAGame(folder, 2);
    changeProfile(folder, [](Json& profile) {
        for (const char* field :
             {"currluckValue", "sbShineTime", "popup", "stats", "fb", "hScore", "isFbLogin"})
            profile.erase(field);
        profile["gameSetting"].erase("blitz");
        profile["gameSetting"]["normal"].erase("hScore");
    });
    Session session(folder);
    session.saves.load();
    EXPECT_THAT(namesIn(folder), UnorderedElementsAre("user_data", "step_list"));
    EXPECT_EQ(session.loadedGame(), 1);
}

TEST(SaveFiles, AnUnreadableStagedChangeIsKeptAsideAndTheOlderPairStays) {
    for (const bool isProfileBroken : {true, false}) {
        const TempFolder folder;
        saveAGame(folder, 4);
        std::ofstream(folder.path() / "user_data.new") << (isProfileBroken ? "{\"stepBack\"" : "{}");
        std::ofstream(folder.path() / "step_list.new") << (isProfileBroken ? "{}" : "[");

        Session session(folder);
        session.saves.load();
        EXPECT_EQ(session.loadedGame(), 1);
        EXPECT_EQ(session.userData.gameSetting.normal.step, 4);
        EXPECT_THAT(namesIn(folder),
                    UnorderedElementsAre("user_data", "step_list", "user_data.new.unreadable-1",
                                         "step_list.new.unreadable-1"));
        EXPECT_TRUE(session.hasPrinted("user_data.new"));
    }
}

/// The two files as a save of this build writes them for a game, some steps in.
struct SavedFiles {
    std::string profile;
    std::string steps;
};

SavedFiles savedFiles(int game, int steps) {
    const TempFolder folder;
    Session session(folder);
    session.saves.load();
    session.play(game, steps);
    EXPECT_TRUE(session.saves.saveOnExit());
    return {contentOf(folder.path() / "user_data"), contentOf(folder.path() / "step_list")};
}

/// A folder as a start may find it: what it holds, and the games that a later start may take up.
struct Finding {
    const char* what;
    SavedFiles live;               ///< `user_data` and `step_list`; empty ones are left out
    SavedFiles staged;             ///< the same with ".new"
    std::set<std::int64_t> games;  ///< 0 is a new profile, -1 a step without its records
    std::vector<std::string> kept; ///< what must stay in the folder
};

void lay(const fs::path& folder, const Finding& finding) {
    for (const auto& [name, content] : {std::pair{"user_data", finding.live.profile},
                                        {"step_list", finding.live.steps},
                                        {"user_data.new", finding.staged.profile},
                                        {"step_list.new", finding.staged.steps}})
        if (!content.empty())
            std::ofstream(folder / name) << content;
}

std::string changed(const std::string& json, const std::function<void(Json&)>& change) {
    Json value = Json::parse(json);
    change(value);
    return value.dump();
}

class AtEveryFileChange : public testing::TestWithParam<Mishap> {};
INSTANTIATE_TEST_SUITE_P(Mishaps, AtEveryFileChange,
                         testing::Values(Mishap::kill, Mishap::oneFailure, Mishap::lastingFailure));

// A start, and the save that follows it, are stopped at each change to the folder in turn, by a kill or a
// failure. Whatever it has done by then, the next start takes up a whole game: the one that the folder held,
// or the one played since, and never a new one where a game was. Nothing damaged is lost, and nothing is
// kept twice.
TEST_P(AtEveryFileChange, TheNextStartFindsAWholeGameAndEveryDamagedFile) {
    constexpr int playedGame = 3;
    const SavedFiles first = savedFiles(1, 12);
    const SavedFiles second = savedFiles(2, 5);
    const auto profileWith = [&](const std::function<void(Json&)>& change) {
        return changed(first.profile, change);
    };
    const auto stepsWith = [&](const std::function<void(Json&)>& change) {
        return changed(first.steps, change);
    };
    const std::string torn = R"({"step_normal_1": {"ga)";
    const std::string loud = profileWith([](Json& p) { p["soundVolume"] = "loud"; });
    const std::string wrongStep = profileWith([](Json& p) { p["gameSetting"]["normal"]["step"] = "x"; });
    const std::string badRecord = stepsWith([](Json& s) { s["step_normal_12"] = 5; });
    const std::string farStep = stepsWith([](Json& s) { s["step_normal_1500000000"] = s["step_normal_1"]; });
    const Finding findings[] = {
        {"the very first start", {}, {}, {0}},
        {"a saved game", first, {}, {1}},
        {"a damaged field", {loud, first.steps}, {}, {1}, {loud, first.steps}},
        {"a damaged step", {wrongStep, first.steps}, {}, {1}, {wrongStep, first.steps}},
        {"a damaged newest record", {first.profile, badRecord}, {}, {1}, {first.profile, badRecord}},
        {"a step beyond any profile", {first.profile, farStep}, {}, {1}, {first.profile, farStep}},
        {"an unreadable profile", {"precious", first.steps}, {}, {0}, {"precious", first.steps}},
        {"an unreadable step list", {first.profile, torn}, {}, {-1}, {torn}}, // the step, without its board
        {"a whole staged change", first, second, {2}},
        {"a staged change whose follower is in place",
         {first.profile, second.steps},
         {second.profile, {}},
         {2}},
        {"a staged change with a torn follower", first, {second.profile, torn}, {1}, {second.profile, torn}},
        {"a staged change with a torn leader", first, {torn, second.steps}, {1}, {torn, second.steps}},
    };
    for (const Finding& finding : findings) {
        bool wasHit = true;
        for (int change = 0; wasHit; ++change) {
            SCOPED_TRACE(fmt::format("{}, stopped at change {}", finding.what, change));
            const TempFolder folder;
            lay(folder.path(), finding);
            {
                Session session(folder);
                wasHit = strike(session, GetParam(), change, [&] {
                    session.saves.load();
                    EXPECT_THAT(finding.games, testing::Contains(session.loadedGame()));
                    session.play(playedGame, 7);
                    session.saves.saveOnExit();
                });
            }
            {
                Session next(folder);
                next.saves.load();
                std::set<std::int64_t> games = finding.games;
                games.insert(playedGame);
                EXPECT_THAT(games, testing::Contains(next.loadedGame()));
                for (const std::string& content : finding.kept)
                    EXPECT_TRUE(isHeld(folder.path(), content)) << content.substr(0, 40);
            }
            const std::vector<std::string> names = namesIn(folder);
            Session(folder).saves.load();
            EXPECT_THAT(namesIn(folder), testing::UnorderedElementsAreArray(names));
        }
    }
}

/// The folders below a root as a power cut may leave them. Files and folders are nodes, and each change
/// is recorded as what it does to them, so that a state can be built of any of the changes. Data is on the
/// disk once its file is synced, and a name (made, moved, linked or removed) once its folder is; before,
/// a change may or may not be there, whatever became of those before and after it.
class PowerCuts {
public:
    struct Node {
        bool isFolder = false;
        std::string bytes;
        std::map<std::string, std::size_t> entries;
    };
    using Nodes = std::vector<Node>;
    /// A state that a cut may leave, and whether only the newer game may stand in it.
    struct State {
        Nodes nodes;
        bool isSaved = false;
    };

    /// Takes what is below the root as on the disk.
    explicit PowerCuts(fs::path root) : root_(std::move(root)) {
        nodes_.push_back({.isFolder = true});
        scan(root_, 0);
        before_ = nodes_;
    }

    void record(const FileChange& change) {
        if (change.step == FileStep::syncFile || change.step == FileStep::syncFolder) {
            add({Change::sync, find(change.path)});
            return;
        }
        const std::size_t folder = find(change.path.parent_path());
        const std::string name = change.path.filename();
        const auto named = [&] { return nodes_[folder].entries.at(name); };
        switch (change.step) {
        case FileStep::create:
        case FileStep::makeFolder:
            nodes_.push_back({.isFolder = change.step == FileStep::makeFolder});
            add({Change::bind, nodes_.size() - 1, folder, name});
            break;
        case FileStep::fill: add({Change::data, named(), {}, {}, {}, std::string(change.bytes)}); break;
        case FileStep::rename:
            ASSERT_EQ(change.path.parent_path(), change.to.parent_path());
            add({Change::move, named(), folder, name, change.to.filename()});
            break;
        case FileStep::link:
            add({Change::bind, named(), find(change.to.parent_path()), change.to.filename()});
            break;
        case FileStep::remove: add({Change::unbind, named(), folder, name}); break;
        default: break;
        }
    }

    /// From here on, the newer game is on the disk.
    void markSaved() { savedAt_ = changes_.size(); }

    /// Every state that a power cut after any change may leave, each once.
    [[nodiscard]] std::map<std::string, State> states() const {
        std::map<std::string, State> states;
        for (std::size_t cut = 0; cut <= changes_.size(); ++cut) {
            std::vector<std::size_t> pending;
            for (std::size_t change = 0; change < cut; ++change)
                if (changes_[change].kind != Change::sync && !isDurable(change, cut))
                    pending.push_back(change);
            // The game syncs as it goes, so few changes are ever pending at once.
            EXPECT_LE(pending.size(), 12U) << "at change " << cut;
            if (pending.size() > 12)
                return states;
            for (std::uint32_t chosen = 0; chosen < 1U << pending.size(); ++chosen) {
                Nodes nodes = before_;
                for (std::size_t made = nodes.size(); made < nodes_.size(); ++made)
                    nodes.push_back({.isFolder = nodes_[made].isFolder});
                for (std::size_t change = 0, next = 0; change < cut; ++change) {
                    const bool isPending = next < pending.size() && pending[next] == change;
                    if (!isPending || (chosen >> next & 1U) != 0)
                        apply(nodes, changes_[change]);
                    next += isPending ? 1 : 0;
                }
                State& state = states[describe(nodes)];
                state.isSaved = state.isSaved || cut >= savedAt_;
                state.nodes = std::move(nodes);
            }
        }
        return states;
    }

    /// Makes the state's files below another root.
    static void lay(const Nodes& nodes, const fs::path& root) {
        std::map<std::size_t, fs::path> laid;
        const std::function<void(std::size_t, const fs::path&)> layFolder = [&](std::size_t folder,
                                                                                const fs::path& at) {
            for (const auto& [name, node] : nodes[folder].entries) {
                const fs::path path = at / name;
                if (nodes[node].isFolder) {
                    fs::create_directory(path);
                    layFolder(node, path);
                } else if (laid.contains(node)) {
                    fs::create_hard_link(laid[node], path);
                } else {
                    std::ofstream(path) << nodes[node].bytes;
                    laid[node] = path;
                }
            }
        };
        layFolder(0, root);
    }

private:
    struct Change {
        enum Kind { bind, unbind, move, data, sync } kind;
        std::size_t node; ///< what is named, filled or synced
        std::size_t folder = 0;
        std::string name;
        std::string to;
        std::string bytes;
    };

    void scan(const fs::path& folder, std::size_t node) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            nodes_.push_back(
                {.isFolder = entry.is_directory(), .bytes = entry.is_directory() ? "" : contentOf(entry)});
            const std::size_t added = nodes_.size() - 1;
            nodes_[node].entries[entry.path().filename()] = added;
            if (entry.is_directory())
                scan(entry.path(), added);
        }
    }

    [[nodiscard]] std::size_t find(const fs::path& path) const {
        std::size_t node = 0;
        for (const fs::path& part : path.lexically_relative(root_))
            if (part != ".")
                node = nodes_[node].entries.at(part);
        return node;
    }

    void add(const Change& change) {
        apply(nodes_, change);
        changes_.push_back(change);
    }

    static void apply(Nodes& nodes, const Change& change) {
        auto& entries = nodes[change.folder].entries;
        const auto unbind = [&](const std::string& name) {
            if (const auto found = entries.find(name); found != entries.end() && found->second == change.node)
                entries.erase(found);
        };
        switch (change.kind) {
        case Change::bind: entries[change.name] = change.node; break;
        case Change::unbind: unbind(change.name); break;
        case Change::move:
            unbind(change.name);
            entries[change.to] = change.node;
            break;
        case Change::data: nodes[change.node].bytes = change.bytes; break;
        case Change::sync: break;
        }
    }

    /// Whether a sync between the change and the cut has put it on the disk.
    [[nodiscard]] bool isDurable(std::size_t change, std::size_t cut) const {
        const Change& made = changes_[change];
        const std::size_t synced = made.kind == Change::data ? made.node : made.folder;
        return std::any_of(changes_.begin() + static_cast<std::ptrdiff_t>(change) + 1,
                           changes_.begin() + static_cast<std::ptrdiff_t>(cut), [&](const Change& sync) {
                               return sync.kind == Change::sync && sync.node == synced;
                           });
    }

    /// The names and bytes below the root, and which names are one file.
    static std::string describe(const Nodes& nodes) {
        std::map<std::size_t, std::size_t> numbers;
        const std::function<std::string(std::size_t)> folderOf = [&](std::size_t folder) {
            std::string text = "{";
            for (const auto& [name, node] : nodes[folder].entries) {
                text += fmt::format("{:?}:", name);
                if (nodes[node].isFolder)
                    text += folderOf(node);
                else if (const auto [number, isNew] = numbers.try_emplace(node, numbers.size()); isNew)
                    text += fmt::format("#{}={:?}", number->second, nodes[node].bytes);
                else
                    text += fmt::format("#{}", number->second);
                text += ",";
            }
            return text + "}";
        };
        return folderOf(0);
    }

    fs::path root_;
    Nodes nodes_; ///< as they are now
    Nodes before_;
    std::vector<Change> changes_;
    std::size_t savedAt_ = SIZE_MAX;
};

// A start, some play and its save, on a folder as a start may find it. A power cut may come after any change
// that they make to the folders, and leave any of the changes that were not yet synced. On every state that
// it may leave, the next start takes up the older or the newer game, whole; once the save was done, only the
// newer; and never a new profile where a game was saved. Nothing damaged is lost.
TEST(SaveFiles, APowerCutLeavesTheOlderOrTheNewerGame) {
    constexpr int playedGame = 3;
    const SavedFiles first = savedFiles(1, 12);
    const SavedFiles second = savedFiles(2, 5);
    const std::string loud = changed(first.profile, [](Json& p) { p["soundVolume"] = "loud"; });
    const std::string torn = R"({"step_normal_1": {"ga)";
    // Links are taken as the files that they name: a state that a cut leaves holds plain files.
    const auto linkThePair = [](const fs::path& documents) {
        const fs::path elsewhere = documents.parent_path().parent_path() / "elsewhere";
        fs::create_directory(elsewhere);
        for (const char* name : {"user_data", "step_list"}) {
            fs::rename(documents / name, elsewhere / name);
            fs::create_symlink(elsewhere / name, documents / name);
        }
    };
    const auto plant = [](const fs::path& documents) {
        for (const char* name : {"user_data.new", "step_list.new", ".draft"})
            fs::create_directories(documents / name / "inside");
    };
    const struct {
        Finding finding;
        bool isFolderMade; ///< before the start
        bool hasHardLinks;
        std::function<void(const fs::path& documents)> arrange = [](const fs::path&) {};
    } cases[] = {
        {{"a first start", {}, {}, {0}}, false, true},
        {{"a start on a linked pair", first, {}, {1}}, true, true, linkThePair},
        {{"a damaged start on a linked pair", {loud, first.steps}, {}, {1}, {loud, first.steps}},
         true,
         true,
         linkThePair},
        {{"a damaged start on a linked pair without hard links",
          {loud, first.steps},
          {},
          {1},
          {loud, first.steps}},
         true,
         false,
         linkThePair},
        {{"a start that sets planted names aside", first, {}, {1}}, true, true, plant},
        {{"a save after moves", first, {}, {1}}, true, true},
        {{"a damaged start", {loud, first.steps}, {}, {1}, {loud, first.steps}}, true, true},
        {{"a damaged start without hard links", {loud, first.steps}, {}, {1}, {loud, first.steps}},
         true,
         false},
        {{"a staged change", first, second, {2}}, true, true},
        {{"a staged change with a torn leader", first, {torn, second.steps}, {1}, {torn, second.steps}},
         true,
         false},
    };
    for (const auto& [finding, isFolderMade, hasHardLinks, arrange] : cases) {
        SCOPED_TRACE(finding.what);
        std::optional<NoHardLinks> noHardLinks;
        if (!hasHardLinks)
            noHardLinks.emplace();
        const TempFolder root;
        const fs::path documents = root.path() / "zindle" / "phone";
        if (isFolderMade) {
            fs::create_directories(documents);
            lay(documents, finding);
            arrange(documents);
        }
        PowerCuts cuts(root.path());
        {
            Session session(documents, [&](const FileChange& change) { cuts.record(change); });
            session.saves.load();
            EXPECT_THAT(finding.games, testing::Contains(session.loadedGame()));
            session.play(playedGame, 7);
            ASSERT_TRUE(session.saves.saveOnExit());
            cuts.markSaved();
        }
        const auto states = cuts.states();
        std::size_t saved = 0;
        for (const auto& [description, state] : states) {
            SCOPED_TRACE(description.substr(0, 300));
            const TempFolder after;
            PowerCuts::lay(state.nodes, after.path());
            Session next(after.path() / "zindle" / "phone");
            next.saves.load();
            std::set<std::int64_t> games{playedGame};
            if (!state.isSaved)
                games.insert(finding.games.begin(), finding.games.end());
            EXPECT_THAT(games, testing::Contains(next.loadedGame()));
            for (const std::string& content : finding.kept)
                EXPECT_TRUE(isHeld(after.path() / "zindle" / "phone", content)) << content.substr(0, 40);
            saved += state.isSaved ? 1 : 0;
        }
        EXPECT_GT(states.size(), 5U);
        EXPECT_GT(saved, 0U);
    }
}

TEST(SaveFiles, AFolderUnderAStagedNameStopsNoSave) {
    for (const char* staged : {"user_data.new", "step_list.new"}) {
        const TempFolder folder;
        saveAGame(folder, 4);
        fs::create_directories(folder.path() / staged / "inside");
        {
            Session session(folder);
            session.saves.load();
            EXPECT_EQ(session.loadedGame(), 1) << staged;
            session.play(2, 3);
            EXPECT_TRUE(session.saves.saveOnExit()) << staged;
        }
        EXPECT_EQ(gameAfterRestart(folder, {fmt::format("{}.unreadable-1", staged)}), 2) << staged;
    }
}

TEST(SaveFiles, AStagedLinkIsNoFileOfTheGame) {
    const TempFolder folder;
    saveAGame(folder, 4);
    fs::create_symlink("user_data", folder.path() / "user_data.new");
    put(folder, "step_list.new", "{}");

    {
        Session session(folder);
        session.saves.load();
        EXPECT_EQ(session.loadedGame(), 1);
        EXPECT_TRUE(session.hasPrinted(R"("user_data.new" cannot be read)"));
        EXPECT_TRUE(session.saves.saveOnExit());
    }
    Session next(folder);
    next.saves.load();
    EXPECT_EQ(next.loadedGame(), 1);
    EXPECT_FALSE(fs::is_symlink(folder.path() / "user_data.new.unreadable-1")) << "kept as what it names";
    EXPECT_FALSE(fs::is_symlink(folder.path() / "user_data"));
}

TEST(SaveFiles, ALinkedPairIsPlayedOnAndThenReplacedByPlainFiles) {
    const TempFolder folder;
    const TempFolder elsewhere;
    saveAGame(folder, 4);
    for (const char* name : {"user_data", "step_list"}) {
        fs::rename(folder.path() / name, elsewhere.path() / name);
        fs::create_symlink(elsewhere.path() / name, folder.path() / name);
    }
    const std::string profile = contentOf(elsewhere.path() / "user_data");
    {
        Session session(folder);
        session.saves.load();
        EXPECT_EQ(session.loadedGame(), 1);
        EXPECT_EQ(session.userData.gameSetting.normal.step, 4);
        EXPECT_THAT(namesIn(folder), UnorderedElementsAre("user_data", "step_list"));
        session.play(2, 3);
        EXPECT_TRUE(session.saves.saveOnExit());
    }
    EXPECT_FALSE(fs::is_symlink(folder.path() / "user_data"));
    EXPECT_FALSE(fs::is_symlink(folder.path() / "step_list"));
    EXPECT_EQ(contentOf(elsewhere.path() / "user_data"), profile);
    EXPECT_EQ(gameAfterRestart(folder), 2);
}

/// Whether a plain file of the folder, no link, holds exactly that.
bool isHeldPlain(const fs::path& folder, const std::string& content) {
    return std::ranges::any_of(namesIn(folder), [&](const std::string& name) {
        return fs::is_regular_file(fs::symlink_status(folder / name)) && contentOf(folder / name) == content;
    });
}

/// Moves the pair to another folder, such as another device's, and leaves links to it in its place.
void linkElsewhere(const TempFolder& folder, const fs::path& elsewhere) {
    for (const char* name : {"user_data", "step_list"}) {
        fs::rename(folder.path() / name, elsewhere / name);
        fs::create_symlink(elsewhere / name, folder.path() / name);
    }
}

// A damaged file reached through a link is kept as the bytes that the link names, in a plain file of the
// folder, so that they outlive whatever becomes of the target; with hard links or without.
TEST(SaveFiles, KeepsTheBytesThatALinkNamesAndNeverTheLink) {
    const std::string profile = savedFiles(1, 4).profile;
    const std::string steps = savedFiles(1, 4).steps;
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
        bool isPairKept;
    } cases[] = {
        {"a damaged field", "user_data", changed(profile, [](Json& p) { p["soundVolume"] = "loud"; }), true},
        {"an unreadable profile", "user_data", "precious", true},
        {"an unreadable step list", "step_list", R"({"step_normal_1": {"ga)", false},
        {"a damaged record", "step_list", changed(steps, [](Json& s) { s["step_normal_4"] = 5; }), true},
    };
    for (const bool hasHardLinks : {true, false}) {
        std::optional<NoHardLinks> noHardLinks;
        if (!hasHardLinks)
            noHardLinks.emplace();
        for (const auto& [what, name, bytes, isPairKept] : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", what, hasHardLinks ? "with hard links" : "without"));
            const TempFolder folder;
            const TempFolder elsewhere;
            saveAGame(folder, 4);
            put(folder, name, bytes);
            const std::string other =
                contentOf(folder.path() / (name == std::string("user_data") ? "step_list" : "user_data"));
            linkElsewhere(folder, elsewhere.path());
            Session(folder).saves.load();
            for (const char* target : {"user_data", "step_list"}) {
                std::ofstream(elsewhere.path() / "replacement") << "replaced";
                fs::rename(elsewhere.path() / "replacement", elsewhere.path() / target);
            }
            EXPECT_TRUE(isHeldPlain(folder.path(), bytes));
            EXPECT_TRUE(!isPairKept || isHeldPlain(folder.path(), other));
        }
    }
}

// A name of the pair may be a link to a name that the game itself passes through or keeps. What it leads to
// is the player's: a start and a save, killed at any of their changes, leave the linked game or the one
// played since, and never a new one.
TEST(SaveFiles, WhatALinkOfThePairLeadsToOutlivesAKillAnywhere) {
    const struct {
        const char* what;
        std::map<std::string, std::string> moves; ///< a file of the pair to the name that its link leads to
    } cases[] = {
        {"the step list at a staged name", {{"step_list", "step_list.new"}}},
        {"the profile at the staged step list", {{"user_data", "step_list.new"}}},
        {"the profile at a staged name", {{"user_data", "user_data.new"}}},
        {"both at kept copies", {{"user_data", "user_data.damaged-1"}, {"step_list", "step_list.damaged-1"}}},
    };
    for (const auto& [what, moves] : cases) {
        bool wasHit = true;
        for (int change = 0; wasHit; ++change) {
            SCOPED_TRACE(fmt::format("{}, killed at change {}", what, change));
            const TempFolder folder;
            const TempFolder aside;
            saveAGame(folder, 4);
            for (const auto& [name, target] : moves)
                fs::rename(folder.path() / name, aside.path() / name);
            for (const auto& [name, target] : moves) {
                fs::rename(aside.path() / name, folder.path() / target);
                fs::create_symlink(target, folder.path() / name);
            }
            {
                Session session(folder);
                wasHit = strike(session, Mishap::kill, change, [&] {
                    session.saves.load();
                    EXPECT_EQ(session.loadedGame(), 1);
                    session.play(2, 3);
                    session.saves.saveOnExit();
                });
            }
            Session next(folder);
            next.saves.load();
            EXPECT_THAT(next.loadedGame(), AnyOf(1, 2));
            EXPECT_EQ(next.loadedGame(), wasHit ? next.loadedGame() : 2);
        }
    }
}

// A link of the pair to the draft's name makes the draft the player's: the file takes the link's place, and
// the game goes on whole. With two links to it, neither is the draft's own name, and the start stops with one
// line and changes nothing.
TEST(SaveFiles, ALinkOfThePairToTheDraftGetsTheDraftInItsPlace) {
    const TempFolder folder;
    saveAGame(folder, 4);
    fs::rename(folder.path() / "user_data", folder.path() / ".draft");
    fs::create_symlink(".draft", folder.path() / "user_data");
    const std::string profile = contentOf(folder.path() / ".draft");
    {
        Session session(folder);
        session.saves.load();
        EXPECT_EQ(session.loadedGame(), 1);
        EXPECT_EQ(session.userData.gameSetting.normal.step, 4);
    }
    EXPECT_FALSE(fs::is_symlink(folder.path() / "user_data"));
    const auto game = [&] { return Json::parse(contentOf(folder.path() / "user_data"))["gameSetting"]; };
    EXPECT_EQ(game(), Json::parse(profile)["gameSetting"]) << "the start saved the game that it found";
    EXPECT_FALSE(fs::exists(folder.path() / ".draft"));

    const std::string saved = contentOf(folder.path() / "user_data");
    fs::rename(folder.path() / "user_data", folder.path() / ".draft");
    fs::create_symlink(".draft", folder.path() / "user_data");
    fs::create_symlink(".draft", folder.path() / "notes");
    EXPECT_THAT([&] { Session session(folder); },
                testing::ThrowsMessage<FolderError>(testing::HasSubstr(R"(leads to ".draft")")));
    EXPECT_EQ(contentOf(folder.path() / ".draft"), saved);
    EXPECT_THAT(namesIn(folder), UnorderedElementsAre("user_data", "step_list", ".draft", "notes"));
}

// A live name that leads to a copy kept earlier plays on from it, and the copy stays as it was.
TEST(SaveFiles, ALinkOfThePairToAKeptCopyPlaysOnAndLeavesTheCopy) {
    const TempFolder folder;
    saveAGame(folder, 4);
    fs::rename(folder.path() / "user_data", folder.path() / "user_data.damaged-1");
    fs::create_symlink("user_data.damaged-1", folder.path() / "user_data");
    const std::string kept = contentOf(folder.path() / "user_data.damaged-1");
    {
        Session session(folder);
        session.saves.load();
        EXPECT_EQ(session.loadedGame(), 1);
        EXPECT_EQ(session.userData.gameSetting.normal.step, 4);
        EXPECT_TRUE(session.saves.saveOnExit());
    }
    EXPECT_FALSE(fs::is_symlink(folder.path() / "user_data"));
    EXPECT_EQ(contentOf(folder.path() / "user_data.damaged-1"), kept);
    Session next(folder);
    next.saves.load();
    EXPECT_EQ(next.loadedGame(), 1);
    EXPECT_EQ(next.userData.gameSetting.normal.step, 4);
}

/// What may be put by hand under a name of the game: the type that `lstat` tells of it.
enum class Planted { link, pipe, socket, folder };

mode_t plant(const fs::path& file, Planted kind) {
    switch (kind) {
    case Planted::link: {
        // Staged, a link to the file in force would replace that file with itself.
        const std::string name = file.filename();
        fs::create_symlink(name.ends_with(".new") ? name.substr(0, name.size() - 4)
                           : name == ".draft"     ? "user_data"
                                                  : "nowhere",
                           file);
        return S_IFLNK;
    }
    case Planted::pipe: EXPECT_EQ(mkfifo(file.c_str(), 0600), 0); return S_IFIFO;
    case Planted::socket: {
        sockaddr_un address{.sun_family = AF_UNIX};
        file.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(socket);
        return S_IFSOCK;
    }
    case Planted::folder: fs::create_directories(file / "inside"); return S_IFDIR;
    }
    return 0;
}

std::size_t countOfType(const fs::path& folder, mode_t type) {
    return std::ranges::count_if(namesIn(folder), [&](const std::string& name) {
        struct stat kind {};
        return lstat((folder / name).c_str(), &kind) == 0 && (kind.st_mode & S_IFMT) == type;
    });
}

// A link, a pipe, a socket or a folder under any name of the game, on a file system with hard links or
// without: the start goes on, the save is made, and what was planted is kept, with a line that tells where.
// Only a void staged step list goes, as any void follower does that can be removed.
TEST(SaveFiles, NothingPlantedStopsAStartOrASave) {
    for (const bool hasHardLinks : {true, false}) {
        std::optional<NoHardLinks> noHardLinks;
        if (!hasHardLinks)
            noHardLinks.emplace();
        for (const Planted kind : {Planted::link, Planted::pipe, Planted::socket, Planted::folder}) {
            for (const std::string name :
                 {"user_data.new", "step_list.new", ".draft", "user_data", "step_list"}) {
                SCOPED_TRACE(fmt::format("{} as {}, {}", name, static_cast<int>(kind),
                                         hasHardLinks ? "with hard links" : "without"));
                const TempFolder folder;
                saveAGame(folder, 4);
                fs::remove(folder.path() / name);
                const mode_t type = plant(folder.path() / name, kind);
                const bool isKept = name != "step_list.new" || kind == Planted::folder;
                if (kind == Planted::link && !name.ends_with(".new") && name != ".draft") {
                    // A link of the pair that leads nowhere is the player's: see
                    // WaitsForALinkThatLeadsNowhere.
                    Session session(folder);
                    EXPECT_THROW(session.saves.load(), FolderError);
                    EXPECT_TRUE(fs::is_symlink(folder.path() / name));
                    continue;
                }
                {
                    Session session(folder);
                    session.saves.load();
                    EXPECT_EQ(session.loadedGame(), name == "user_data" ? 0 : name == "step_list" ? -1 : 1);
                    const bool isPrinted = session.hasPrinted(fmt::format("{} is kept as", inQuotes(name)));
                    EXPECT_EQ(isPrinted, isKept);
                    session.play(2, 3);
                    EXPECT_TRUE(session.saves.saveOnExit());
                }
                Session next(folder);
                next.saves.load();
                EXPECT_EQ(next.loadedGame(), 2);
                // A staged link is kept as the file that it names; the draft's name is set aside as it is.
                const bool isKeptAsItIs = isKept && (kind != Planted::link || name == ".draft");
                EXPECT_EQ(countOfType(folder.path(), type), isKeptAsItIs ? 1U : 0U);
            }
        }
    }
}

} // namespace
} // namespace zindle
