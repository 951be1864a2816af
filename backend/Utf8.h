#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace backend {

// Reads one UTF-8 sequence of `text` at `pos`: its code point, and how many bytes it takes. A malformed,
// overlong or surrogate sequence reads as -1 taking one byte, so a caller can step over it byte by byte.
inline int32_t NextCodePoint(const std::string& text, std::size_t pos, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    length = 1;
    if (lead < 0x80) return lead;
    int extra = 0;
    int32_t cp = 0, min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) extra = 1, cp = lead & 0x1F, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) extra = 2, cp = lead & 0x0F, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) extra = 3, cp = lead & 0x07, min = 0x10000;
    else return -1;
    if (pos + extra >= text.size()) return -1;
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    length = static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace backend
