#pragma once
#include "engine/crypto/Bytes.h"

#include <cstddef>
#include <functional>

namespace engine::crypto {

// Cryptographically secure random bytes from the operating system (OpenSSL's generator).
// Tests may swap the source to fix salts, vectors and GUIDs; production code never does.
class SecureRandom {
public:
    using Source = std::function<void(std::uint8_t* out, std::size_t count)>;

    // `count` fresh bytes from the current source; throws CryptoError if the system generator fails.
    static Bytes GetBytes(std::size_t count);
    // Fills `out` from the current source.
    static void Fill(std::uint8_t* out, std::size_t count);
    // Replaces the source; an empty function restores the system generator. Not thread-safe: tests only.
    static void SetSource(Source source);
};

}  // namespace engine::crypto
