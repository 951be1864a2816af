#pragma once
#include "engine/crypto/Bytes.h"

#include <string>
#include <string_view>

namespace engine::crypto {

// Standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(const Bytes& bytes);
    static std::string Encode(std::string_view bytes);
    // Decodes strictly: ASCII white space is skipped, anything else outside the alphabet, a length that is
    // not a multiple of 4 or misplaced "=" throws CryptoError.
    static Bytes Decode(std::string_view text);
};

}  // namespace engine::crypto
