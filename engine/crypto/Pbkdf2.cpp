/*
 * Derives key bytes through OpenSSL, turning rejected arguments and library failures into
 * CryptoError.
 */
#include "engine/crypto/Pbkdf2.h"

#include "engine/crypto/CryptoError.h"

#include <openssl/evp.h>

#include <climits>

namespace engine::crypto {

Bytes Pbkdf2::HmacSha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length) {
    if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
    // OpenSSL takes the lengths as int, so these range checks must come before the casts below,
    // which could otherwise change the values.
    if (length == 0 || length > static_cast<std::size_t>(INT_MAX)) throw CryptoError("PBKDF2 output length out of range");
    if (password.size() > static_cast<std::size_t>(INT_MAX) || salt.size() > static_cast<std::size_t>(INT_MAX))
        throw CryptoError("PBKDF2 input too long");
    Bytes key(length);
    // OpenSSL returns 1 on success; key is handed out only then.
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length), key.data()) != 1)
        throw CryptoError("PBKDF2 failed");
    return key;
}

}  // namespace engine::crypto
