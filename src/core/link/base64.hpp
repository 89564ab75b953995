// The Base64 codec of the server link.
#pragma once

#include <string>
#include <string_view>

namespace zindle {

struct clsBase64 {
    /// The standard alphabet, padded, without line breaks.
    static std::string encode(std::string_view bytes);
    /// Never fails: whatever is not of the alphabet, "=" included, is passed over.
    static std::string decode(std::string_view text);

    /// Decodes a text that comes in pieces as `decode` decodes the whole of it.
    class Decoder {
    public:
        /// Appends what `text` completes.
        void decode(std::string_view text, std::string& bytes);

    private:
        unsigned bits_ = 0;
        int width_ = 0;
    };
};

} // namespace zindle
