/*
 * Turns PNG and JPEG bytes into top-down RGBA pixels and pixels back into PNG, flipping rows on
 * the way to and from engine textures. Decode picks the decoder by the leading bytes; the JPEG one
 * turns libjpeg's fatal errors into a jump back into itself. Both write to the output image after
 * the library has finished without error, so a failed decode leaves it as it was.
 */
#include "engine/net/ImageCodec.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

namespace engine::net {
namespace {

bool DecodePng(const std::uint8_t* data, std::size_t size, RgbaImage& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    // The size is known from the header, so this runs before the pixel buffer is allocated. At the
    // limit that buffer is 16384 * 16384 * 4 = 1,073,741,824 bytes, which still fits in 32 bits.
    if (image.width == 0 || image.height == 0 || image.width > ImageCodec::kMaxSide || image.height > ImageCodec::kMaxSide) {
        error = "PNG: image size out of range";
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A stride of 0 means packed rows from the top, as RgbaImage wants. libpng releases its read
    // state in this call, so the success path needs no png_image_free.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return true;
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The cast works because manager is the first
// member of JpegError, so it must stay first.
void JpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// No C++ object with a destructor may live between setjmp and longjmp here except those made before setjmp.
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, RgbaImage& out, std::string& error) {
    jpeg_decompress_struct info;
    JpegError err;
    std::vector<std::uint8_t> pixels;
    info.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = JpegErrorExit;
    err.message[0] = '\0';
    // Armed before the first libjpeg call that can fail. setjmp returns 0 here, and 1 when
    // JpegErrorExit jumps back with the text in err.message.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        error = std::string("JPEG: ") + err.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > ImageCodec::kMaxSide ||
        info.image_height > ImageCodec::kMaxSide) {
        jpeg_destroy_decompress(&info);
        error = "JPEG: image size out of range";
        return false;
    }
    // Must come after jpeg_read_header, which sets the default output format, and before
    // jpeg_start_decompress, which uses it. This libjpeg-turbo format yields four bytes per pixel
    // with opaque alpha.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    pixels.resize(stride * info.output_height);
    // jpeg_read_scanlines advances output_scanline, which moves the loop on. With a width of 5 the
    // stride is 20, so scanline 3 starts at byte 60.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    out.rgba = std::move(pixels);
    return true;
}

}  // namespace

bool ImageCodec::Decode(const std::uint8_t* data, std::size_t size, RgbaImage& out, std::string& error) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data && size >= sizeof kPng && std::memcmp(data, kPng, sizeof kPng) == 0) return DecodePng(data, size, out, error);
    if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return DecodeJpeg(data, size, out, error);
    error = "not a PNG or JPEG image";
    return false;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return {};
    png_image info;
    std::memset(&info, 0, sizeof info);
    info.version = PNG_IMAGE_VERSION;
    info.width = static_cast<png_uint_32>(image.width);
    info.height = static_cast<png_uint_32>(image.height);
    info.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng just reports the size needed; the second call fills the buffer and
    // sets size to the bytes written.
    if (!png_image_write_to_memory(&info, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&info, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

namespace {
// Row y goes to height - 1 - y: of 3 rows, 0 and 2 swap and 1 stays. Flipping twice restores the
// input, so both conversions use it. A buffer that does not match the size comes back unchanged.
std::vector<std::uint8_t> FlipRows(const std::vector<std::uint8_t>& rgba, int width, int height) {
    std::vector<std::uint8_t> out(rgba.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    if (rgba.size() != stride * static_cast<std::size_t>(height)) return rgba;
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[stride * static_cast<std::size_t>(height - 1 - y)], &rgba[stride * static_cast<std::size_t>(y)], stride);
    return out;
}
}  // namespace

engine::Texture2D ImageCodec::ToTexture(const RgbaImage& image) {
    engine::Texture2D texture;
    texture.width = image.width;
    texture.height = image.height;
    texture.rgba = FlipRows(image.rgba, image.width, image.height);
    return texture;
}

RgbaImage ImageCodec::FromTexture(const engine::Texture2D& texture) {
    return RgbaImage{texture.width, texture.height, FlipRows(texture.rgba, texture.width, texture.height)};
}

std::shared_ptr<engine::Texture2D> ImageCodec::DecodeTexture(const std::vector<std::uint8_t>& bytes, std::string& error) {
    RgbaImage image;
    if (!Decode(bytes.data(), bytes.size(), image, error)) return nullptr;
    return std::make_shared<engine::Texture2D>(ToTexture(image));
}

// A texture whose buffer does not match its size passes FlipRows unchanged and is then refused by
// the other overload, giving an empty result.
std::vector<std::uint8_t> ImageCodec::EncodePng(const engine::Texture2D& texture) { return EncodePng(FromTexture(texture)); }

}  // namespace engine::net
