// Lenient UTF-8 decoding: stray bytes are dropped and continuation bytes are taken on trust.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zindle {

class Utf8Decoder {
public:
    /// The code point that this byte completes, if any.
    std::optional<char32_t> push(char byte);
    /// Whether a sequence has begun and waits for more bytes.
    [[nodiscard]] bool isOpen() const { return bytesToCome_ > 0; }

private:
    char32_t code_ = 0;
    int bytesToCome_ = 0;
};

struct Utf8Char {
    char32_t code;
    std::string_view bytes; ///< within the decoded text
};

/// A sequence that is still open at the end yields nothing.
std::vector<Utf8Char> decodeUtf8(std::string_view text);

} // namespace zindle
