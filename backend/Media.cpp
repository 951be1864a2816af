/*
 * Builds PNG files byte by byte and chooses, by the ending of a name, who supplies its bytes and
 * content type. Make draws the PNG and the placeholder texts itself and hands .ogg and .mp4 names
 * to ToneOgg and VideoMaker. Both kinds of PNG end in Encode, which lays out the rows, wraps them
 * in a zlib stream and frames the result with Chunk. Nothing here keeps state between calls.
 */
#include "backend/Media.h"

#include "backend/VideoMaker.h"
#include "backend/ToneOgg.h"

#include <cstdint>
#include <functional>

namespace backend {
namespace {

uint32_t Crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Put32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// The length counts `data` alone, while the CRC covers the type and the data. `type` must point to
// at least four characters.
void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    Put32(out, Crc32(body));
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string Media::Png(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    std::string pixels;
    for (int i = 0; i < width * height; ++i) pixels += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)};
    return Encode(width, height, pixels, false);
}

std::string Media::PngRgba(int width, int height, const std::string& rgba) { return Encode(width, height, rgba, true); }

// `pixels` must hold width * height * 3 bytes, or * 4 with alpha.
std::string Media::Encode(int width, int height, const std::string& pixels, bool alpha) {
    const size_t row = static_cast<size_t>(width) * (alpha ? 4 : 3);
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        raw.append(pixels, static_cast<size_t>(y) * row, row);
    }
    // zlib stream of stored (uncompressed) deflate blocks
    std::string z = "\x78\x01";
    size_t pos = 0;
    // Tested at the end, so even an image without rows gets its one final block.
    do {
        // A stored block has a 16-bit length, followed by its complement. A 16x16 RGB image is 16
        // * 49 = 784 bytes, so one block with the header 01 10 03 EF FC.
        size_t n = std::min<size_t>(raw.size() - pos, 65535);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the unpacked bytes, filter bytes included; the modulo keeps both halves within
    // 16 bits.
    uint32_t a = 1, bsum = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        bsum = (bsum + a) % 65521;
    }
    Put32(z, (bsum << 16) | a);

    std::string out = "\x89PNG\r\n\x1a\n";
    // The closing five bytes are given a length because a plain literal would end at their first
    // zero.
    std::string ihdr;
    Put32(ihdr, static_cast<uint32_t>(width));
    Put32(ihdr, static_cast<uint32_t>(height));
    // 8-bit RGB or RGBA, no interlace
    ihdr += std::string(alpha ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", "");
    return out;
}

std::string Media::Make(const std::string& name, std::string& contentType) {
    if (EndsWith(name, ".png")) {
        contentType = "image/png";
        // std::hash promises equal results only within one run of the program, so the colour of a
        // name may differ in another build.
        size_t h = std::hash<std::string>{}(name);
        return Png(16, 16, static_cast<unsigned char>(h), static_cast<unsigned char>(h >> 8),
                   static_cast<unsigned char>(h >> 16));
    }
    if (EndsWith(name, ".ogg")) {
        contentType = "audio/ogg";
        return ToneOgg::Make(name);
    }
    if (EndsWith(name, ".mp4")) {
        contentType = "video/mp4";
        return VideoMaker::ForMedia(name);
    }
    if (EndsWith(name, ".html")) {
        contentType = "text/html; charset=utf-8";
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + name +
               "</title></head><body><p>Local page placeholder.</p></body></html>\n";
    }
    contentType = "application/octet-stream";
    return "placeholder package: " + name + "\n";
}

}  // namespace backend
