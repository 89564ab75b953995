/*
 * Turns bytes into code points one at a time, so that callers can measure a text while it is still
 * arriving.
 */
#include "toolkit/text/utf8.hpp"

#include <bit>

namespace zindle {
namespace {

constexpr int longestSequence = 5;
constexpr char32_t continuationBase = 128;
constexpr char32_t continuationValues = 64;

} // namespace

std::optional<char32_t> Utf8Decoder::push(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    if (isOpen()) {
        // Each further byte adds six bits: C3 leaves 3, and A9 makes it 3 * 64 + 169 - 128 = 233.
        code_ = code_ * continuationValues + value - continuationBase;
        return --bytesToCome_ == 0 ? std::optional(code_) : std::nullopt;
    }
    // The leading ones of a first byte count the bytes of its sequence.
    const int length = std::countl_one(value);
    if (length == 0)
        return value;
    // A stray continuation byte has one leading one, so no bytes are awaited and the decoder stays
    // closed.
    if (length <= longestSequence) {
        code_ = value & (0xFFU >> length);
        bytesToCome_ = length - 1;
    }
    return std::nullopt;
}

std::vector<Utf8Char> decodeUtf8(std::string_view text) {
    std::vector<Utf8Char> characters;
    Utf8Decoder decoder;
    for (std::size_t i = 0, start = 0; i < text.size(); ++i) {
        // Stays put while a sequence is open, so the view covers all its bytes.
        if (!decoder.isOpen())
            start = i;
        if (const auto code = decoder.push(text[i]))
            characters.push_back({*code, text.substr(start, i + 1 - start)});
    }
    return characters;
}

} // namespace zindle
