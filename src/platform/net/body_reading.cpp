/*
 * Runs a reader on a thread of its own and feeds it a body piece by piece through a pipe that it
 * reads as a stream. The reader sleeps while the pipe is empty; the sender is never blocked but
 * refused, and notified once there is room. Both sides share ownership of the state, so a reading
 * can be destroyed while its thread still runs, which is then joined or handed to
 * AbandonedReadings.
 */
#include "platform/net/body_reading.hpp"

namespace zindle {

AbandonedReadings::~AbandonedReadings() {
    // Blocks until the readers still held here have returned.
    for (Adopted& adopted : adopted_)
        adopted.thread.join();
}

void AbandonedReadings::adopt(std::thread thread, std::shared_ptr<const std::atomic<bool>> hasEnded) {
    forgetEnded();
    adopted_.push_back({std::move(thread), std::move(hasEnded)});
}

void AbandonedReadings::forgetEnded() {
    std::erase_if(adopted_, [](Adopted& adopted) {
        if (!adopted.hasEnded->load(std::memory_order_acquire))
            return false;
        adopted.thread.detach(); // what is left of it touches nothing of ours
        return true;
    });
}

bool BodyReading::Pipe::offer(std::string_view bytes) {
    bool isTaken = true;
    {
        const std::scoped_lock lock(mutex_);
        // Bytes that come after the end are dropped but count as taken, since a refusal would
        // promise a notification.
        if (isEnded_ || bytes.empty())
            return true;
        // A chunk larger than the pipe is taken into an empty one, or it would never go.
        if (held_ > 0 && held_ + bytes.size() > pipeCapacity) {
            isBackedUp_ = true;
            isTaken = false;
        } else {
            chunks_.emplace_back(bytes);
            held_ += bytes.size();
        }
    }
    if (isTaken)
        arrived_.notify_one();
    return isTaken;
}

void BodyReading::Pipe::offerWhole(std::string bytes) {
    {
        const std::scoped_lock lock(mutex_);
        if (isEnded_)
            return;
        held_ += bytes.size();
        chunks_.push_back(std::move(bytes));
        isEnded_ = true;
    }
    arrived_.notify_one();
}

void BodyReading::Pipe::end() {
    {
        const std::scoped_lock lock(mutex_);
        isEnded_ = true;
    }
    arrived_.notify_one();
}

std::deque<std::string> BodyReading::Pipe::abandon() {
    std::deque<std::string> left;
    {
        const std::scoped_lock lock(mutex_);
        isEnded_ = true;
        isAbandoned_ = true;
        // The chunks are handed out so that they are freed outside the lock. current_ is left
        // alone, as the reader may be in the middle of it.
        left.swap(chunks_);
        held_ = 0;
    }
    arrived_.notify_one();
    return left;
}

BodyReading::Pipe::int_type BodyReading::Pipe::underflow() {
    bool hasRoom = false;
    {
        std::unique_lock lock(mutex_);
        if (isAbandoned_)
            return traits_type::eof();
        // Loops because offerWhole may have queued an empty chunk. After the end, chunks still
        // waiting are read before eof.
        while (taken_ == current_.size()) {
            arrived_.wait(lock, [this] { return !chunks_.empty() || isEnded_; });
            if (chunks_.empty())
                return traits_type::eof();
            current_ = std::move(chunks_.front());
            chunks_.pop_front();
            held_ -= current_.size();
            taken_ = 0;
            // Waiting until the pipe is half empty spares the sender a call for every chunk: with
            // a capacity of 100, 60 bytes held are too many and 50 will do.
            hasRoom = isBackedUp_ && held_ <= pipeCapacity / 2;
            if (hasRoom)
                isBackedUp_ = false;
        }
    }
    // Called without the pipe's lock, which the callback would need if it offered more at once.
    if (hasRoom)
        shared_.notify();
    const std::size_t length = std::min(window, current_.size() - taken_);
    char* const begin = current_.data() + taken_;
    taken_ += length;
    setg(begin, begin, begin + length);
    // A plain char of 0xFF could be negative and pass for eof.
    return traits_type::to_int_type(*begin);
}

void BodyReading::Shared::notify() {
    // Held during the call, so once forgetNotify returns, no callback is running or will start.
    const std::scoped_lock lock(notifyMutex);
    if (notify_)
        notify_();
}

void BodyReading::Shared::forgetNotify() {
    const std::scoped_lock lock(notifyMutex);
    notify_ = nullptr;
}

void BodyReading::Shared::run() {
    std::istream body(&pipe);
    try {
        reader->read(body);
    } catch (...) { // NOLINT(bugprone-empty-catch): a reader that fails has read a bad body
    }
    {
        // Without the lock, a waiter could find isDone false and miss the wake-up before it falls
        // asleep.
        const std::scoped_lock lock(doneMutex);
        isDone.store(true, std::memory_order_release);
    }
    finished.notify_all();
    notify();
}

BodyReading::BodyReading(std::shared_ptr<BodyReader> reader, std::function<void()> notify,
                         AbandonedReadings* abandoned)
    : shared_(std::make_shared<Shared>(std::move(reader), std::move(notify))), abandoned_(abandoned) {
    thread_ = std::thread([shared = shared_]() mutable {
        shared->run();
        // Copied out first, because the flag is set after this thread has let go of Shared.
        const std::shared_ptr<std::atomic<bool>> hasEnded = shared->hasEnded;
        shared.reset(); // what was read is let go of here, if nobody else holds it
        hasEnded->store(true, std::memory_order_release);
    });
}

BodyReading::~BodyReading() {
    // The callback goes first, so that it cannot reach an owner being destroyed. Abandoning the
    // pipe then wakes a reader that waits for bytes, or the join could last for ever.
    shared_->forgetNotify();
    shared_->pipe.abandon(); // and what waited in the pipe goes at the end of this line
    if (abandoned_)
        abandoned_->adopt(std::move(thread_), shared_->hasEnded);
    else
        thread_.join();
}

BodyReading::Offer BodyReading::offer(std::string_view bytes) {
    if (isDone()) // what it would be offered, nobody would read
        return Offer::unwanted;
    return shared_->pipe.offer(bytes) ? Offer::taken : Offer::full;
}

void BodyReading::offerWhole(std::string bytes) {
    shared_->pipe.offerWhole(std::move(bytes));
}

void BodyReading::end() {
    shared_->pipe.end();
}

bool BodyReading::isDone() const {
    return shared_->isDone.load(std::memory_order_acquire);
}

// Does not end the pipe itself, so a reader that wants the whole body needs end or offerWhole
// first.
bool BodyReading::waitUntilDone(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(shared_->doneMutex);
    return shared_->finished.wait_until(lock, deadline, [this] { return isDone(); });
}

} // namespace zindle
