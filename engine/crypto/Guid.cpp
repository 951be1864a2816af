/*
 * Formats 16 random bytes as hexadecimal text after fixing the version and variant bits.
 */
#include "engine/crypto/Guid.h"

#include "engine/crypto/SecureRandom.h"

#include <array>

namespace engine::crypto {

std::string Guid::NewV4() {
    std::array<std::uint8_t, 16> b{};
    SecureRandom::Fill(b.data(), b.size());
    // Sets the high half of byte 6 to 4; the next line sets the top bits of byte 8 to binary 10,
    // giving 8, 9, a or b.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kDigits[b[i] >> 4]);
        text.push_back(kDigits[b[i] & 0x0F]);
    }
    return text;
}

}  // namespace engine::crypto
