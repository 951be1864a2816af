/*
 * Computes SHA-256 digests through OpenSSL's one-shot call and renders bytes as upper-case
 * hexadecimal. The Digest overloads share DigestRaw, and HexDigest passes its result to HexUpper.
 */
#include "engine/crypto/Sha256.h"

#include "engine/crypto/CryptoError.h"

#include <openssl/evp.h>

namespace engine::crypto {
namespace {
std::array<std::uint8_t, 32> DigestRaw(const void* data, std::size_t count) {
    std::array<std::uint8_t, 32> out{};
    unsigned int length = 0;
    // Both the status and the written length must be right before the digest is returned.
    if (EVP_Digest(data, count, out.data(), &length, EVP_sha256(), nullptr) != 1 || length != out.size())
        throw CryptoError("SHA-256 failed");
    return out;
}
}  // namespace

std::array<std::uint8_t, 32> Sha256::Digest(std::string_view data) { return DigestRaw(data.data(), data.size()); }
std::array<std::uint8_t, 32> Sha256::Digest(const Bytes& data) { return DigestRaw(data.data(), data.size()); }

std::string Sha256::HexDigest(std::string_view data) {
    const auto digest = Digest(data);
    return HexUpper(digest.data(), digest.size());
}

std::string HexUpper(const std::uint8_t* data, std::size_t count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // The high half goes first, so 0x0A gives "0A" and each byte takes exactly two characters.
        text.push_back(kDigits[data[i] >> 4]);
        text.push_back(kDigits[data[i] & 0x0F]);
    }
    return text;
}

}  // namespace engine::crypto
