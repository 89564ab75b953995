#include "core/link/reply_stream.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

/// What a stage asks of the one before it at a time.
constexpr std::streamsize chunkSize = 16 << 10;
/// A number of more digits says nothing that a double can hold.
constexpr std::size_t longestNumber = 4 << 10;
/// What the library checks of a cut text at a time.
constexpr std::size_t pieceLength = 64 << 10;
/// Spoils the text wherever it stands: a control character within a text, no token between them.
constexpr char spoiler = '\x01';
/// The longest run of UTF-8 continuation bytes that a character has; a longer one is no UTF-8 anyway.
constexpr int mostContinuations = 3;

bool isBlank(unsigned char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

bool isStructural(unsigned char byte) {
    return byte == '{' || byte == '}' || byte == '[' || byte == ']' || byte == ':' || byte == ',';
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0U) == 0x80;
}

unsigned hexValue(unsigned char byte) {
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'a' && byte <= 'f')
        return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F')
        return byte - 'A' + 10;
    return 0; // no escape: the parser refuses it
}

bool isHighSurrogate(unsigned unit) {
    return unit >= 0xd800 && unit <= 0xdbff;
}

} // namespace

Base64Source::int_type Base64Source::underflow() {
    bytes_.clear();
    while (bytes_.empty()) {
        readText_.resize(chunkSize);
        readText_.resize(static_cast<std::size_t>(text_.sgetn(readText_.data(), chunkSize)));
        if (readText_.empty())
            return traits_type::eof();
        decoder_.decode(readText_, bytes_);
    }
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    return traits_type::to_int_type(bytes_.front());
}

bool TokenBound::isCut(std::uint64_t text) {
    while (!cut_.empty() && cut_.front() < text)
        cut_.pop_front();
    return !cut_.empty() && cut_.front() == text;
}

TokenBound::int_type TokenBound::underflow() {
    given_.clear();
    while (given_.empty() && !isSpoilt_) {
        readText_.resize(chunkSize);
        readText_.resize(static_cast<std::size_t>(json_.sgetn(readText_.data(), chunkSize)));
        if (readText_.empty())
            break;
        for (const char byte : readText_) {
            take(static_cast<unsigned char>(byte));
            if (isSpoilt_)
                break;
        }
    }
    if (given_.empty())
        return traits_type::eof();
    setg(given_.data(), given_.data(), given_.data() + given_.size());
    return traits_type::to_int_type(given_.front());
}

void TokenBound::take(unsigned char byte) {
    if (byte == '\0') { // the parser would end the text there, and pass over what follows
        spoil();
        return;
    }
    switch (place_) {
    case Place::inText: takeInText(byte); return;
    case Place::inNumber:
        if (!isBlank(byte) && !isStructural(byte) && byte != '"') {
            if (++tokenLength_ > longestNumber)
                spoil();
            else
                give(byte);
            return;
        }
        place_ = Place::between;
        break;
    case Place::between: break;
    }
    if (isBlank(byte)) {
        if (!std::exchange(wasBlank_, true))
            give(' ');
        return;
    }
    wasBlank_ = false;
    if (byte == '"' || byte == '-' || (byte >= '0' && byte <= '9'))
        run_ = 0; // the parser begins a text or a number, and forgets the run before it
    give(byte);
    if (byte == '"') {
        place_ = Place::inText;
        tokenLength_ = 0;
        isCutting_ = false;
        escapeLeft_ = 0;
        awaitsLowHalf_ = false;
        continuations_ = 0;
        ++texts_;
    } else if (!isStructural(byte)) {
        place_ = Place::inNumber;
        tokenLength_ = 1;
    }
}

void TokenBound::takeInText(unsigned char byte) {
    if (awaitsLowHalf_ && escapeLeft_ == 0 && byte != '\\')
        awaitsLowHalf_ = false; // the pair is broken, and the parser refuses it wherever it is cut
    if (escapeLeft_ == 0 && byte == '"') {
        if (isCutting_) {
            checkPiece();
            cut_.push_back(texts_ - 1);
        }
        give('"');
        place_ = Place::between;
        return;
    }
    continuations_ = isContinuation(byte) ? continuations_ + 1 : 0;
    const bool isBetweenCharacters =
        escapeLeft_ == 0 && !awaitsLowHalf_ && (continuations_ == 0 || continuations_ > mostContinuations);
    if (isBetweenCharacters) {
        if (!isCutting_ && tokenLength_ >= longestText_) {
            isCutting_ = true;
            piece_ = '"';
        } else if (isCutting_ && piece_.size() >= pieceLength) {
            checkPiece();
        }
    }
    if (isCutting_) {
        piece_ += static_cast<char>(byte);
    } else {
        give(byte);
        ++tokenLength_;
    }
    followEscape(byte);
}

void TokenBound::followEscape(unsigned char byte) {
    if (escapeLeft_ == 0) {
        if (byte == '\\') {
            escapeLeft_ = 1;
            isUnicodeEscape_ = false;
        }
        return;
    }
    if (!isUnicodeEscape_) {
        if (byte == 'u') {
            isUnicodeEscape_ = true;
            escapeLeft_ = 4;
            escapedUnit_ = 0;
        } else {
            escapeLeft_ = 0;
            awaitsLowHalf_ = false;
        }
        return;
    }
    escapedUnit_ = escapedUnit_ << 4U | hexValue(byte);
    if (--escapeLeft_ == 0)
        awaitsLowHalf_ = !awaitsLowHalf_ && isHighSurrogate(escapedUnit_);
}

void TokenBound::checkPiece() {
    piece_ += '"';
    const bool isText = nlohmann::json::accept(piece_);
    piece_ = '"';
    if (!isText)
        spoil();
}

void TokenBound::give(unsigned char byte) {
    given_ += static_cast<char>(byte);
    if (++run_ > longestText_ + longestNumber)
        spoil();
}

void TokenBound::spoil() {
    isSpoilt_ = true;
    given_ += spoiler;
}

} // namespace zindle
