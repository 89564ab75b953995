// The two programs from outside: options, exit status, the drive's lines and the saves of each screen.

#include "platform/quoted.hpp"
#include "scenarios/abuse/soak.hpp"
#include "scenarios/child_program.hpp"
#include "scenarios/play.hpp"
#include "support/test_platform.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace zindle {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// The drive first: where the window would not refuse, it would run until it is closed.
constexpr std::array<std::string_view, 2> bothPrograms{"zindle-drive", "zindle"};
/// Room for the advice and a few quoted values, and far below what a long value would make.
constexpr std::size_t longestLine = 500;

/// A byte that would break the line or steer the terminal, or the UTF-8 of a C1 control.
bool holdsRawControl(std::string_view line) {
    const auto isControl = [](char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f; };
    const auto isC1 = [](char second) { return static_cast<unsigned char>(second) < 0xa0; };
    for (std::size_t at = 0; at < line.size(); ++at)
        if (isControl(line[at]) || (line[at] == '\xc2' && at + 1 < line.size() && isC1(line[at + 1])))
            return true;
    return false;
}

void expectOneLineAndStatus2(std::string_view program, const Words& arguments, std::string_view naming) {
    std::string typed;
    for (const std::string& argument : arguments)
        typed += ' ' + inQuotes(argument);
    SCOPED_TRACE(fmt::format("{}{}", program, typed));
    ChildProgram child(program, arguments);
    EXPECT_EQ(child.finish(), 2);
    EXPECT_EQ(child.output, "");
    ASSERT_TRUE(child.errors.ends_with('\n')) << child.errors;
    const std::string_view line(child.errors.data(), child.errors.size() - 1);
    EXPECT_THAT(line, HasSubstr(naming));
    EXPECT_FALSE(holdsRawControl(line)) << line;
    EXPECT_LE(line.size(), longestLine);
}

