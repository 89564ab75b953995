/*
 * MD5Data writes into a local array, which the returned string copies before the array goes.
 */
#include "platform/md5.hpp"

#include <array>
#include <cstdint>
#include <md5.h>

namespace zindle {

std::string md5(std::string_view text) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits.data());
}

} // namespace zindle
