/*
 * Converts bytes to Base64 and back by regrouping 24 bits as either three bytes or four 6-bit
 * digits. Both Encode overloads share EncodeRaw. Decode first strips white space, then validates
 * the length and looks each character up in a reverse table built from the same alphabet, so the
 * two directions cannot drift apart.
 */
#include "engine/crypto/Base64.h"

#include "engine/crypto/CryptoError.h"

#include <array>

namespace engine::crypto {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> table{};
    // -1 marks characters outside the alphabet, including "=", which Decode must therefore handle
    // before the lookup.
    for (int& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<int, 256> kReverse = MakeReverse();

std::string EncodeRaw(const std::uint8_t* data, std::size_t count) {
    std::string out;
    // Rounds up to whole groups: 5 bytes need 7 / 3 * 4 = 8 characters.
    out.reserve((count + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    if (const std::size_t rest = count - i; rest > 0) {
        // One leftover byte gives two digits and "==", two give three digits and "=". The absent
        // bytes count as zero bits.
        const unsigned v = (data[i] << 16) | (rest == 2 ? data[i + 1] << 8 : 0);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
}  // namespace

std::string Base64::Encode(const Bytes& bytes) { return EncodeRaw(bytes.data(), bytes.size()); }
std::string Base64::Encode(std::string_view bytes) {
    return EncodeRaw(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

Bytes Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) clean.push_back(c);
    // Checked after the white space is gone, so wrapped text passes.
    if (clean.size() % 4 != 0) throw CryptoError("invalid Base64: length is not a multiple of 4");
    std::size_t padding = 0;
    if (!clean.empty() && clean.back() == '=') ++padding;
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++padding;
    Bytes out;
    out.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        unsigned v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            int d;
            // "=" is accepted only in the counted final positions. In "ab=c" padding is 1, so only
            // index 3 may be "="; the one at index 2 reaches the table and throws.
            if (c == '=' && last && k >= 4 - padding) d = 0;
            else if ((d = kReverse[static_cast<unsigned char>(c)]) < 0) throw CryptoError("invalid Base64 character");
            v = (v << 6) | static_cast<unsigned>(d);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        // Padding drops output bytes: "TQ==" has padding 2 and yields the single byte 77.
        if (!last || padding < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (!last || padding < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

}  // namespace engine::crypto
