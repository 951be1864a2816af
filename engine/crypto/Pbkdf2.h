#pragma once
#include "engine/crypto/Bytes.h"

#include <string_view>

namespace engine::crypto {

// PBKDF2 (PKCS #5 v2.0) key derivation.
class Pbkdf2 {
public:
    // `length` bytes derived with HMAC-SHA1 from `password` (its bytes as given) and `salt`.
    // Throws CryptoError when `iterations` < 1 or `length` is 0.
    static Bytes HmacSha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length);
};

}  // namespace engine::crypto
