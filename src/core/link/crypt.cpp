#include "core/link/crypt.hpp"

#include "core/link/base64.hpp"
#include "platform/md5.hpp"

namespace zindle {
namespace {

constexpr int saltCount = 10'000;

char masked(char byte, char mask) {
    return static_cast<char>(byte ^ mask);
}

} // namespace

clsCrypt::clsCrypt(std::string_view key) : keyDigest_(md5(key)) {}

std::string clsCrypt::ed(std::string text) const {
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = masked(text[i], keyDigest_[i % keyDigest_.size()]);
    return text;
}

std::string clsCrypt::crypt(std::string_view text, Random& random) const {
    const std::string salt = md5(std::to_string(random.between(1, saltCount)));
    std::string pairs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char mask = salt[i % salt.size()];
        pairs += {mask, masked(text[i], mask)};
    }
    return clsBase64::encode(ed(std::move(pairs)));
}

std::string clsCrypt::decrypt(std::string_view scrambled) const {
    const std::string pairs = ed(clsBase64::decode(scrambled));
    std::string text;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        text += masked(pairs[i + 1], pairs[i]);
    return text;
}

} // namespace zindle
