#include "platform/net/wire.hpp"

#include <curl/curl.h>

#include <utility>

namespace zindle {
namespace {

constexpr const char* webProtocols = "http,https";
constexpr long mostRedirects = 5;
constexpr int pollMilliseconds = 50;

} // namespace

Wire::Wire() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Wire::~Wire() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void Wire::pump() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        void* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        static_cast<Exchange*>(exchange)->finish(message->data.result == CURLE_OK);
    }
}

void Wire::waitAndPump() {
    curl_multi_poll(multi_, nullptr, 0, pollMilliseconds, nullptr);
    pump();
}

void Wire::wakeUp() {
    curl_multi_wakeup(multi_);
}

Exchange::Exchange(Wire& wire, const HttpRequest& request, BodyReading* reading)
    : wire_(wire), easy_(curl_easy_init()), reading_(reading) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, webProtocols);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Abandoning a request must not hold up the frame until a name lookup ends.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Exchange::receive);
    if (request.form) {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.form->size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    } else {
        // Not for a POST: a redirect would drop its form, and the reply would pass for a success.
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, mostRedirects);
    }
    if (curl_multi_add_handle(wire_.multi_, easy_) != CURLM_OK)
        finish(false);
}

Exchange::~Exchange() {
    curl_multi_remove_handle(wire_.multi_, easy_);
    curl_easy_cleanup(easy_);
}

bool Exchange::resume() {
    if (!std::exchange(isPaused_, false))
        return false;
    curl_easy_pause(easy_, CURLPAUSE_CONT); // may hand over the held bytes, and pause again, at once
    return true;
}

std::size_t Exchange::receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    if (exchange.reading_) {
        // The body of a failure is nobody's to read.
        long status = 0;
        curl_easy_getinfo(exchange.easy_, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) {
            exchange.refusedStatus_ = status; // it came whole enough: its status is what it says
            return CURL_WRITEFUNC_ERROR;
        }
        if (!exchange.reading_->offer({bytes, count})) {
            exchange.isPaused_ = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        return count;
    }
    std::string& received = exchange.received_;
    if (received.size() + count > Http::sizeLimit)
        return CURL_WRITEFUNC_ERROR;
    received.append(bytes, count);
    return count;
}

void Exchange::finish(bool isWhole) {
    long status = refusedStatus_;
    if (isWhole)
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply_ = HttpReply{static_cast<int>(status), std::move(received_)};
    if (reading_)
        reading_->end();
}

} // namespace zindle
