#pragma once

#include <string>

namespace backend {

// Small stand-in files for the media the seed data points to, made from the name alone so the
// repository holds no binaries: a real PNG (one colour per name), a real OGG Vorbis tone, a real short
// MP4 (VideoMaker), and tagged placeholders for packages and pages.
class Media {
public:
    // The bytes for `name` and its content type; the type decides by extension.
    static std::string Make(const std::string& name, std::string& contentType);
    // A valid RGB PNG of `width` x `height` filled with one colour.
    static std::string Png(int width, int height, unsigned char r, unsigned char g, unsigned char b);
    // An RGBA PNG of these pixels, rows from the top, four bytes each.
    static std::string PngRgba(int width, int height, const std::string& rgba);

private:
    static std::string Encode(int width, int height, const std::string& pixels, bool alpha);
};

}  // namespace backend
