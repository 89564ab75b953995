#include "platform/net/wire.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace zindle {
namespace {

constexpr const char* webProtocols = "http,https";
constexpr long mostRedirects = 5;
constexpr int pollMilliseconds = 50;
/// With nothing on the wire, only a wake-up has anything for the network's thread to do.
constexpr int idleMilliseconds = 60'000;
constexpr auto newsPatience = std::chrono::milliseconds(pollMilliseconds);

void* newMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

/// What the exchange and the network's thread share. Once the transfer has started, only that thread touches
/// the handle and the fields marked as its own; the rest is shared under the mutex.
struct Wire::Transfer {
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);
    void finish(bool isWhole);

    CURL* easy = nullptr;
    bool isOnWire = false;  ///< the network thread's
    bool isPaused = false;  ///< the network thread's
    long refusedStatus = 0; ///< of a failure whose body the reading was not to get
    std::string received;   ///< the network thread's, till it is the reply's

    mutable std::mutex mutex;
    BodyReading* reading = nullptr;
    bool isAbandoned = false;
    std::optional<HttpReply> reply;
    std::atomic<bool> wasHeldBack = false;
};

std::size_t Wire::Transfer::receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::scoped_lock lock(transfer.mutex);
    if (transfer.isAbandoned)
        return CURL_WRITEFUNC_ERROR;
    if (transfer.reading) {
        // The body of a failure is nobody's to read.
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) {
            transfer.refusedStatus = status; // it came whole enough: its status is what it says
            return CURL_WRITEFUNC_ERROR;
        }
        switch (transfer.reading->offer({bytes, count})) {
        case BodyReading::Offer::taken: return count;
        case BodyReading::Offer::full:
            transfer.isPaused = true;
            transfer.wasHeldBack = true;
            return CURL_WRITEFUNC_PAUSE;
        case BodyReading::Offer::unwanted: break;
        }
        // The reader has refused the body: the rest of it would only hold the link up until the transfer's
        // time runs out. The reply keeps its status, and the reading tells it bad.
        transfer.refusedStatus = status;
        return CURL_WRITEFUNC_ERROR;
    }
    if (transfer.received.size() + count > Http::sizeLimit)
        return CURL_WRITEFUNC_ERROR;
    transfer.received.append(bytes, count);
    return count;
}

void Wire::Transfer::finish(bool isWhole) {
    long status = refusedStatus;
    if (isWhole)
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    const std::scoped_lock lock(mutex);
    reply = HttpReply{static_cast<int>(status), std::move(received)};
    if (reading)
        reading->end();
}

Wire::Wire() : multi_(newMulti()), network_([this] { run(); }) {}

Wire::~Wire() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    wakeUp();
    network_.join();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void Wire::waitForNews() {
    std::unique_lock lock(mutex_);
    const std::size_t seen = newsCount_;
    news_.wait_for(lock, newsPatience, [&] { return newsCount_ != seen; });
}

void Wire::wakeUp() {
    curl_multi_wakeup(multi_);
}

void Wire::tellNews() {
    {
        const std::scoped_lock lock(mutex_);
        ++newsCount_;
    }
    news_.notify_all();
}

void Wire::start(const std::shared_ptr<Transfer>& transfer) {
    {
        const std::scoped_lock lock(mutex_);
        starting_.push_back(transfer);
    }
    wakeUp();
}

void Wire::abandon(const std::shared_ptr<Transfer>& transfer) {
    {
        const std::scoped_lock lock(transfer->mutex); // waits out a receiving under way, never more
        transfer->isAbandoned = true;
        transfer->reading = nullptr;
    }
    {
        const std::scoped_lock lock(mutex_);
        abandoned_.push_back(transfer);
    }
    wakeUp();
}

void Wire::run() {
    std::vector<std::shared_ptr<Transfer>> onWire;
    const auto takeOff = [&](const std::shared_ptr<Transfer>& transfer) {
        if (std::exchange(transfer->isOnWire, false))
            curl_multi_remove_handle(multi_, transfer->easy);
        curl_easy_cleanup(std::exchange(transfer->easy, nullptr));
        std::erase(onWire, transfer);
    };
    for (;;) {
        std::vector<std::shared_ptr<Transfer>> starting;
        std::vector<std::shared_ptr<Transfer>> abandoned;
        bool isStopping = false;
        {
            const std::scoped_lock lock(mutex_);
            starting.swap(starting_);
            abandoned.swap(abandoned_);
            isStopping = isStopping_;
        }
        for (const auto& transfer : starting) {
            onWire.push_back(transfer);
            if (curl_multi_add_handle(multi_, transfer->easy) == CURLM_OK) {
                transfer->isOnWire = true;
            } else {
                transfer->finish(false);
                tellNews();
            }
        }
        for (const auto& transfer : abandoned)
            takeOff(transfer);
        if (isStopping)
            break;
        // A reader that had no room may have some now; if not, it holds the network back again.
        for (const auto& transfer : onWire)
            if (std::exchange(transfer->isPaused, false))
                curl_easy_pause(transfer->easy, CURLPAUSE_CONT);
        int count = 0;
        curl_multi_perform(multi_, &count);
        bool isNews = false;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<Transfer*>(transfer)->finish(message->data.result == CURLE_OK);
            isNews = true;
        }
        isNews =
            isNews || std::ranges::any_of(onWire, [](const auto& transfer) { return transfer->isPaused; });
        if (isNews)
            tellNews();
        curl_multi_poll(multi_, nullptr, 0, onWire.empty() ? idleMilliseconds : pollMilliseconds, nullptr);
    }
    while (!onWire.empty())
        takeOff(onWire.back());
}

Exchange::Exchange(Wire& wire, const HttpRequest& request, BodyReading* reading)
    : wire_(wire), transfer_(std::make_shared<Wire::Transfer>()) {
    Wire::Transfer& transfer = *transfer_;
    transfer.reading = reading;
    CURL* const easy = transfer.easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, webProtocols);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Abandoning a request must not hold up the network's thread until a name lookup ends.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Wire::Transfer::receive);
    if (request.form) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.form->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    } else {
        // Not for a POST: a redirect would drop its form, and the reply would pass for a success.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
    }
    wire_.start(transfer_);
}

Exchange::~Exchange() {
    wire_.abandon(transfer_);
}

bool Exchange::isOver() const {
    const std::scoped_lock lock(transfer_->mutex);
    return transfer_->reply.has_value();
}

std::optional<HttpReply> Exchange::reply() const {
    const std::scoped_lock lock(transfer_->mutex);
    return transfer_->reply;
}

bool Exchange::wasHeldBack() {
    return transfer_->wasHeldBack.exchange(false);
}

} // namespace zindle
