// A reply's body read as it arrives, on a thread of its own, so that a body of any length costs a frame only
// the moving of the bytes that fit in a bounded pipe.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>

namespace zindle {

/// Whoever reads a body. It is handed over when the transfer starts and taken back when it is over, so it
/// is never touched by two threads at once.
class BodyReader {
public:
    virtual ~BodyReader() = default;

    /// Reads `body` to its end, on a thread of the platform's. The stream ends early when the transfer
    /// breaks down or is abandoned, so a reader must take a cut body for a bad one. What it throws is
    /// swallowed, and counts as a bad body.
    virtual void read(std::istream& body) = 0;
};

class BodyReading {
public:
    /// Bytes that wait between the network and the reader at most. The network is held back beyond them.
    static constexpr std::size_t pipeCapacity = 1 << 20;

    /// `notify` is called from the reading thread when the pipe has room again and when the reading is
    /// over; it must be safe to call from any thread.
    BodyReading(std::shared_ptr<BodyReader> reader, std::function<void()> notify);
    BodyReading(const BodyReading&) = delete;
    BodyReading& operator=(const BodyReading&) = delete;
    /// Abandons the reading and waits for its thread, which stops at the next bytes that it asks for.
    ~BodyReading();

    /// Takes all of `bytes`, or none of them while the pipe is full: then they are to be offered again once
    /// `notify` has said that there is room. Bytes that come after the end are dropped.
    [[nodiscard]] bool offer(std::string_view bytes);
    /// Hands over a whole body at once, however long, and ends it.
    void offerWhole(std::string bytes);
    /// No more bytes come. The reader sees the end of the stream.
    void end();

    [[nodiscard]] bool isDone() const { return isDone_.load(std::memory_order_acquire); }
    /// Waits at most until `deadline` for the reader to finish. True when it has.
    bool waitUntilDone(std::chrono::steady_clock::time_point deadline);

private:
    /// The reader's side of the bytes: it blocks until some come or the body ends.
    class Pipe final : public std::streambuf {
    public:
        explicit Pipe(std::function<void()> notify) : notify_(std::move(notify)) {}

        bool offer(std::string_view bytes);
        void offerWhole(std::string bytes);
        void end();
        void abandon();

    protected:
        int_type underflow() override;

    private:
        /// What the reader takes of a chunk at a time, so that abandoning it never waits on a long one.
        static constexpr std::size_t window = 64 << 10;

        std::mutex mutex_;
        std::condition_variable arrived_;
        std::deque<std::string> chunks_;
        std::size_t held_ = 0;
        bool isEnded_ = false;
        bool isAbandoned_ = false;
        bool isBackedUp_ = false;
        std::function<void()> notify_;

        std::string current_; // the reader's; only its thread touches it
        std::size_t taken_ = 0;
    };

    void run();

    std::shared_ptr<BodyReader> reader_;
    std::function<void()> notify_;
    Pipe pipe_;
    std::mutex doneMutex_;
    std::condition_variable finished_;
    std::atomic<bool> isDone_ = false;
    std::thread thread_; // last, so that it starts when all else is there
};

} // namespace zindle
