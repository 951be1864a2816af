#pragma once
#include "engine/crypto/Bytes.h"

#include <array>
#include <cstdint>

namespace engine::crypto {

// The Rijndael block cipher with a 256-bit block and a 256-bit key (14 rounds). This is not AES, whose block
// is 128 bits; OpenSSL has no such cipher, so it is written here.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    static constexpr std::size_t kKeySize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;

    // Expands `key`; throws CryptoError unless it is exactly 32 bytes.
    explicit Rijndael256(const Bytes& key);

    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

    // CBC with PKCS #7 padding to the 32-byte block: the output is always 1 to 32 bytes longer than the
    // input (the empty input gives one whole padding block). Throws CryptoError unless `iv` is 32 bytes.
    static Bytes EncryptCbc(const Bytes& key, const Bytes& iv, const Bytes& plain);
    // The inverse. Throws CryptoError when the input is empty or not a whole number of blocks, when the
    // padding is bad (the usual sign of a wrong key) or when key or vector have the wrong size.
    static Bytes DecryptCbc(const Bytes& key, const Bytes& iv, const Bytes& cipher);

private:
    static constexpr int kRounds = 14;
    static constexpr int kColumns = 8;
    std::array<std::uint8_t, kBlockSize*(kRounds + 1)> roundKeys_{};  // round r at [r*32, r*32+32)
};

}  // namespace engine::crypto
