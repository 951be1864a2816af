/*
 * Makes and checks password hashes, digests and random values with OpenSSL. Binary results leave
 * as hex text, which holds no '$', so '$' can separate the fields of a stored password hash. The
 * iteration count and salt travel inside that text, so VerifyPassword can repeat the derivation of
 * an old hash after the configured count has changed. A failing random source, derivation or HMAC
 * throws, so callers do not get a half-made value.
 */
#include "backend/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace backend {
namespace {

std::string ToHex(const unsigned char* data, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

// An empty result stands for malformed input: an odd length or any character outside 0-9 and a-f.
// Upper-case hex is refused as well; ToHex writes lower case, so its output reads back.
std::vector<unsigned char> FromHex(const std::string& hex) {
    std::vector<unsigned char> out;
    if (hex.size() % 2) return out;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return {};
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

std::vector<unsigned char> Random(int bytes) {
    std::vector<unsigned char> out(static_cast<size_t>(bytes));
    if (RAND_bytes(out.data(), bytes) != 1) throw std::runtime_error("secure random source failed");
    return out;
}

// The 32 bytes asked for here are the size VerifyPassword demands of a stored hash, so the two
// must change together.
std::vector<unsigned char> Derive(const std::string& password, const std::vector<unsigned char>& salt, int iterations) {
    std::vector<unsigned char> out(32);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), 32, out.data()) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

}  // namespace

std::string Secrets::HashPassword(const std::string& password, int iterations) {
    auto salt = Random(16);
    auto hash = Derive(password, salt, iterations);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + ToHex(salt.data(), salt.size()) + "$" +
           ToHex(hash.data(), hash.size());
}

bool Secrets::VerifyPassword(const std::string& password, const std::string& stored) {
    const std::string prefix = "pbkdf2-sha256$";
    if (stored.rfind(prefix, 0) != 0) return false;
    auto a = stored.find('$', prefix.size());
    if (a == std::string::npos) return false;
    auto b = stored.find('$', a + 1);
    if (b == std::string::npos) return false;
    int iterations = 0;
    try {
        iterations = std::stoi(stored.substr(prefix.size(), a - prefix.size()));
    } catch (const std::exception&) {
        return false;
    }
    auto salt = FromHex(stored.substr(a + 1, b - a - 1));
    auto expected = FromHex(stored.substr(b + 1));
    // Tested before the derivation, and the comparison below reads exactly 32 bytes from both
    // sides, so a shorter stored hash must not reach it.
    if (iterations < 1 || salt.empty() || expected.size() != 32) return false;
    auto actual = Derive(password, salt, iterations);
    return CRYPTO_memcmp(actual.data(), expected.data(), 32) == 0;
}

std::string Secrets::Sha256Hex(const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return ToHex(digest, sizeof digest);
}

std::string Secrets::HmacSha256Hex(const std::string& key, const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
              text.size(), digest, &size))
        throw std::runtime_error("HMAC failed");
    return ToHex(digest, size);
}

std::string Secrets::RandomHex(int bytes) {
    auto data = Random(bytes);
    return ToHex(data.data(), data.size());
}

std::string Secrets::RandomDigits(int count) {
    std::string out;
    while (static_cast<int>(out.size()) < count) {
        unsigned char b = Random(1)[0];
        // 250 is the largest multiple of 10 within a byte's range: 0 to 249 yield each digit 25
        // times, while 250 to 255 would favour 0 to 5. A byte of 137 gives '7'.
        if (b >= 250) continue;  // keeps the digits uniform
        out.push_back(static_cast<char>('0' + b % 10));
    }
    return out;
}

bool Secrets::Equal(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp takes one length for both texts, so a difference in size has to be settled
    // first.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace backend
