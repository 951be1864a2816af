#pragma once
#include "engine/core/Assets.h"

#include <cstddef>
#include <cstdint>
#include <memory>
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

    // The same for engine textures, whose rows run from the bottom: Decode into a texture (null on failure,
    // the reason logged by the caller through `error`) and PNG bytes of a texture.
    static std::shared_ptr<engine::Texture2D> DecodeTexture(const std::vector<std::uint8_t>& bytes, std::string& error);
    static std::vector<std::uint8_t> EncodePng(const engine::Texture2D& texture);
    // Row order conversion between the two forms.
    static engine::Texture2D ToTexture(const RgbaImage& image);
    static RgbaImage FromTexture(const engine::Texture2D& texture);
};

}  // namespace engine::net
