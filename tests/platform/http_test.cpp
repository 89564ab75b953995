/*
 * Checks web transfers from address parsing up to completions, against two kinds of host. HttpTest
 * registers a handler that answers inside the process, and WireTest adds a real server on a
 * loopback port, run by its own thread. Completions made by note() gather in outcomes as short
 * strings, which the tests compare in order. Most tests move virtual time with test.wait(), while
 * those using realTime or an Http of their own call frame() or settle() themselves. The streamed
 * tests also hand over a BodyReader, which takes in the body apart from the frames.
 */
#include "platform/md5.hpp"
#include "platform/net/wire.hpp"
#include "platform/quoted.hpp"
#include "support/test_platform.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <iterator>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        http.serve("http://local.test", [](const HttpRequest& request) {
            // The reply repeats path and form, so each outcome tells which request it belongs to:
            // "/ping?x=1" with form "a=b" gives "/pinga=b", the query being no part of the path.
            return HttpReply{request.path == "/absent" ? 404 : 200, request.path + request.form.value_or("")};
        });
    }

    // The response is added to errors as well, so a bare "error" in a test also shows that a
    // failed transfer hands over an empty response. The completion keeps a pointer to the fixture.
    Http::Completion note() {
        return [this](bool isError, const std::string& response) {
            outcomes.push_back((isError ? "error" : "ok ") + response);
        };
    }

    TestPlatform test;
    Http& http = test.platform.http;
    Files& files = test.platform.files;
    Scope scope;
    std::vector<std::string> outcomes;
};

TEST_F(HttpTest, AHostInTheProcessAnswersLaterAndOnlyToALiveOwner) {
    Scope leaving;
    http.post(scope, "http://local.test/ping?x=1", "a=b", note());
    http.post(scope, "http://local.test/absent", "", note());
    http.download(leaving, "http://local.test/picture", "picture", note());
    // Renewing the scope disowns the download begun under it: its completion is not called and no
    // file is written.
    leaving.renew();
    // Nothing may be reported from within post() itself, even when the host is in the process.
    EXPECT_THAT(outcomes, IsEmpty());

    test.wait(100ms);
    EXPECT_THAT(outcomes, ElementsAre("ok /pinga=b", "error"));
    EXPECT_FALSE(files.exists(Folder::documents, "picture"));
}

TEST_F(HttpTest, AHostInTheProcessIsKnownByItsSchemeHostAndPort) {
    // The path given here plays no part, and letter case in scheme and host is ignored. A missing
    // port means the scheme's usual one, so ":80" and no port name the same http host.
    http.serve("HTTPS://Other.Test:8443/any/path",
               [](const HttpRequest&) { return HttpReply{.body = "other"}; });
    for (const char* url : {"http://local.test:80/a", "HTTP://LOCAL.test/b", "https://other.test:8443/c"})
        http.post(scope, url, "", note());
    test.wait(100ms);
    EXPECT_THAT(outcomes, ElementsAre("ok /a", "ok /b", "ok other"));
    EXPECT_THROW(http.serve("local.test", {}), std::invalid_argument);
}

TEST(WebAddress, IsReadWholeOrNotAtAll) {
    for (const char* url :
         {"", "http://", "https://", "http://a b/", "http://[::1", "http://:80/", "http://@/", "http://a:0/",
          "http://a:99999/", "http://a/\x1b[2J", "http://a\nb/", " http://a/", "file:///etc/passwd",
          "ftp://a/", "javascript:alert(1)", "local.test"})
        EXPECT_EQ(parseWebAddress(url), std::nullopt) << inQuotes(url);
    EXPECT_EQ(parseWebAddress(std::string("http://a\0b/", 11)), std::nullopt);

    // Host and scheme come out in lower case, a missing port becomes 443 for https, a missing path
    // becomes "/", and query and fragment are dropped from the path. An IPv6 host keeps its
    // brackets.
    const struct {
        const char* url;
        Origin origin;
        const char* path;
    } cases[] = {
        {"http://Local.Test:8080/p?q#f", {"http", "local.test", 8080}, "/p"},
        {"HTTPS://a", {"https", "a", 443}, "/"},
        {"https://[::1]/x", {"https", "[::1]", 443}, "/x"},
        {"http://127.0.0.1:80/ping", {"http", "127.0.0.1", 80}, "/ping"},
    };
    for (const auto& [url, origin, path] : cases) {
        const auto address = parseWebAddress(url);
        ASSERT_TRUE(address) << url;
        EXPECT_EQ(address->origin, origin) << url;
        EXPECT_EQ(address->path, path) << url;
    }
}

