// The two programs from outside: options, exit status, the drive's lines, and a real server.

#include "core/settings/account_settings.hpp"
#include "scenarios/child_program.hpp"
#include "standin/maker_server.hpp"
#include "support/test_platform.hpp"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace zindle {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

void expectOneLineAndStatus2(std::string_view program, const Words& arguments, std::string_view advice) {
    SCOPED_TRACE(fmt::format("{} {}", program, testing::PrintToString(arguments)));
    ChildProgram child(program, arguments);
    EXPECT_EQ(child.finish(), 2);
    EXPECT_EQ(child.output, "");
    EXPECT_EQ(std::ranges::count(child.errors, '\n'), 1) << child.errors;
    EXPECT_THAT(child.errors, HasSubstr(advice));
}

TEST(Programs, ExplainTheirOptions) {
    for (const std::string_view program : {"zindle", "zindle-drive"}) {
        ChildProgram child(program, {"--help"});
        EXPECT_EQ(child.finish(), 0);
        EXPECT_THAT(child.output, HasSubstr("--device"));
        EXPECT_EQ(child.output.find("--seed") != std::string::npos, program == "zindle-drive");
    }
}

TEST(Programs, RefuseABadOptionInOneLine) {
    const std::vector<std::pair<Words, std::string_view>> cases{
        {{"--colour"}, "--help"},
        {{"--device", "watch"}, "phone, tablet"},
        {{"--size", "960x640"}, "portrait"},
        {{"--size", "640"}, "portrait"},
        {{"--size", "640x99999999999"}, "portrait"},
        {{"--seed", "many"}, "--seed"},
        {{"--server", "ftp://127.0.0.1"}, "http://"},
        {{"--settings", "/no/such/file"}, "/no/such/file"},
    };
    for (const auto& [arguments, advice] : cases)
        expectOneLineAndStatus2("zindle-drive", arguments, advice);
    expectOneLineAndStatus2("zindle", {"--seed", "1"}, "--help");
}

TEST(Programs, RefuseAFolderThatIsUnusableOrHeld) {
    const TempFolder folder;
    const fs::path readOnly = folder.path() / "read-only";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    for (const fs::path& unusable : {readOnly, readOnly / "within", fs::path("/dev/null")})
        expectOneLineAndStatus2("zindle-drive", {"--docs", unusable}, "choose another folder");

    ChildProgram holder("zindle-drive", {"--docs", folder.path()});
    holder("wait 0");
    expectOneLineAndStatus2("zindle-drive", {"--docs", folder.path()}, "Another copy");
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

TEST(DriveProgram, TalksToARealServer) {
    MakerServer server(AccountSettings().cryptKey);
    server.queue("set", "userData", R"({"userData": {"sbShineTime": 700}})"_json);
    httplib::Server http;
    http.Post("/ping", [&](const httplib::Request& request, httplib::Response& response) {
        response.body = server.handle(request.body);
    });
    const std::string url = fmt::format("http://127.0.0.1:{}/ping", http.bind_to_any_port("127.0.0.1"));
    const TempFolder folder;
    ChildProgram drive("zindle-drive", {"--docs", folder.path(), "--server", url});
    std::jthread listener([&] { http.listen_after_bind(); });

    EXPECT_EQ(drive("wait 11000; state")["profile"]["sbShineTime"], 700);
    EXPECT_EQ(drive.finish(), 0);
    http.stop();
    listener.join();
    EXPECT_EQ(server.pendingCount(), 0);
    EXPECT_EQ(server.received("event").size(), 1);
}

} // namespace
} // namespace zindle
