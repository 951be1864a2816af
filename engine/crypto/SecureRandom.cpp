/*
 * Fills buffers from a replaceable source when one is set, otherwise from OpenSSL. GetBytes goes
 * through Fill, so a replacement affects both.
 */
#include "engine/crypto/SecureRandom.h"

#include "engine/crypto/CryptoError.h"

#include <openssl/rand.h>

#include <climits>

namespace engine::crypto {
namespace {
SecureRandom::Source& CurrentSource() {
    // Starts as an empty function, which tests false in Fill and selects OpenSSL.
    static SecureRandom::Source source;
    return source;
}
}  // namespace

void SecureRandom::Fill(std::uint8_t* out, std::size_t count) {
    if (count == 0) return;
    if (const auto& source = CurrentSource()) {
        source(out, count);
        return;
    }
    while (count > 0) {
        // RAND_bytes takes an int count, so larger requests are split into chunks.
        const int chunk = count > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
        if (RAND_bytes(out, chunk) != 1) throw CryptoError("secure random generator failed");
        out += chunk;
        count -= static_cast<std::size_t>(chunk);
    }
}

Bytes SecureRandom::GetBytes(std::size_t count) {
    Bytes bytes(count);
    Fill(bytes.data(), count);
    return bytes;
}

void SecureRandom::SetSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace engine::crypto
