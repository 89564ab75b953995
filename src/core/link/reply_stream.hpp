// The stages that a reply passes on its way from the network to the JSON library's parser, each reading the
// one before it as it goes, so that a reply of any length is read in little memory.
#pragma once

#include "core/link/base64.hpp"

#include <cstdint>
#include <deque>
#include <streambuf>
#include <string>

namespace zindle {

/// The bytes that a Base64 text stands for, decoded as the text comes.
class Base64Source final : public std::streambuf {
public:
    explicit Base64Source(std::streambuf& text) : text_(text) {}

protected:
    int_type underflow() override;

private:
    std::streambuf& text_;
    clsBase64::Decoder decoder_;
    std::string readText_;
    std::string bytes_;
};

/// A JSON text with no token longer than a bound, and the same meaning. The parser holds a whole token, and
/// once more the text that it read of it, so one long text or run of blanks would cost its length twice.
///
/// Blanks between tokens shrink to one. Of a long text the parser gets the first `longestText` bytes; the
/// rest is checked by the library in pieces cut between characters, so what the parser accepts in the end
/// is what it would have accepted whole, and the texts that were cut are told. A number longer than any
/// double needs, and a NUL, which the parser takes for the end of the text, spoil the text for it.
///
/// The parser also keeps all that it reads from the start of its last text or number on, for its messages.
/// So a run without either, of brackets, commas, blanks and literals, longer than a token may be, spoils the
/// text too: a message that held such a run would cost far more than a reply may bring anyway.
class TokenBound final : public std::streambuf {
public:
    TokenBound(std::streambuf& json, std::size_t longestText) : json_(json), longestText_(longestText) {}

    /// Whether the text of that number, counted from 0 among the texts and names of the JSON, was cut.
    /// Asked in order, once for each.
    [[nodiscard]] bool isCut(std::uint64_t text);

protected:
    int_type underflow() override;

private:
    enum class Place { between, inText, inNumber };

    void take(unsigned char byte);
    /// Hands the byte to the parser.
    void give(unsigned char byte);
    void takeInText(unsigned char byte);
    void followEscape(unsigned char byte);
    void checkPiece();
    void spoil();

    std::streambuf& json_;
    std::size_t longestText_;
    std::string readText_;
    std::string given_;
    bool isSpoilt_ = false;

    Place place_ = Place::between;
    bool wasBlank_ = false;
    std::size_t tokenLength_ = 0;
    std::size_t run_ = 0;           // given since the parser began its last text or number
    std::uint64_t texts_ = 0;       // begun so far
    std::deque<std::uint64_t> cut_; // of those, the ones cut and not yet asked about

    // Within a text: where a cut may fall.
    int escapeLeft_ = 0; // bytes of an escape still to come
    bool isUnicodeEscape_ = false;
    unsigned escapedUnit_ = 0;
    bool awaitsLowHalf_ = false; // a cut must not part the two halves of a surrogate pair
    int continuations_ = 0;      // of a UTF-8 character, so far
    bool isCutting_ = false;
    std::string piece_; // what is checked apart, between quotes
};

} // namespace zindle
