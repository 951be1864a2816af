#pragma once

#include <cstdint>
#include <string>

namespace backend {

// Salted password hashes, random tokens and one-time codes. Nothing here logs.
class Secrets {
public:
    // "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" with a fresh 16-byte salt.
    static std::string HashPassword(const std::string& password, int iterations);
    // False for a malformed stored value; compares in constant time.
    static bool VerifyPassword(const std::string& password, const std::string& stored);
    // Lower-case hex of SHA-256; used to keep tokens and codes out of the store in the clear.
    static std::string Sha256Hex(const std::string& text);
    // Lower-case hex of HMAC-SHA256 of `text` under `key`: a digest only the key's holder can make or test.
    static std::string HmacSha256Hex(const std::string& key, const std::string& text);
    // Hex text of `bytes` bytes from the secure random source; throws std::runtime_error if it fails.
    static std::string RandomHex(int bytes);
    // A six-digit decimal code, uniformly drawn.
    static std::string RandomDigits(int count);
    // Constant-time equality of two texts of any length.
    static bool Equal(const std::string& a, const std::string& b);
};

}  // namespace backend
