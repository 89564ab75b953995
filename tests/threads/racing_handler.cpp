// A race put in on purpose between a real server's handler and the body that sends it a request, which the
// thread build's check of reports must catch: the handler's stack lies below frames of the HTTP library.
#include <httplib.h>

#include <cstdio>
#include <thread>

namespace {

int shared = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the raced variable

} // namespace

int main() {
    httplib::Server server;
    server.Post("/ping", [](const httplib::Request&, httplib::Response& response) {
        shared = 1;
        response.body = "ok";
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listening([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();

    std::thread asking([port] { httplib::Client("127.0.0.1", port).Post("/ping", "", "text/plain"); });
    shared = 2; // unordered with the handler's write: nothing passes between them
    asking.join();
    server.stop();
    listening.join();
    std::printf("%d\n", shared);
}
