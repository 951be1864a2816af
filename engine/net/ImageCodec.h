#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::net {

// An image as 8-bit RGBA, rows from top to bottom.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

// PNG and JPEG decoding (format told by the leading bytes) and PNG encoding.
class ImageCodec {
public:
    static constexpr int kMaxSide = 16384;  // larger images are refused rather than allocated

    // Decodes PNG or JPEG bytes; false with `error` set for anything else, damaged data or an image
    // wider or taller than kMaxSide.
    static bool Decode(const std::uint8_t* data, std::size_t size, RgbaImage& out, std::string& error);
    // PNG bytes of the image; empty when the image is empty or its buffer does not match its size.
    static std::vector<std::uint8_t> EncodePng(const RgbaImage& image);
};

}  // namespace engine::net
