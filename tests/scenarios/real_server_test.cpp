// The game and the drive against the stand-in of the maker's server behind a real HTTP server, and what the
// exit leaves for the next start. These run under ThreadSanitizer too: the network and the reading of replies
// have threads of their own.

#include "core/settings/account_settings.hpp"
#include "scenarios/child_program.hpp"
#include "scenarios/play.hpp"
#include "standin/maker_server.hpp"
#include "support/test_platform.hpp"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <set>
#include <thread>

namespace zindle {
namespace {

namespace fs = std::filesystem;

/// Listens on its own thread for as long as it lasts, also when a test gives up by an exception.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : server_(server), thread_([&server] { server.listen_after_bind(); }) {
        // The constructor returns once the server runs, so whoever holds a Listening can send
        // requests at once. The socket must be bound beforehand, as listen_after_bind only serves
        // a port that is already open.
        while (!server.is_running()) // a stop that came before would be lost, and the thread would never end
            std::this_thread::yield();
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    // The stop comes first and makes listen_after_bind return. The jthread member is destroyed
    // after this body and joins, so the destructor waits until the listening thread has ended.
    ~Listening() { server_.stop(); }

private:
    httplib::Server& server_;
    std::jthread thread_;
};

/// The stand-in of the maker's server behind a real HTTP server on the loopback interface. While it is
/// silent, it takes each request and holds it, never answering, for as long as it lasts.
class RealServer {
public:
    explicit RealServer(bool silent = false) : isSilent(silent) {
        http_.Post("/ping", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex);
            ++arrived;
            if (isSilent)
                released_.wait(lock, [this] { return isReleased_; });
            else
                response.body = server.handle(request.body);
        });
        // The system picks a free port, so servers of several tests can run side by side. The
        // address is known only after the bind, which has to come before the listening starts.
        url = fmt::format("http://127.0.0.1:{}/ping", http_.bind_to_any_port("127.0.0.1"));
        listening_.emplace(http_);
    }
    RealServer(const RealServer&) = delete;
    RealServer& operator=(const RealServer&) = delete;
    // Held handlers are let go before the server is stopped. The other way round, the listening
    // thread would wait for handlers that wait for the release, and the join would never end.
    ~RealServer() {
        {
            // The flag changes under the mutex, so a handler that has just found it false cannot
            // miss the notification. The block then drops the lock, which the woken handlers need
            // in order to leave their wait.
            const std::lock_guard lock(mutex);
            isReleased_ = true;
        }
        released_.notify_all();
        listening_.reset();
    }

    std::string url;
    std::mutex mutex; ///< held while a request is answered
    MakerServer server{AccountSettings().cryptKey};
    int arrived = 0; ///< requests
    // Atomic because tests switch it without taking the mutex while handler threads may be reading
    // it.
    std::atomic<bool> isSilent;

private:
    httplib::Server http_;
    std::condition_variable released_;
    bool isReleased_ = false;
    // Filled only after the port is bound. As the last member it would also be the first to go,
    // before the HTTP server and the state that its handlers use.
    std::optional<Listening> listening_;
};

/// Logs in to the social network and makes a classic move that raises the best score. Gives that score, once
/// the game has queued it for the server, or nothing.
std::optional<std::int64_t> raiseTheBestScore(Play& play) {
    play.startClassic({"r..rrr", "b....."});
    play("tap facebook; wait 3000; tap close; wait 1000");
    // Taken after the login and before the move, so that the comparison at the end tells a new
    // best score from one that was there before.
    const std::int64_t earlierBest = play.profile().gameSetting.normal.hScore;
    // The move's chain ends in a second or so, and then its total is sent as the best score.
    play("swipe 1 1 2 1");
    const auto isScoreSent = [&] {
        return std::ranges::any_of(play.consoleLines, [](std::string_view line) {
            return line.starts_with("FACEBOOK .sendMyScore");
        });
    };
    // Looks every 100 ms, for 5 s of waiting at most, and stops as soon as the line is there. The
    // callers need the score still queued, and a longer fixed wait could let a request carry it
    // off.
    for (int step = 0; step < 50 && !isScoreSent(); ++step)
        play("wait 100");
    const std::int64_t best = play.profile().gameSetting.normal.hScore;
    // A failed login, a score that was never queued or a best that did not rise all give nothing,
    // and the callers end their test there.
    if (!play.profile().isFbLogin || !isScoreSent() || best <= earlierBest)
        return {};
    return best;
}

