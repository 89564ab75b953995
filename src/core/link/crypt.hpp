// The scrambler that keeps the device information in a request from being read at a glance.
#pragma once

#include "platform/random.hpp"

#include <string>
#include <string_view>

namespace zindle {

class clsCrypt {
public:
    explicit clsCrypt(std::string_view key);

    /// The text XORed with the key's digest. It undoes itself.
    [[nodiscard]] std::string ed(std::string text) const;
    /// Salts and masks the text, and writes it as Base64.
    [[nodiscard]] std::string crypt(std::string_view text, Random& random) const;
    [[nodiscard]] std::string decrypt(std::string_view scrambled) const;

private:
    std::string keyDigest_;
};

} // namespace zindle
