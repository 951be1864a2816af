#pragma once
#include "engine/crypto/Bytes.h"

#include <array>
#include <string>
#include <string_view>

namespace engine::crypto {

class Sha256 {
public:
    // The 32-byte digest of `data` (text is hashed as its bytes, i.e. UTF-8).
    static std::array<std::uint8_t, 32> Digest(std::string_view data);
    static std::array<std::uint8_t, 32> Digest(const Bytes& data);
    // The digest as 64 upper-case hexadecimal characters.
    static std::string HexDigest(std::string_view data);
};

// Upper-case hexadecimal text of any bytes, two characters per byte.
std::string HexUpper(const std::uint8_t* data, std::size_t count);

}  // namespace engine::crypto