TEST_F(HttpTest, ARetryFromACompletionWaitsForTheNextFrame) {
    int tries = 0;
    Http::Completion retry = [&](bool, const std::string&) {
        ++tries;
        // Posting from inside a completion must not complete on the spot, or this would recurse
        // without end. One try per frame makes three tries in three frames.
        http.post(scope, "no address", "", retry);
    };
    http.post(scope, "no address", "", retry);
    test.wait(3 * frameTime);
    EXPECT_EQ(tries, 3);
}

TEST_F(HttpTest, ANetworkThatGoesDownFailsTransfersAndIsReported) {
    std::vector<bool> reports;
    // The watcher hears the present state first, but with the next frame and not during this call.
    http.watchReachability(scope, [&](bool isReachable) { reports.push_back(isReachable); });
    EXPECT_THAT(reports, IsEmpty());
    test.wait(frameTime);

    http.post(scope, "http://local.test/under-way", "", note());
    http.setReachable(false);
    // Saying the same thing twice yields one report, hence true, false, true below.
    http.setReachable(false);
    // Fails although the network is back before a frame has passed: what counts is the state when
    // it was posted. The host being in the process makes no difference.
    http.post(scope, "http://local.test/while-down", "", note());
    http.setReachable(true);
    http.post(scope, "http://local.test/after", "", note());
    test.wait(100ms);
    EXPECT_THAT(outcomes, ElementsAre("error", "error", "ok /after"));
    EXPECT_THAT(reports, ElementsAre(true, false, true));
}

/// Keeps a body as it arrives, once it is let go.
class Keeping final : public BodyReader {
public:
    // Blocks its thread until letGo is set, so it must not run on the thread that sets it. Then it
    // reads to the end of the body.
    void read(std::istream& body) override {
        start.wait();
        bytes.assign(std::istreambuf_iterator<char>(body), {});
    }

    std::promise<void> letGo;
    // Initialised from letGo, and so declared after it.
    std::shared_future<void> start = letGo.get_future().share();
    std::string bytes;
};

/// A reader that reads at once.
std::shared_ptr<Keeping> keeping() {
    auto reader = std::make_shared<Keeping>();
    reader->letGo.set_value();
    return reader;
}

/// Longer than the pipe that a body passes on its way to a reader, and telling where each part belongs.
std::string longBody() {
    std::string body;
    for (int line = 0; body.size() < 3 * BodyReading::pipeCapacity; ++line)
        body += fmt::format("{:07}\n", line);
    return body;
}

// Adds the real server. A test gets at it through base, which holds the port picked at run time,
// and each route stands for one way in which a server can behave.
class WireTest : public HttpTest {
protected:
    using In = const httplib::Request&;
    using Out = httplib::Response&;

    /// As the exit runs it: in real time, with no frame to follow.
    Http realTime{files, test.platform.clock, test.platform.timers, false};

