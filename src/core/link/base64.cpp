#include "core/link/base64.hpp"

#include <array>

namespace zindle {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int bitsPerDigit = 6;
constexpr int bitsPerByte = 8;
constexpr std::size_t bytesPerGroup = 3;
constexpr std::size_t digitsPerGroup = 4;
constexpr unsigned digitMask = (1U << bitsPerDigit) - 1;
constexpr unsigned byteMask = (1U << bitsPerByte) - 1;
constexpr std::uint8_t noDigit = 0xFF;

/// The value of each character as a digit; a reply is read a character at a time, and must be read fast.
constexpr std::array<std::uint8_t, 256> digitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(noDigit);
    for (std::size_t digit = 0; digit < alphabet.size(); ++digit)
        values[static_cast<unsigned char>(alphabet[digit])] = static_cast<std::uint8_t>(digit);
    return values;
}();

} // namespace

std::string clsBase64::encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + bytesPerGroup - 1) / bytesPerGroup * digitsPerGroup);
    for (std::size_t start = 0; start < bytes.size(); start += bytesPerGroup) {
        const std::size_t count = std::min(bytesPerGroup, bytes.size() - start);
        unsigned group = 0;
        for (std::size_t index = 0; index < bytesPerGroup; ++index)
            group = group << bitsPerByte |
                    (index < count ? static_cast<unsigned char>(bytes[start + index]) : 0U);
        for (std::size_t index = 0; index < digitsPerGroup; ++index)
            text += index <= count
                        ? alphabet[group >> (bitsPerDigit * (digitsPerGroup - 1 - index)) & digitMask]
                        : '=';
    }
    return text;
}

std::string clsBase64::decode(std::string_view text) {
    std::string bytes;
    Decoder().decode(text, bytes);
    return bytes;
}

void clsBase64::Decoder::decode(std::string_view text, std::string& bytes) {
    // Written in place rather than appended: a reply is long, and is read a character at a time.
    std::size_t length = bytes.size();
    bytes.resize(length + text.size() / digitsPerGroup * bytesPerGroup + bytesPerGroup);
    for (const char character : text) {
        const std::uint8_t digit = digitValues[static_cast<unsigned char>(character)];
        if (digit == noDigit)
            continue;
        bits_ = (bits_ << bitsPerDigit | digit) & ((1U << (bitsPerByte + bitsPerDigit)) - 1);
        width_ += bitsPerDigit;
        if (width_ >= bitsPerByte) {
            width_ -= bitsPerByte;
            bytes[length++] = static_cast<char>(bits_ >> width_ & byteMask);
        }
    }
    bytes.resize(length);
}

} // namespace zindle
