#include "platform/audio/sound.hpp"

#include <algorithm>
#include <array>
#include <fstream>

namespace zindle {
namespace {

using Seconds = std::chrono::duration<double>;

/// Reads a file here and there. Whatever lies beyond its end reads as zeros.
class Probe {
public:
    Probe(const std::filesystem::path& file, std::uint64_t size)
        : stream_(file, std::ios::binary), size_(size) {}

    [[nodiscard]] std::uint64_t size() const { return size_; }

    std::string text(std::uint64_t at, std::size_t count) {
        std::string bytes(count, '\0');
        stream_.clear();
        stream_.seekg(static_cast<std::streamoff>(at)).read(bytes.data(), std::ssize(bytes));
        return bytes;
    }

    std::uint32_t bigEndian(std::uint64_t at, int bitsPerByte = 8) {
        std::uint32_t number = 0;
        for (const char byte : text(at, 4))
            number = number << bitsPerByte | static_cast<unsigned char>(byte);
        return number;
    }

    std::uint32_t littleEndian(std::uint64_t at) { return __builtin_bswap32(bigEndian(at)); }

private:
    std::ifstream stream_;
    std::uint64_t size_;
};

std::optional<Millis> wavLength(Probe& file) {
    constexpr std::uint64_t firstChunk = 12;
    constexpr std::uint64_t chunkHead = 8; // a name and a size
    constexpr std::uint64_t byteRateInFormat = 8;

    double bytesPerSecond = 0;
    for (std::uint64_t at = firstChunk; at + chunkHead <= file.size();) {
        const std::string name = file.text(at, 4);
        const std::uint64_t body = at + chunkHead;
        const std::uint64_t size = std::min<std::uint64_t>(file.littleEndian(at + 4), file.size() - body);
        if (name == "fmt ")
            bytesPerSecond = file.littleEndian(body + byteRateInFormat);
        if (name == "data" && bytesPerSecond > 0)
            return Seconds(static_cast<double>(size) / bytesPerSecond);
        at = body + size + size % 2;
    }
    return std::nullopt;
}

/// What the four bytes at the start of an MPEG layer III frame say.
struct Mp3Frame {
    double bitsPerSecond;
    Seconds length;
    std::uint64_t payloadOffset;
};

std::optional<Mp3Frame> readMp3Frame(std::uint32_t head) {
    constexpr std::array mpeg1Kilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array mpeg2Kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array mpeg1SampleRates{44100.0, 48000.0, 32000.0, 0.0};
    constexpr std::array sampleRateShareByVersion{0.25, 0.0, 0.5, 1.0};
    constexpr std::uint32_t syncAndLayerBits = 0xFFE60000;
    constexpr std::uint32_t layerThree = 0xFFE20000;

    const std::uint32_t version = head >> 19 & 3;
    const bool isMpeg1 = version == 3;
    const bool isMono = (head >> 6 & 3) == 3;
    const int kilobits = (isMpeg1 ? mpeg1Kilobits : mpeg2Kilobits)[head >> 12 & 15];
    const double sampleRate = mpeg1SampleRates[head >> 10 & 3] * sampleRateShareByVersion[version];
    if ((head & syncAndLayerBits) != layerThree || kilobits == 0 || sampleRate == 0)
        return std::nullopt;
    const int samples = isMpeg1 ? 1152 : 576;
    const unsigned sideInformation = isMpeg1 ? (isMono ? 17 : 32) : (isMono ? 9 : 17);
    return Mp3Frame{kilobits * 1000.0, Seconds(samples / sampleRate), sizeof head + sideInformation};
}

std::optional<Millis> mp3Length(Probe& file) {
    constexpr std::uint64_t tagHead = 10; // ends with the tag's size, in bytes of seven bits
    const std::uint64_t start = file.text(0, 3) == "ID3" ? tagHead + file.bigEndian(tagHead - 4, 7) : 0;
    const auto frame = readMp3Frame(file.bigEndian(start));
    if (!frame)
        return std::nullopt;

    // A first frame that holds a summary (name, flags, number of frames) is exact for any bit rate.
    const std::uint64_t summary = start + frame->payloadOffset;
    const std::string name = file.text(summary, 4);
    if ((name == "Xing" || name == "Info") && (file.bigEndian(summary + 4) & 1) != 0)
        return frame->length * file.bigEndian(summary + 8);
    return Seconds(static_cast<double>(file.size() - start) * 8 / frame->bitsPerSecond);
}

} // namespace

std::optional<Millis> readSoundLength(const std::filesystem::path& file) {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    Probe probe(file, size);
    return probe.text(0, 4) == "RIFF" ? wavLength(probe) : mp3Length(probe);
}

} // namespace zindle