    WireTest() {
        // The content type comes first in the reply, so one outcome shows both the header and the
        // form as they arrived.
        server.Post("/echo",
                    [](In in, Out out) { out.body = in.get_header_value("Content-Type") + in.body; });
        server.Post("/stall", [this](In, Out) { release.get_future().wait(); });
        server.Get("/picture", [](In, Out out) { out.body = "pixels"; });
        server.Get("/moved", [](In, Out out) { out.set_redirect("/picture"); });
        server.Get("/circle", [](In, Out out) { out.set_redirect("/circle"); });
        server.Get("/to-file", [](In, Out out) { out.set_redirect("file:///etc/passwd"); });
        // One byte over the limit, the smallest body that must be refused.
        server.Get("/huge", [](In, Out out) { out.body.assign(Http::sizeLimit + 1, 'x'); });
        server.Get("/cut", [](In, Out out) {
            // Announces 100 bytes, sends 3 and gives up, so the body ends short of its stated
            // length.
            out.set_content_provider(100, "image/png", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("pix", 3);
                return false;
            });
        });
        server.Post("/long", [](In, Out out) { out.body = longBody(); });
        server.Post("/late", [](In, Out out) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            out.body = longBody();
        });
        server.Post("/missing", [](In, Out out) {
            out.status = 404;
            out.body = longBody();
        });
        server.Post("/broken", [](In, Out out) {
            // Half of what is announced gets sent, and that half is exactly one pipe full. At the
            // second call the offset is no longer 0, and the provider returns false.
            const std::string half = longBody().substr(0, BodyReading::pipeCapacity);
            out.set_content_provider(2 * half.size(), "text/plain",
                                     [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         return offset == 0 && sink.write(half.data(), half.size());
                                     });
        });
        // One request per connection, so that no idle connection keeps a server thread waiting
        // when the server is stopped.
        server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known here. Listening itself
        // blocks and needs the thread.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        // stop() has no effect on a server that is not yet running, so a very short test could
        // otherwise leave the listener going.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~WireTest() override {
        // Comes before stop(), because a handler still waiting in "/stall" would keep its server
        // thread, and with it the listener, from ending.
        release.set_value();
        server.stop();
    }

    httplib::Server server;
    std::promise<void> release;
    std::string base;
    // Declared last, so that it is joined first, while the server and the promise its handlers use
    // still exist.
    std::jthread listener;
};

TEST_F(WireTest, PostsAndDownloadsWithinOneVirtualFrame) {
    // The characters "+", "/" and "=" must arrive as they are, with no further encoding.
    http.post(scope, base + "/echo", ";a=b+/=", note());
    http.download(scope, base + "/moved", "avatar.png", note());
    test.wait(frameTime);
    EXPECT_THAT(outcomes, ElementsAre("ok application/x-www-form-urlencoded;a=b+/=", "ok "));
    EXPECT_EQ(files.read(Folder::documents, "avatar.png").bytes, "pixels");
}

TEST_F(WireTest, AHostInTheProcessDoesNotStandInForAnotherPortOrScheme) {
    // rfind, because the colon after the scheme comes earlier in the text.
    const std::string port = base.substr(base.rfind(':') + 1);
    const std::string others[] = {"http://127.0.0.1", "http://127.0.0.1:1", "https://127.0.0.1:" + port};
    // Each of these differs from the real server in port or scheme alone. Had one been chosen by
    // host name, the outcome would read "taken".
    for (const std::string& other : others)
        http.serve(other, [](const HttpRequest&) { return HttpReply{.body = "taken"}; });
    http.post(scope, base + "/echo", ";a", note());
    test.wait(100ms);
    EXPECT_THAT(outcomes, ElementsAre("ok application/x-www-form-urlencoded;a"));
}

TEST_F(WireTest, AFailedDownloadIsAnErrorAndLeavesNoFile) {
    for (const std::string& url : {base + "/absent", base + "/circle", base + "/to-file", base + "/huge",
                                   base + "/cut", std::string("file:///etc/passwd")}) {
        http.download(scope, url, "avatar.png", note());
        test.wait(frameTime);
        // exchange also empties outcomes, so each address is judged by its own result.
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("error")) << url;
    }
    // Here the transfer itself can succeed, and it is the file name that is refused.
    http.download(scope, base + "/picture", "../avatar.png", note());
    test.wait(frameTime);
    EXPECT_THAT(outcomes, ElementsAre("error"));
    EXPECT_TRUE(is_empty(test.scratch.path()));
}