/// The names of the statistics events that the server has received, in order.
std::vector<std::string> eventNames(RealServer& real) {
    // Takes the mutex itself, and std::mutex is not recursive, so a caller must not hold it. This
    // is why tests close their own locked blocks before they ask for the names.
    const std::lock_guard lock(real.mutex);
    std::vector<std::string> names;
    for (const JsonValue& event : real.server.received("event"))
        names.push_back(textOf(fieldOf(*event, "status"), "eventName"));
    return names;
}

TEST(DriveProgram, TalksToARealServer) {
    RealServer real;
    {
        // The server already listens, so even the preparation takes the lock. The command is
        // queued before the program starts, and an early reply can bring it.
        const std::lock_guard lock(real.mutex);
        real.server.queue("set", "userData", R"({"userData": {"sbShineTime": 700}})"_json);
    }
    const TempFolder folder;
    // The stand-in of the social network serves the same host on the default port, which is another server.
    const fs::path settings = folder.path() / "settings.json";
    std::ofstream(settings) << R"({"graphUrl": "http://127.0.0.1"})";
    ChildProgram drive("zindle-drive",
                       {"--docs", folder.path() / "docs", "--server", real.url, "--settings", settings});
    EXPECT_EQ(drive("wait 11000; state")["profile"]["sbShineTime"], 700);
    EXPECT_EQ(drive.finish(), 0);

    {
        // By now a reply has brought the command and a later request has acknowledged it, so
        // nothing is pending. The block ends before eventNames takes the same lock.
        const std::lock_guard lock(real.mutex);
        EXPECT_EQ(real.server.pendingCount(), 0);
    }
    // The start's event, and the exit's, which the last request takes.
    EXPECT_THAT(eventNames(real), testing::ElementsAre("applicationStart", "applicationExit"));
}

TEST(ARealServer, HearsTheNewBestScoreOfAGameThatExitsAtOnce) {
    // Declared before the game and therefore destroyed after it, so the address stays served for
    // as long as the game exists.
    RealServer real;
    Play play({"--server", real.url});
    const std::optional<std::int64_t> best = raiseTheBestScore(play);
    ASSERT_TRUE(best);
    {
        // Makes sure that the score is still waiting in the game. Had a request carried it
        // already, the check after the exit would prove nothing about the exit.
        const std::lock_guard lock(real.mutex);
        ASSERT_THAT(real.server.received("score"), testing::IsEmpty()) << "no request has left since";
    }
    play.drive->finish();

    const std::lock_guard lock(real.mutex);
    const std::vector<JsonValue> scores = real.server.received("score");
    ASSERT_EQ(scores.size(), 1U);
    EXPECT_EQ(fieldOf(*scores[0], "data")["score"], play.app().config.scoreText(*best));
    EXPECT_EQ(fieldOf(*scores[0], "data")["meId"], *play.profile().fb.Id);
}

