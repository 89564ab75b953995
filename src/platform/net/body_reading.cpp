#include "platform/net/body_reading.hpp"

namespace zindle {

bool BodyReading::Pipe::offer(std::string_view bytes) {
    bool isTaken = true;
    {
        const std::scoped_lock lock(mutex_);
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

void BodyReading::Pipe::abandon() {
    {
        const std::scoped_lock lock(mutex_);
        isEnded_ = true;
        isAbandoned_ = true;
        chunks_.clear();
        held_ = 0;
    }
    arrived_.notify_one();
}

BodyReading::Pipe::int_type BodyReading::Pipe::underflow() {
    bool hasRoom = false;
    {
        std::unique_lock lock(mutex_);
        if (isAbandoned_)
            return traits_type::eof();
        while (taken_ == current_.size()) {
            arrived_.wait(lock, [this] { return !chunks_.empty() || isEnded_; });
            if (chunks_.empty())
                return traits_type::eof();
            current_ = std::move(chunks_.front());
            chunks_.pop_front();
            held_ -= current_.size();
            taken_ = 0;
            hasRoom = isBackedUp_ && held_ <= pipeCapacity / 2;
            if (hasRoom)
                isBackedUp_ = false;
        }
    }
    if (hasRoom)
        notify_();
    const std::size_t length = std::min(window, current_.size() - taken_);
    char* const begin = current_.data() + taken_;
    taken_ += length;
    setg(begin, begin, begin + length);
    return traits_type::to_int_type(*begin);
}

BodyReading::BodyReading(std::shared_ptr<BodyReader> reader, std::function<void()> notify)
    : reader_(std::move(reader)), notify_(std::move(notify)), pipe_(notify_), thread_([this] { run(); }) {}

BodyReading::~BodyReading() {
    pipe_.abandon();
    thread_.join();
}

bool BodyReading::offer(std::string_view bytes) {
    return pipe_.offer(bytes);
}

void BodyReading::offerWhole(std::string bytes) {
    pipe_.offerWhole(std::move(bytes));
}

void BodyReading::end() {
    pipe_.end();
}

bool BodyReading::waitUntilDone(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(doneMutex_);
    return finished_.wait_until(lock, deadline, [this] { return isDone(); });
}

void BodyReading::run() {
    std::istream body(&pipe_);
    try {
        reader_->read(body);
    } catch (...) { // NOLINT(bugprone-empty-catch): a reader that fails has read a bad body
    }
    {
        const std::scoped_lock lock(doneMutex_);
        isDone_.store(true, std::memory_order_release);
    }
    finished_.notify_all();
    notify_();
}

} // namespace zindle