TEST_F(WireTest, ASilentServerHoldsUpNoFrameAndRunsOutOfTime) {
    Http real(files, test.platform.clock, test.platform.timers, false);
    real.post(scope, base + "/stall", "", note());
    for (int frame = 0; frame < 10; ++frame)
        real.frame();
    EXPECT_THAT(outcomes, IsEmpty());

    // The time limit is measured on the platform's clock, so it can be passed without waiting for
    // it.
    test.platform.clock.advance(Http::timeLimit);
    real.frame();
    EXPECT_THAT(outcomes, ElementsAre("error"));
}

TEST_F(WireTest, AStreamedPostHandsAReaderThatFallsBehindTheWholeBodyInOrder) {
    const auto reader = std::make_shared<Keeping>();
    bool isOver = false;
    // The body is three pipes long and the reader has not started, so the transfer cannot finish
    // before letGo is set.
    realTime.post(scope, base + "/long", "", reader, [&](bool isError) {
        EXPECT_FALSE(isError);
        isOver = true;
    });
    // The pipe fills, and the transfer waits for the reader.
    for (int frame = 0; frame < 20; ++frame) {
        realTime.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    reader->letGo.set_value();
    // A real deadline, so that a transfer that hangs fails the test and does not block it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isOver && std::chrono::steady_clock::now() < deadline)
        realTime.settle(100ms);
    ASSERT_TRUE(isOver);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not both long bodies.
    EXPECT_TRUE(reader->bytes == longBody()) << reader->bytes.size() << " bytes";
}

/// Reads until the body ends, and then takes long to let go of what it read, as a reader on a busy machine
/// may: until it is let go, or at most some seconds.
class SlowToLetGo final : public BodyReader {
public:
    void read(std::istream& body) override {
        bytes.assign(std::istreambuf_iterator<char>(body), {});
        // The limit of ten seconds lets the test end even if a frame does wait for the reader.
        letGo.get_future().wait_for(std::chrono::seconds(10));
        hasLetGo = true;
    }

    std::promise<void> letGo;
    // Set on the reader's thread and read on the test's, hence atomic.
    std::atomic<bool> hasLetGo = false;
    std::string bytes;
};

TEST_F(WireTest, NoFrameWaitsForTheReadingOfABodyThatIsCutOffOrAbandoned) {
    const struct {
        const char* path;
        bool isAbandoned; ///< by its owner; else cut off when its time is up
    } cases[] = {{"/long", true}, {"/stall", true}, {"/stall", false}};
    for (const auto& [path, isAbandoned] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", path, isAbandoned ? "abandoned" : "cut off"));
        Http real(files, test.platform.clock, test.platform.timers, false);
        Scope owner;
        const auto reader = std::make_shared<SlowToLetGo>();
        std::vector<bool> errors;
        real.post(owner, base + path, "", reader, [&](bool isError) { errors.push_back(isError); });
        for (int frame = 0; frame < 10; ++frame) { // the body is on its way, or the server keeps silent
            real.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }

        if (isAbandoned)
            owner.renew();
        else
            test.platform.clock.advance(Http::timeLimit);
        real.frame();
        EXPECT_FALSE(reader->hasLetGo) << "the frame waited for the reader";
        // An abandoned transfer reports nothing, since its owner is gone; one that is cut off
        // reports a single error.
        EXPECT_EQ(errors, std::vector<bool>(isAbandoned ? 0 : 1, true));
        // Ends the reader's wait, which could otherwise last up to ten seconds.
        reader->letGo.set_value();
    }
}

/// Refuses a body at its first bytes, as a reader refuses a bad one.
class Refusing final : public BodyReader {
public:
    // Returning with the rest unread is the refusal; nothing is thrown or flagged.
    void read(std::istream& body) override { body.get(); }
};

TEST_F(WireTest, ABodyThatItsReaderRefusesEndsThereAndKeepsItsStatus) {
    std::vector<bool> errors;
    realTime.post(scope, base + "/long", "", std::make_shared<Refusing>(),
                  [&](bool isError) { errors.push_back(isError); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (errors.empty() && std::chrono::steady_clock::now() < deadline)
        realTime.settle(100ms);
    EXPECT_EQ(errors, std::vector<bool>{false}) << "it is the reader's to tell the body bad";
}

TEST_F(WireTest, AStreamedPostThatFailsIsReportedWithItsStatusAndReadsNoneOrPartOfItsBody) {
    // A 404 keeps its status and its body is withheld from the reader. A body that breaks off
    // gives status 0, although the reader may already have had the half that was sent.
    const struct {
        const char* path;
        int status;
        std::size_t mostRead;
    } cases[] = {{"/missing", 404, 0}, {"/broken", 0, BodyReading::pipeCapacity}};
    for (const auto& [path, status, mostRead] : cases) {
        SCOPED_TRACE(path);
        // Built from the parts beneath Http, because a completion tells only whether there was an
        // error and not the status.
        Wire wire;
        const auto reader = keeping();
        // The callback refers to wire, which is declared earlier and so outlives the reading.
        BodyReading reading(reader, [&wire] { wire.wakeUp(); });
        Exchange exchange(wire, {.url = base + path, .form = ""}, &reading);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!exchange.isOver() && std::chrono::steady_clock::now() < deadline)
            wire.waitForNews();
        ASSERT_TRUE(exchange.reply());
        EXPECT_EQ(exchange.reply()->status, status);
        ASSERT_TRUE(reading.waitUntilDone(deadline));
        EXPECT_LE(reader->bytes.size(), mostRead);
        EXPECT_TRUE(longBody().starts_with(reader->bytes));

        bool isError = false;
        // The same failures must also come out as errors through the usual way in.
        http.post(scope, base + path, "", keeping(), [&](bool failed) { isError = failed; });
        test.wait(frameTime);
        EXPECT_TRUE(isError);
    }
}

TEST_F(WireTest, TheSettlingAtTheExitWaitsForTheReplyAndNoLongerThanItsPatience) {
    using std::chrono::steady_clock;
    const auto reader = keeping();
    realTime.post(scope, base + "/late", "", reader,
                  [&](bool isError) { outcomes.push_back(isError ? "error" : "ok"); });
    auto start = steady_clock::now();
    // The reply takes about 300 ms, far below the patience of 30 s, so returning early shows that
    // settle() watches for the reply.
    realTime.settle(30s);
    EXPECT_LT(steady_clock::now() - start, 20s) << "it ends with the reply";
    EXPECT_THAT(outcomes, ElementsAre("ok"));
    EXPECT_TRUE(reader->bytes == longBody()) << "read to its end";

    realTime.post(scope, base + "/stall", "", note());
    start = steady_clock::now();
    realTime.settle(500ms);
    const auto waited = steady_clock::now() - start;
    EXPECT_GE(waited, 500ms);
    EXPECT_LT(waited, 1500ms);
    // Giving up does not complete the stalled post: the outcomes are the same as before it.
    EXPECT_THAT(outcomes, ElementsAre("ok"));
}

TEST(SystemTest, OpensWebAddressesOnly) {
    TestPlatform test;
    EXPECT_TRUE(test.platform.system.openURL("https://example.org/app?id=1"));
    // A refused address must also leave lastOpenedURL() unchanged, which is checked after the
    // loop.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "http://a b/"})
        EXPECT_FALSE(test.platform.system.openURL(url)) << url;
    EXPECT_EQ(test.platform.system.lastOpenedURL(), "https://example.org/app?id=1");
}

TEST(Md5Test, GivesTheKnownDigests) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace zindle