TEST(ARealServer, GetsAtTheNextStartWhatTheExitCouldNotDeliverAndOnlyOnce) {
    RealServer real;
    Play play({"--server", real.url});
    const std::optional<std::int64_t> best = raiseTheBestScore(play);
    ASSERT_TRUE(best);
    // Locks for each look and gives the lock back, because the game keeps sending between the
    // looks and a handler would otherwise be kept out.
    const auto scores = [&] {
        const std::lock_guard lock(real.mutex);
        return real.server.received("score");
    };
    ASSERT_THAT(scores(), testing::IsEmpty()) << "no request has left since";

    // From here the server takes the exit's request but gives no reply, so the game cannot regard
    // the score as delivered.
    real.isSilent = true;
    // The callback runs between the exit and the next start. The server must not have the score
    // yet, and from then on it answers again.
    play.restart([&] {
        EXPECT_THAT(scores(), testing::IsEmpty());
        real.isSilent = false;
    });
    play("wait 1000");
    ASSERT_EQ(scores().size(), 1U) << "the first request of the next start carries it";
    EXPECT_EQ(fieldOf(*scores()[0], "data")["score"], play.app().config.scoreText(*best));
    // Leaves time for the reply and the requests after it, so that the second exit saves a profile
    // from which the delivered score is gone.
    play("wait 12000");
    play.restart();
    play("wait 2000");
    EXPECT_EQ(scores().size(), 1U) << "once the server has it, it goes no more";
    EXPECT_EQ(std::ranges::count(eventNames(real), "applicationExit"), 2)
        << "of the first exit, and the second";
}

TEST(ARealServer, AppliesWhatTheReplyToTheLastRequestBringsAtTheNextStartOnly) {
    RealServer real;
    Play play({"--server", real.url});
    const int shineTime = play.profile().sbShineTime;
    int arrived = 0;
    {
        const std::lock_guard lock(real.mutex);
        // The game has started by now, so its first requests are in this count, and the exit may
        // add exactly one.
        arrived = real.arrived;
        // Queued just before the exit, so that the reply to the last request is the one that
        // brings the command.
        real.server.queue("set", "userData", R"({"userData": {"sbShineTime": 700}})"_json);
    }
    play.drive->finish();
    EXPECT_EQ(play.profile().sbShineTime, shineTime) << "the game that ran to its end is the game saved";
    {
        const std::lock_guard lock(real.mutex);
        EXPECT_EQ(real.arrived, arrived + 1) << "the exit's request, whose reply brings the command";
        EXPECT_EQ(real.server.pendingCount(), 1) << "not acknowledged: it is to come again";
    }
    // The file is checked as well as the profile in memory, since the next start reads the file.
    const Json saved = Json::parse(std::ifstream(play.documents.path() / "user_data"));
    EXPECT_EQ(saved["sbShineTime"], shineTime);
    play.restart();
    EXPECT_EQ(play.profile().sbShineTime, 700) << "the next start's first reply brings it again";
    play("wait 11000");
    const std::lock_guard lock(real.mutex);
    EXPECT_EQ(real.server.pendingCount(), 0) << "acknowledged by the request after";
}

TEST(ARealServer, GetsEachIdOfTheGameWithOneMessageWhenItAsksForRequestsTwiceASecond) {
    RealServer real;
    {
        const std::lock_guard lock(real.mutex);
        // Waiting before the game starts, so that an early reply switches on the logging of all
        // events and sets the delay of half a second between requests.
        real.server.queue("set", "userData", R"({"userData": {"stats": {"isLogAllEvent": true}}})"_json,
                          R"({"requestDelay": 0.5})"_json);
    }
    Play play({"--server", real.url});
    // Sixty taps spread over 24 s. New events keep coming while requests go out every half second,
    // which is when an id could be given to a second message.
    for (int round = 0; round < 30; ++round)
        play("tap help; wait 400; tap close; wait 400");
    play("wait 1000");

    const std::lock_guard lock(real.mutex);
    // Grouped by id, an id that was used for two messages shows up as a list of two.
    std::map<std::string, std::vector<JsonValue>> byId;
    for (const MakerServer::Received& each : real.server.received())
        byId[each.id].push_back(each.message);
    EXPECT_GT(byId.size(), 60U) << "the taps' events";
    for (const auto& [id, messages] : byId)
        EXPECT_THAT(messages, testing::SizeIs(1)) << id << " carried " << messages.size() << " messages";
}