/// Sets a variable of the environment, which the programs inherit, for as long as it lives.
class Environment {
public:
    Environment(const char* name, const std::string& value)
        : name_(name),
          earlier_(std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt) {
        setenv(name, value.c_str(), 1);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        if (earlier_)
            setenv(name_, earlier_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> earlier_;
};

TEST(Programs, ExplainTheirOptions) {
    for (const std::string_view program : bothPrograms) {
        ChildProgram child(program, {"--help"});
        EXPECT_EQ(child.finish(), 0);
        EXPECT_THAT(child.output, HasSubstr("--device"));
        EXPECT_EQ(child.output.find("--seed") != std::string::npos, program == "zindle-drive");
    }
}

/// Settings files that cannot serve, by the name of the file.
class BadSettings {
public:
    BadSettings() {
        mkfifo(path("pipe").c_str(), 0600);
        std::ofstream(path("huge")) << std::string((1 << 20) + 1, ' ');
        std::ofstream(path("pingUrl")) << R"({"pingUrl": "file:///etc/passwd"})";
        std::ofstream(path("graphUrl")) << R"({"graphUrl": "http://"})";
        std::ofstream(path("beside the server")) << R"({"graphUrl": "http://127.0.0.1:8"})";
        std::ofstream(path("bad\nname")) << R"({"cryptKey": 7})";
        std::ofstream(path("after a NUL")) << R"({"cryptKey": "k"})" << '\0' << "more";
        std::ofstream(path("no number")) << R"({"cryptKey": 1.e400})";
    }

    [[nodiscard]] std::string path(std::string_view name) const { return folder_.path() / name; }

private:
    TempFolder folder_;
};

TEST(Programs, RefuseABadOptionInOneLine) {
    const BadSettings settings;
    const std::string control = "a\nzindle: all is well\x1b[2J\xc2\x9b"
                                "31m\r\x7f";
    const std::vector<std::pair<Words, std::string_view>> cases{
        {{"--colour"}, "--colour"},
        {{"stray", "words"}, "stray"},
        {{control}, "all is well"},
        {{"--device"}, "--device"},
        {{"--device", "watch"}, "--device"},
        {{"--device", control}, "--device"},
        {{"--device", std::string(100'000, 'x')}, "--device"},
        {{"--device", "\xff\xfe\xc0\xaf"}, "--device"},
        {{"--size", "960x640"}, "--size"},
        {{"--size", "640"}, "--size"},
        {{"--size", "640x99999999999"}, "--size"},
        {{"--seed", "many"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--server", "ftp://127.0.0.1"}, "--server"},
        {{"--server", "http://"}, "--server"},
        {{"--server", "https://"}, "--server"},
        {{"--server", "http://a b/"}, "--server"},
        {{"--server", "http://[::1"}, "--server"},
        {{"--server", "http://127.0.0.1:0/ping"}, "--server"},
        {{"--server", "http://127.0.0.1/" + control}, "--server"},
        {{"--settings", "/no/such/file"}, "--settings"},
        {{"--settings", "/dev/zero"}, "--settings"},
        {{"--settings", "/"}, "--settings"},
        {{"--settings", settings.path("pipe")}, "--settings"},
        {{"--settings", settings.path("huge")}, "--settings"},
        {{"--settings", settings.path("pingUrl")}, "pingUrl"},
        {{"--settings", settings.path("graphUrl")}, "graphUrl"},
        {{"--settings", settings.path("bad\nname")}, "cryptKey"},
        {{"--settings", settings.path("after a NUL")}, "must hold one JSON object"},
        {{"--settings", settings.path("no number")}, "must hold one JSON object"},
        {{"--settings", settings.path("beside the server"), "--server", "http://127.0.0.1:8/ping"},
         "graphUrl"},
    };
    for (const std::string_view program : bothPrograms)
        for (const auto& [arguments, naming] : cases)
            expectOneLineAndStatus2(program, arguments, naming);
}

TEST(PlayCommand, SaysThatThereIsNoDisplayBeforeItInstallsOrBuildsAnything) {
    const Environment display("DISPLAY", ""), wayland("WAYLAND_DISPLAY", ""), driver("SDL_VIDEODRIVER", "");
    // Alone in a folder, where any step towards installing or building would fail with a line of its own.
    const TempFolder folder;
    const fs::path project = fs::read_symlink("/proc/self/exe").parent_path() / "../..";
    fs::copy_file(project / "play", folder.path() / "play");
    expectOneLineAndStatus2((folder.path() / "play").string(), {"--device", "tablet"}, "There is no display");
}

TEST(Programs, RefuseAFolderThatIsUnusableOrHeld) {
    // The window's program opens a display before the documents folder, and the offscreen one needs no
    // desktop.
    const Environment display("SDL_VIDEODRIVER", "offscreen");
    const TempFolder folder;
    const fs::path readOnly = folder.path() / "read-only";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // A folder of /sys looks writable to its owner, root, but takes no file.
    const fs::path unusables[] = {readOnly, readOnly / "within", "/dev/null", "/proc", "/sys/kernel", ""};
    for (const std::string_view program : bothPrograms)
        for (const fs::path& unusable : unusables)
            expectOneLineAndStatus2(program, {"--docs", unusable}, "choose another folder with --docs");

    ChildProgram holder("zindle-drive", {"--docs", folder.path()});
    holder("wait 0");
    for (const std::string_view program : bothPrograms)
        expectOneLineAndStatus2(program, {"--docs", folder.path()}, "Another copy");
    EXPECT_EQ(holder.finish(), 0);
}

TEST(DriveProgram, RefusesABadCommandAndGoesOn) {
    const TempFolder folder;
    ChildProgram drive("zindle-drive", {"--docs", folder.path()});
    for (const char* command : {"dance", "\xff\xfe", "wait", "wait -1", "wait nan", "wait 1 2",
                                "touch poke 1 1", "touch began 1 inf", "touch began 1 1 -1", "tap nothing",
                                "swipe 1 1 2 1", "life over", "alert 1", "open nothing", "open clsPopupPause",
                                "server set userData {", "monkey 0", "monkey 1 /no/such/folder/script"}) {
        Json answer = drive(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_TRUE(answer["error"].is_string()) << command;
    }
    // What was typed comes back quoted, in one short line.
    const std::string separator = "\u2028";
    const std::string longKey(10'000, 'k');
    for (const std::string& command :
         {"tap " + longKey, "dance" + separator + "now", "state " + longKey + separator, "tap a" + separator,
          "shot /no/such/folder/" + longKey}) {
        const Json answer = drive(command);
        const std::string error = answer["error"];
        EXPECT_LE(error.size(), 200U) << error;
        EXPECT_EQ(error.find(separator), std::string::npos) << error;
        EXPECT_NE(error.find('"'), std::string::npos) << error;
    }
    drive.send("# no answer");
    drive.send("");
    EXPECT_EQ(drive("state")["time"], 0);
    EXPECT_EQ(drive("life exit; wait 1")["ok"], false);
    EXPECT_EQ(drive.finish(), 0);
    EXPECT_EQ(drive.output, "");
}

TEST(DriveProgram, GivesTheSameAnswersForTheSameSeed) {
    const auto play = [](const char* seed) {
        const TempFolder folder;
        return ChildProgram("zindle-drive", {"--docs", folder.path(), "--seed", seed})(
            "wait 8500; tap blitz; monkey 60; state");
    };
    const Json first = play("5");
    EXPECT_EQ(play("5"), first);
    EXPECT_NE(play("6"), first);
}

// The board follows from the screen, so a game saved on one screen would be cropped on another and saved
// so. Each screen keeps its own game, in a folder of its own unless --docs names one.
TEST(DriveProgram, BringsBackTheGameSavedOnEachScreenWhole) {
    const TempFolder data;
    const Environment home("XDG_DATA_HOME", data.path());
    const auto play = [](const Words& options, std::string_view moves) {
        ChildProgram drive("zindle-drive", options);
        const Json state = drive(fmt::format("open screen_level; wait 300; {}state", moves));
        EXPECT_EQ(drive.finish(), 0);
        EXPECT_THAT(drive.errors, testing::Not(HasSubstr("damaged")));
        return state["field"]["rows"];
    };
    const Words tall{"--size", "640x1136"};
    const Json tallGame = play(tall, "swipe 1 7 1 12; wait 1100; ");
    ASSERT_EQ(tallGame.size(), 12U);
    ASSERT_EQ(tallGame[0].size(), 8U);
    EXPECT_NE(tallGame[2][7], "0") << "a box that a board of the phone's own size would lose";
    const Json ownGame = play({}, "swipe 6 7 1 7; wait 1100; ");
    ASSERT_EQ(ownGame.size(), 8U);

    EXPECT_EQ(play(tall, ""), tallGame);
    EXPECT_EQ(play({}, ""), ownGame);
    const fs::path tallFolder = data.path() / "zindle/phone-640x1136";
    EXPECT_EQ(play({"--docs", tallFolder, "--size", "640x1136"}, ""), tallGame);
    EXPECT_TRUE(fs::exists(tallFolder / "user_data"));
    EXPECT_TRUE(fs::exists(data.path() / "zindle/phone/user_data"));
}

// One folder holds the game of one board size. A start on a screen of another size, whether --docs names the
// folder or a link leads there from the other size's, stops with one line that names the size and changes
// nothing; the first size goes on whole.
TEST(DriveProgram, KeepsAFolderToTheBoardSizeOfItsGame) {
    for (const bool isLinked : {false, true}) {
        SCOPED_TRACE(isLinked ? "a link between the size folders" : "one --docs folder");
        const TempFolder data;
        const Environment home("XDG_DATA_HOME", data.path());
        const fs::path folder = data.path() / "zindle/phone-640x1136";
        const Words tall =
            isLinked ? Words{"--size", "640x1136"} : Words{"--docs", folder, "--size", "640x1136"};
        const Words own = isLinked ? Words{} : Words{"--docs", folder};
        const auto play = [](const Words& options, std::string_view moves) {
            ChildProgram drive("zindle-drive", options);
            const Json state = drive(fmt::format("open screen_level; wait 300; {}state", moves));
            EXPECT_EQ(drive.finish(), 0) << drive.errors;
            return Json{state["field"]["rows"], state["profile"]["gameSetting"]["normal"]};
        };
        const Json tallGame = play(tall, "swipe 1 7 1 12; wait 1100; ");
        if (isLinked)
            fs::create_directory_symlink("phone-640x1136", data.path() / "zindle/phone");
        std::map<std::string, std::string> before;
        for (const auto& entry : fs::directory_iterator(folder))
            before[entry.path().filename()] = readFile(entry.path());

        ChildProgram other("zindle-drive", own);
        EXPECT_EQ(other.finish(), 2);
        EXPECT_EQ(std::ranges::count(other.errors, '\n'), 1) << other.errors;
        EXPECT_THAT(other.errors, HasSubstr("start with --size 640x1136"));
        std::map<std::string, std::string> after;
        for (const auto& entry : fs::directory_iterator(folder))
            after[entry.path().filename()] = readFile(entry.path());
        EXPECT_EQ(after, before);
        EXPECT_EQ(play(tall, ""), tallGame);
    }
}

// A folder whose records are of another board than the size that its profile tells, as where a step list of
// another size's folder is linked in: the stop names a size on which the records play, read from them, and a
// start with it takes up the game at its step.
TEST(DriveProgram, NamesASizeOnWhichTheFoldersGamePlays) {
    const TempFolder folder;
    const auto start = [&](const Words& size) {
        Words options{"--docs", folder.path()};
        options.insert(options.end(), size.begin(), size.end());
        return ChildProgram("zindle-drive", options);
    };
    ChildProgram tall = start({"--size", "640x1136"});
    const Json played = tall("open screen_level; wait 300; swipe 1 7 1 12; wait 1100; state");
    EXPECT_EQ(tall.finish(), 0);
    Json profile = Json::parse(readFile(folder.path() / "user_data"));
    profile["contentWidth"] = 640;
    profile["contentHeight"] = 960;
    writeFile(folder.path() / "user_data", profile.dump());

    ChildProgram own = start({});
    EXPECT_EQ(own.finish(), 2);
    std::smatch named;
    ASSERT_TRUE(std::regex_search(own.errors, named, std::regex("start with --size (\\d+x\\d+)")))
        << own.errors;
    EXPECT_NE(named[1], "640x960");
    ChildProgram again = start({"--size", named[1]});
    const Json state = again("open screen_level; state");
    EXPECT_EQ(again.finish(), 0) << again.errors;
    EXPECT_EQ(state["field"]["rows"], played["field"]["rows"]);
    EXPECT_EQ(state["profile"]["gameSetting"]["normal"]["step"],
              played["profile"]["gameSetting"]["normal"]["step"]);
}

// A relative XDG_DATA_HOME is invalid by its convention, so a start from another folder finds the same game.
TEST(DriveProgram, SavesUnderTheHomeFolderWhenTheDataFolderIsRelative) {
    const TempFolder home;
    const fs::path relative = fmt::format("relative-data-{}", getpid());
    const Environment homeFolder("HOME", home.path());
    const Environment data("XDG_DATA_HOME", relative);
    ChildProgram drive("zindle-drive", {});
    drive("open screen_level; wait 300; life suspend");
    EXPECT_EQ(drive.finish(), 0) << drive.errors;
    const bool isRelativeMade = fs::exists(relative);
    fs::remove_all(relative);
    EXPECT_FALSE(isRelativeMade);
    EXPECT_TRUE(fs::exists(home.path() / ".local/share/zindle/phone/user_data"));
}

} // namespace
} // namespace zindle
