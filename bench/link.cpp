// The frames and the memory of the game while a server on the loopback network sends replies of every make,
// as they arrive in the window: in real time, with no frame waiting for them.

#include "bench/figure.hpp"
#include "bench/staged_game.hpp"
#include "core/link/base64.hpp"
#include "core/link/honest_server.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

namespace zindle {
namespace {

constexpr int sampleCount = 5;
constexpr Millis timedPlay = 6s;
constexpr double askedPause = 0.5; // seconds, so that many replies come within the play
constexpr int leastReplies = 4;

constexpr std::size_t mebibyte = 1 << 20;
/// What the server encodes and writes at a time.
constexpr std::size_t pieceLength = 64 << 10;

namespace honest = honest_server;

/// Writes a piece of a reply's JSON text, and tells whether the game still takes it.
using Write = std::function<bool(std::string_view json)>;
/// Writes members of a reply's object, each after a comma.
using Members = std::function<void(const Write& write)>;
/// The members of every reply, made once the game has started, from its profile.
using Replies = std::function<Members(const Json& profile)>;

/// Hands the JSON text on as Base64, the way the wire carries a reply, in pieces as it comes.
class Base64Writer {
public:
    explicit Base64Writer(httplib::DataSink& sink) : sink_(sink) {}

    bool write(std::string_view json) {
        json_ += json;
        if (json_.size() >= pieceLength)
            send(json_.size() / 3 * 3);
        return isOpen_;
    }
    bool finish() {
        send(json_.size());
        return isOpen_;
    }

private:
    void send(std::size_t length) {
        const std::string text = clsBase64::encode(std::string_view(json_).substr(0, length));
        isOpen_ = isOpen_ && sink_.write(text.data(), text.size());
        json_.erase(0, length);
    }

    httplib::DataSink& sink_;
    std::string json_;
    bool isOpen_ = true;
};

/// The id of the message that opens every reply of the members served `served`th, for the bench's own
/// listener: it asks for the next request soon, and its arrival tells that such a reply was read whole.
std::string paceId(int served) {
    return fmt::format("pace-{}", served);
}

std::string paceMessage(int served) {
    return fmt::format(
        R"({{"{}":{{"status":{{"type":"news","listener":"bench","time":0,"requestDelay":{}}},"data":{{}}}})",
        paceId(served), askedPause);
}

/// The cores that the process may use, in two halves: the game keeps the first, and the server, which in
/// the field runs on another machine, the second. Otherwise the server's threads, which the game's reading
/// of the network wakes, would take the game's own core from its frames.
class SplitCores {
public:
    SplitCores() {
        CPU_ZERO(&before_);
        pthread_getaffinity_np(pthread_self(), sizeof(before_), &before_);
        CPU_ZERO(&game_);
        CPU_ZERO(&server_);
        const int count = CPU_COUNT(&before_);
        for (int core = 0, seen = 0; core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &before_))
                CPU_SET(core, count < 2 || seen++ < count / 2 ? &game_ : &server_);
        }
        if (count < 2)
            server_ = game_;
        pthread_setaffinity_np(pthread_self(), sizeof(game_), &game_);
    }
    SplitCores(const SplitCores&) = delete;
    SplitCores& operator=(const SplitCores&) = delete;
    ~SplitCores() { pthread_setaffinity_np(pthread_self(), sizeof(before_), &before_); }

    /// For the calling thread and those that it starts.
    void keepToServer() const { pthread_setaffinity_np(pthread_self(), sizeof(server_), &server_); }

private:
    cpu_set_t before_;
    cpu_set_t game_;
    cpu_set_t server_;
};

/// Answers every request on the loopback interface with the pace message and the members that it serves.
/// A reply is made as it is written, so the server holds none whole.
class ReplyServer {
public:
    explicit ReplyServer(const SplitCores& cores) {
        http_.Post("/ping", [this](const httplib::Request&, httplib::Response& response,
                                   const httplib::ContentReader& read) {
            read([](const char*, std::size_t) { return true; });
            const std::shared_ptr<Served> served = current();
            response.set_chunked_content_provider(
                "text/plain", [served](std::size_t, httplib::DataSink& sink) {
                    Base64Writer wire(sink);
                    ++served->started;
                    if (wire.write(paceMessage(served->number))) {
                        served->members([&](std::string_view json) { return wire.write(json); });
                        if (wire.write("}") && wire.finish())
                            ++served->replies;
                    }
                    sink.done();
                    return true;
                });
        });
        port_ = http_.bind_to_any_port("127.0.0.1");
        listener_ = std::jthread([this, &cores] {
            cores.keepToServer(); // before the threads that answer are started
            http_.listen_after_bind();
        });
        while (!http_.is_running())
            std::this_thread::yield();
    }
    ReplyServer(const ReplyServer&) = delete;
    ReplyServer& operator=(const ReplyServer&) = delete;
    ~ReplyServer() { http_.stop(); }

