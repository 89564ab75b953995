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
#include <vector>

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

/// The threads of abandoned readings, which end on their own. Nobody waits for one while it lets go of what
/// it read, which on a busy machine may take a long while; they are only waited for when this goes, as at
/// the exit.
class AbandonedReadings {
public:
    AbandonedReadings() = default;
    AbandonedReadings(const AbandonedReadings&) = delete;
    AbandonedReadings& operator=(const AbandonedReadings&) = delete;
    /// Waits for those that have not ended yet: abandoned, they stop at the next bytes that they ask for.
    ~AbandonedReadings();

    /// `hasEnded` turns true when the thread no longer touches anything but its own stack.
    void adopt(std::thread thread, std::shared_ptr<const std::atomic<bool>> hasEnded);
    /// Lets go of the threads that have ended, without waiting for any.
    void forgetEnded();

private:
    struct Adopted {
        std::thread thread;
        std::shared_ptr<const std::atomic<bool>> hasEnded;
    };

    std::vector<Adopted> adopted_;
};

class BodyReading {
public:
    /// Bytes that wait between the network and the reader at most. The network is held back beyond them.
    static constexpr std::size_t pipeCapacity = 1 << 20;

    /// `notify` is called from the reading thread when the pipe has room again and when the reading is
    /// over, never once the reading is abandoned; it must be safe to call from any thread. With
    /// `abandoned`, which must outlive this, abandoning the reading never waits for its thread.
    BodyReading(std::shared_ptr<BodyReader> reader, std::function<void()> notify,
                AbandonedReadings* abandoned = nullptr);
    BodyReading(const BodyReading&) = delete;
    BodyReading& operator=(const BodyReading&) = delete;
    /// Abandons the reading. Its thread stops at the next bytes that it asks for; it is waited for here only
    /// when no `abandoned` takes it.
    ~BodyReading();

    enum class Offer {
        taken,
        full,    ///< to be offered again once `notify` has said that there is room
        unwanted ///< the reader is done before the body's end, and wants no more of it: a bad body
    };

    /// Takes all of `bytes`, or none of them. Bytes that come after the end are dropped.
    [[nodiscard]] Offer offer(std::string_view bytes);
    /// Hands over a whole body at once, however long, and ends it.
    void offerWhole(std::string bytes);
    /// No more bytes come. The reader sees the end of the stream.
    void end();

    [[nodiscard]] bool isDone() const;
    /// Waits at most until `deadline` for the reader to finish. True when it has.
    bool waitUntilDone(std::chrono::steady_clock::time_point deadline);

private:
    struct Shared;

    /// The reader's side of the bytes: it blocks until some come or the body ends.
    class Pipe final : public std::streambuf {
    public:
        explicit Pipe(Shared& shared) : shared_(shared) {}

        bool offer(std::string_view bytes);
        void offerWhole(std::string bytes);
        void end();
        /// Gives what waited in the pipe, for the caller to let go of.
        std::deque<std::string> abandon();

    protected:
        int_type underflow() override;

    private:
        /// What the reader takes of a chunk at a time, so that abandoning it never waits on a long one.
        static constexpr std::size_t window = 64 << 10;

        Shared& shared_;
        std::mutex mutex_;
        std::condition_variable arrived_;
        std::deque<std::string> chunks_;
        std::size_t held_ = 0;
        bool isEnded_ = false;
        bool isAbandoned_ = false;
        bool isBackedUp_ = false;

        std::string current_; // the reader's; only its thread touches it
        std::size_t taken_ = 0;
    };

    /// All that the reading thread touches, so that it may outlive the reading.
    struct Shared {
        Shared(std::shared_ptr<BodyReader> reader, std::function<void()> notify)
            : reader(std::move(reader)), notify_(std::move(notify)), pipe(*this) {}

        void notify();
        void forgetNotify();
        void run();

        std::shared_ptr<BodyReader> reader;
        std::mutex notifyMutex;
        std::function<void()> notify_;
        Pipe pipe;
        std::mutex doneMutex;
        std::condition_variable finished;
        std::atomic<bool> isDone = false;
        std::shared_ptr<std::atomic<bool>> hasEnded = std::make_shared<std::atomic<bool>>(false);
    };

    std::shared_ptr<Shared> shared_;
    AbandonedReadings* abandoned_;
    std::thread thread_;
};

} // namespace zindle