TEST(ARealServer, GetsAtTheNextStartTheAnswerThatTheExitCouldNotDeliver) {
    RealServer real;
    {
        const std::lock_guard lock(real.mutex);
        real.server.queue("get", "userData", Json::object());
    }
    Play play({"--server", real.url});
    std::vector<std::string> answers;
    // The command was answered during the start, and the answer still lies in the buffer of
    // outgoing messages. Its id is kept because the message must arrive under the same id after
    // the restart.
    for (const auto& [id, message] : play.profile().connectOutBuffer.byId)
        if (textOf(fieldOf(*message, "status"), "type") == "getBack")
            answers.push_back(id);
    ASSERT_THAT(answers, testing::SizeIs(1)) << "answered, and waiting for the next request";

    real.isSilent = true;
    play.restart([&] { real.isSilent = false; });
    play("wait 1000");
    const std::lock_guard lock(real.mutex);
    const auto isTheAnswer = [&](const MakerServer::Received& each) { return each.id == answers[0]; };
    EXPECT_TRUE(std::ranges::any_of(real.server.received(), isTheAnswer)) << "the next start's first request";
}

TEST(DriveProgram, SendsEveryScoreThatWaitsBehindABacklogOfEventsAtTheNextStartOnce) {
    Play play;
    // Rewrites the saved profile between the exit and the next start, so the game finds the
    // backlog as if it had saved it.
    play.restart([&] {
        const fs::path file = play.documents.path() / "user_data";
        Json profile = Json::parse(std::ifstream(file));
        Json& waiting = profile["connectOutBuffer"] = Json::object();
        const auto message = [](std::string_view type, std::string_view time) {
            return Json{{"status", {{"type", type}, {"listener", "facebook"}, {"time", time}}},
                        {"data", {{"score", time}}}};
        };
        // The events get the ids 2000000 to 2000999 and times from 100.0, the scores 3000000 to
        // 3000039 and times from 200.0. Sorted by id or by time, the 40 scores come after all 1000
        // events.
        for (int count = 0; count < 1000; ++count)
            waiting[std::to_string(2'000'000 + count)] = message("event", fmt::format("100.{}", count));
        for (int count = 0; count < 40; ++count)
            waiting[std::to_string(3'000'000 + count)] = message("score", fmt::format("200.{}", count));
        std::ofstream(file) << profile.dump();
    });
    const auto scores = [&] {
        // A multiset keeps an id that arrives twice. Its size is compared with that of a set
        // below, which would drop the repeat.
        std::multiset<std::string> ids;
        for (const MakerServer::Received& each : play.server().received())
            if (textOf(fieldOf(*each.message, "status"), "type") == "score")
                ids.insert(each.id);
        return ids;
    };
    play("wait 12000");
    const std::multiset<std::string> sent = scores();
    EXPECT_THAT(sent, testing::SizeIs(40));
    EXPECT_EQ(std::set(sent.begin(), sent.end()).size(), sent.size()) << "each once";
    play.restart();
    play("wait 12000");
    EXPECT_THAT(scores(), testing::IsEmpty()) << "the server has them";
}

TEST(ARealServer, ThatNeverAnswersHoldsUpTheExitForSecondsAtMost) {
    RealServer silent(/*isSilent=*/true);
    const TempFolder folder;
    ChildProgram drive("zindle-drive", {"--docs", folder.path() / "docs", "--server", silent.url});
    EXPECT_EQ(drive("wait 2000; state")["ok"], true);
    {
        const std::lock_guard lock(silent.mutex);
        // arrived is raised before the handler starts to wait, so a held request counts too.
        ASSERT_EQ(silent.arrived, 1) << "the start's request waits for its answer";
    }

    // Measured by the real clock, because the limit is on how long a person would wait for the
    // program to end.
    const auto exitStarts = std::chrono::steady_clock::now();
    EXPECT_EQ(drive.finish(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - exitStarts, std::chrono::seconds(3));
    const std::lock_guard lock(silent.mutex);
    EXPECT_EQ(silent.arrived, 2) << "the exit's request reached the server";
}

} // namespace
} // namespace zindle