    [[nodiscard]] std::string url() const { return fmt::format("http://127.0.0.1:{}/ping", port_); }

    /// From the next request on. Gives the number of these members, from 1, which their pace message names.
    int serve(Members members) {
        const std::scoped_lock lock(mutex_);
        served_ = std::make_shared<Served>(std::move(members), served_->number + 1);
        return served_->number;
    }
    /// Written whole, of the members served now.
    [[nodiscard]] int replies() const { return current()->replies; }
    /// Begun, of the members served now.
    [[nodiscard]] int started() const { return current()->started; }

private:
    struct Served {
        Served(Members members, int number) : members(std::move(members)), number(number) {}
        const Members members;
        const int number;
        std::atomic<int> replies = 0;
        std::atomic<int> started = 0;
    };

    [[nodiscard]] std::shared_ptr<Served> current() const {
        const std::scoped_lock lock(mutex_);
        return served_;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<Served> served_ = std::make_shared<Served>([](const Write&) {}, 0);
    httplib::Server http_;
    int port_ = 0;
    std::jthread listener_;
};

/// The menu of a game that the server answers, played frame by frame in real time, as the window plays it.
class ServedGame {
public:
    explicit ServedGame(const Replies& replies) : game(phoneScreen, server.url()) {
        Application& app = game.drive.game.app;
        app.connect.addListner(listening_, "bench",
                               {.connectListenerCallBack = [this](const ConnectMessage& message) {
                                   if (message.status.index == paceId(served_))
                                       ++paces_;
                               }});
        serve(replies(*profileJson(app.userData)));
    }

    /// A reply of the members served before, which may be under way, is not counted as read.
    void serve(Members members) {
        served_ = server.serve(std::move(members));
        paces_ = 0;
        game.drive.game.app.connect.sendOutBuffer();
    }

