#include "core/link/base64.hpp"

namespace zindle {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int bitsPerDigit = 6;
constexpr int bitsPerByte = 8;
constexpr std::size_t digitsPerGroup = 4;

/// Takes bits in at one width and gives them out at another.
class BitQueue {
public:
    void push(unsigned value, int width) {
        bits_ = bits_ << width | value;
        size_ += width;
    }

    unsigned pop(int width) {
        size_ -= width;
        return bits_ >> size_ & ((1U << width) - 1);
    }

    [[nodiscard]] int size() const { return size_; }

private:
    unsigned bits_ = 0;
    int size_ = 0;
};

} // namespace

std::string clsBase64::encode(std::string_view bytes) {
    std::string text;
    BitQueue bits;
    for (const unsigned char byte : bytes) {
        bits.push(byte, bitsPerByte);
        while (bits.size() >= bitsPerDigit)
            text += alphabet[bits.pop(bitsPerDigit)];
    }
    if (bits.size() > 0) {
        bits.push(0, bitsPerDigit - bits.size());
        text += alphabet[bits.pop(bitsPerDigit)];
    }
    while (text.size() % digitsPerGroup != 0)
        text += '=';
    return text;
}

std::string clsBase64::decode(std::string_view text) {
    std::string bytes;
    BitQueue bits;
    for (const char character : text) {
        if (const std::size_t digit = alphabet.find(character); digit != std::string_view::npos)
            bits.push(static_cast<unsigned>(digit), bitsPerDigit);
        if (bits.size() >= bitsPerByte)
            bytes += static_cast<char>(bits.pop(bitsPerByte));
    }
    return bytes;
}

} // namespace zindle