    /// Gives the slowest frame. Throws unless that many replies of the members served were written and read
    /// whole meanwhile, and one was begun at least.
    double play(Millis time, int leastRead = leastReplies) {
        const int pacesBefore = paces_;
        const int writtenBefore = server.replies();
        const int startedBefore = server.started();
        auto due = std::chrono::steady_clock::now();
        double slowest = 0;
        for (Millis played{}; played < time; played += frameTime) {
            slowest = std::max(slowest, millisOf([&] { game.platform.frame(frameTime); }));
            due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
            std::this_thread::sleep_until(due);
        }
        const int read = paces_ - pacesBefore;
        const int written = server.replies() - writtenBefore;
        if (read < leastRead || written < leastRead)
            throw std::runtime_error(fmt::format(
                "the server wrote {} replies and the link read {}, fewer than {}", written, read, leastRead));
        if (server.started() == startedBefore && read == 0)
            throw std::runtime_error("the server began no reply");
        return slowest;
    }

private:
    SplitCores cores_;          // first: the threads of the server and of the game start on their own cores
    ReplyServer server{cores_}; // outlives the game, which may still be reading from it
    StagedGame game;
    Scope listening_;
    int served_ = 0;
    int paces_ = 0;
};

Json command(std::string_view type, std::string_view listener, const Json& data, double time = 0) {
    return {
        {"status", {{"type", type}, {"listener", listener}, {"time", time}, {"requestDelay", askedPause}}},
        {"data", data}};
}

/// The members of a reply's object, as a writer of them.
Members membersOf(const Json& messages) {
    return [text = messages.dump(-1, ' ', /*ensure_ascii=*/true)](const Write& write) {
        if (text.size() > 2)
            write("," + text.substr(1, text.size() - 2));
    };
}

/// Messages that differ only in their ids and times, with that data, till they fill `length` bytes of JSON.
Members repeated(std::size_t length, std::string_view type, std::string_view listener, std::string data) {
    return [=, data = std::move(data)](const Write& write) {
        for (std::size_t written = 0, count = 1; written < length; ++count) {
            const std::string message = fmt::format(
                R"(,"s-{}":{{"status":{{"type":"{}","listener":"{}","time":{},"requestDelay":{}}},"data":{}}})",
                count, type, listener, count, askedPause, data);
            if (!write(message))
                return;
            written += message.size();
        }
    };
}

/// What a wire of that many bytes carries as Base64.
constexpr std::size_t jsonOnWire(std::size_t wireLength) {
    return wireLength / 4 * 3;
}

std::string idOf(std::size_t count) {
    return fmt::format("{:07}", count);
}

/// Letters that many encoders write as "\u0416".
std::string cyrillic(std::size_t letters) {
    std::string text;
    for (std::size_t letter = 0; letter < letters; ++letter)
        text += "Ж";
    return text;
}

/// The answer to a friend list of long names.
Json friendScores() {
    Json friends = Json::array();
    for (std::size_t count = 0; count < honest::friendsAnswered; ++count)
        friends.push_back({{"id", std::to_string(100'000'000'000 + count)},
                           {"name", cyrillic(honest::longestName)},
                           {"score", {{"value", "123456700"}}}});
    return {{"scoreType", "normal"}, {"friendScoreList", friends}};
}

/// The longest reply of an honest server: the acknowledgements of all that the game may queue, a "set" of
/// the whole profile with long announcements, the answer to a friend list of long names, and many messages
/// of its own that wait. The oldest, which the link takes, are the heaviest.
Members honestReply(const Json& profile) {
    Json changes = profile;
    for (auto& [name, popup] : changes["popup"].items()) {
        for (const char* text : {"title", "a", "b"})
            popup["body"]["text"][text]["text"] = cyrillic(honest::longestAnnouncementText);
        for (const char* button : {"a", "b"})
            popup["body"]["button"][button]["text"] = cyrillic(honest::longestAnnouncementText);
    }
    Json messages = Json::object();
    double time = 0;
    messages["s-set"] = command("set", "userData", {{"userData", changes}}, ++time);
    messages["s-friends"] = command("friendScoreList", "facebook", friendScores(), ++time);
    const Json pending = command("news", "stats", "", 0);
    const std::string padding(honest::pendingMessageSize - encodeJson(pending).size(), 'x');
    for (std::size_t count = 0; count < honest::pendingMessages; ++count)
        messages[fmt::format("s-{}", count)] = command("news", "stats", padding, ++time);
    const Json acknowledgement{{"status", {{"type", "acknowledge"}, {"time", 1'767'052'800}}}};
    for (std::size_t count = 0;
         count < clsConnect::longestBacklog + Outbox::mostAnswers + honest::otherOwnMessages; ++count)
        messages[idOf(1'000'000 + count)] = acknowledgement;
    return membersOf(messages);
}

/// News for every listener whose data are `"n":0` over and over, as many values as the length holds. The
/// library keeps only the last of the members named alike, but the link counts what each costs.
Replies tinyMembers(std::size_t wireLength) {
    constexpr std::size_t membersInAMessage = 1000;
    std::string data = "{";
    for (std::size_t count = 0; count < membersInAMessage; ++count)
        data += count == 0 ? R"("n":0)" : R"(,"n":0)";
    data += "}";
    return [=](const Json&) { return repeated(jsonOnWire(wireLength), "news", "all", data); };
}

/// Answers to friend lists, their long names written in "\u" escapes.
Replies escapedNames(std::size_t wireLength) {
    return [=](const Json&) {
        return repeated(jsonOnWire(wireLength), "friendScoreList", "facebook",
                        friendScores().dump(-1, ' ', /*ensure_ascii=*/true));
    };
}

Replies lightestReply() {
    return [](const Json&) { return [](const Write&) {}; };
}

/// `piece` over and over, till that many bytes of JSON are written.
bool writeRepeated(const Write& write, std::string_view piece, std::size_t length) {
    std::string pieces;
    while (pieces.size() < pieceLength)
        pieces += piece;
    for (std::size_t written = 0; written < length; written += pieces.size())
        if (!write(pieces))
            return false;
    return true;
}

/// One message whose data is a list of `element` over and over, in that many bytes of JSON.
Replies oneList(const std::string& element, std::size_t length) {
    return [=](const Json&) -> Members {
        return [=](const Write& write) {
            if (write(R"(,"list":{"status":{"type":"news","listener":"all","time":1},"data":[)") &&
                writeRepeated(write, element + ",", length))
                write(element + "]}");
        };
    };
}

/// `count` messages with a header text of that many letters: their listener.
Members longListeners(std::size_t count, std::size_t length) {
    return [=](const Write& write) {
        for (std::size_t number = 0; number < count; ++number)
            if (!write(fmt::format(R"(,"l-{}":{{"status":{{"type":"news","time":{},"listener":")", number,
                                   number)) ||
                !writeRepeated(write, "l", length) || !write(R"("},"data":0})"))
                return;
    };
}

/// `count` messages under ids of that many letters.
Members longIds(std::size_t count, std::size_t length) {
    return [=](const Write& write) {
        for (std::size_t number = 0; number < count; ++number)
            if (!write(fmt::format(R"(,"{}-)", number)) || !writeRepeated(write, "i", length) ||
                !write(R"(":{"status":{"type":"news","listener":"all","time":1},"data":0})"))
                return;
    };
}

/// A message whose data holds a text one letter longer than the longest that the link reads whole, then `1,`
/// over and over in that many bytes of JSON: in the list that holds the text, or in a list that is the value
/// of the text as a key.
Members overlongText(bool isKey, std::size_t numbers) {
    constexpr std::size_t longest = clsConnect::replyBudget.memory;
    static_assert(longest % pieceLength == 0, "written in whole pieces");
    return [=](const Write& write) {
        if (write(R"(,"t":{"status":{"type":"news","listener":"all","time":1},"data":)") &&
            write(isKey ? R"({")" : R"([")") && writeRepeated(write, "x", longest) &&
            write(isKey ? R"(x":[)" : R"(x",)") && writeRepeated(write, "1,", numbers))
            write(isKey ? "1]}}" : "1]}");
    };
}

/// A message whose data opens lists for as long as the game takes them.
Members endlessNesting() {
    return [](const Write& write) {
        if (write(R"(,"x":)"))
            writeRepeated(write, "[", std::numeric_limits<std::size_t>::max());
    };
}

/// A message whose data comes a piece every half second and never ends, until the watchdog gives up on the
/// reply and abandons its transfer, with all that the reading holds of it.
Members endlessDrip() {
    constexpr auto dripPause = std::chrono::milliseconds(500);
    return [=](const Write& write) {
        if (!write(R"(,"d":{"status":{"type":"news","listener":"all","time":1},"data":[)"))
            return;
        do
            std::this_thread::sleep_for(dripPause);
        while (writeRepeated(write, "[0],", pieceLength));
    };
}

Replies asReplies(Members members) {
    return [members = std::move(members)](const Json&) { return members; };
}

/// How long a play lasts, and how many replies must be read whole in it.
struct Play {
    Millis time = timedPlay;
    int leastRead = leastReplies;
};

double slowestFrame(const Replies& replies, const Play& play) {
    ServedGame game(replies);
    return game.play(play.time, play.leastRead);
}

double medianOf(const Replies& replies, const Play& play = {}) {
    std::vector<double> samples(sampleCount);
    std::ranges::generate(samples, [&] { return slowestFrame(replies, play); });
    return median(samples);
}

/// The slowest frame beside that of the lightest reply, with a quarter of a frame to spare.
Figure slowestFrameFigure(const Replies& replies, const Play& play) {
    static const double floor = medianOf(lightestReply());
    return {medianOf(replies, play), floor, floor + frameTime.count() / 4, "ms"};
}

/// The peak of the resident memory since the last reset, in MiB.
double peakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_not_of(' ', 6))) / 1024;
    throw std::runtime_error("the process's peak memory is not told");
}

void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// 60 MB of JSON in each reply, made piece by piece as it is written: three messages of a 10 MB text, which
/// no budget holds, and then many of 60 KB, each a list of a thousand short texts, of which the link takes
/// what its budget holds.
Members sixtyMegabytes() {
    constexpr std::size_t hugeMessages = 3;
    constexpr std::size_t hugeText = 10'000'000;
    constexpr std::size_t rest = 60'000'000 - hugeMessages * hugeText;
    const std::string letters(pieceLength, 'x');
    const std::string texts = Json(std::vector<std::string>(1000, std::string(56, 'x'))).dump();
    const Members many = repeated(rest, "news", "all", texts);
    return [=](const Write& write) {
        for (std::size_t count = 0; count < hugeMessages; ++count) {
            bool isOpen = write(fmt::format(
                R"(,"h-{}":{{"status":{{"type":"news","listener":"all","time":{}}},"data":{{"text":")", count,
                count));
            for (std::size_t written = 0; isOpen && written < hugeText; written += letters.size())
                isOpen = write(letters);
            if (!isOpen || !write(R"("}})"))
                return;
        }
        many(write);
    };
}

/// The peak while the server sends those members, beside the peak while it sends nothing.
Figure measurePeakMemory(const Members& heavy, const Play& play) {
    constexpr Millis settling = 2s;
    ServedGame game(lightestReply());
    game.play(settling, 0);
    resetPeakMemory();
    game.play(timedPlay);
    const double quiet = peakMemory();
    game.serve(heavy);
    resetPeakMemory();
    game.play(play.time, play.leastRead);
    return {peakMemory(), quiet, quiet + 48, "MiB"};
}

} // namespace

void addLinkFigures() {
    // A reply that the link refuses is read by none, and no pace comes to hasten the next.
    constexpr Play refused{.leastRead = 0};
    // Just short of the budget, the longest text that the link reads whole.
    constexpr std::size_t longText = clsConnect::replyBudget.memory - 1024;
    const auto slowest = [](std::string what, Replies replies, Play play = {}) {
        addFigure(fmt::format("the slowest frame while the server sends {} (floor: one message)", what),
                  [replies, play] { return slowestFrameFigure(replies, play); });
    };
    slowest("the longest honest replies", honestReply);
    slowest("1 MiB of tiny members", tinyMembers(mebibyte));
    slowest("1 MiB of names in \\u escapes", escapedNames(mebibyte));
    slowest("16 MiB of tiny members", tinyMembers(16 * mebibyte));
    slowest("4 MiB of [], in one message", oneList("[]", jsonOnWire(4 * mebibyte)));
    slowest("16 MiB of [], in one message", oneList("[]", jsonOnWire(16 * mebibyte)), refused);
    slowest("4,000 chains of lists 63 deep",
            oneList(std::string(63, '[') + std::string(63, ']'), 4000 * 127));
    // 256 MiB in each reply: the link reads one in some seconds.
    slowest("64 listeners of 4 MiB", asReplies(longListeners(64, longText)), {.time = 20s, .leastRead = 1});
    slowest("nesting without end", asReplies(endlessNesting()), refused);
    // The watchdog abandons a transfer 32 s after the last reply that came whole.
    slowest("a reply that drips until the watchdog abandons it", asReplies(endlessDrip()),
            {.time = 40s, .leastRead = 0});

    const auto peak = [](std::string what, Members members, Play play) {
        addFigure(fmt::format("peak memory while the server sends {} (floor: a quiet server)", what),
                  [members, play] { return measurePeakMemory(members, play); });
    };
    peak("replies of 60 MB", sixtyMegabytes(), {.time = 12s});
    peak("256 MiB of [], in one message", oneList("[]", jsonOnWire(256 * mebibyte))(Json()),
         {.time = 12s, .leastRead = 0});
    peak("256 listeners of 4 MiB", longListeners(256, longText), {.time = 12s, .leastRead = 0});
    peak("32 ids of 4 MiB", longIds(32, longText), {.time = 12s, .leastRead = 1});
    peak("a key of 4 MiB + 1 in a message's data, then 64 MiB of small numbers",
         overlongText(/*isKey=*/true, 64 * mebibyte), {.time = 12s, .leastRead = 1});
    peak("a text of 4 MiB + 1 in a message's data, then 64 MiB of small numbers",
         overlongText(/*isKey=*/false, 64 * mebibyte), {.time = 12s, .leastRead = 1});
    peak("nesting without end, for 60 s", endlessNesting(), {.time = 60s, .leastRead = 0});
}

} // namespace zindle
