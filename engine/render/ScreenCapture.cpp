/*
 * Forwards screenshot requests to one process-wide callback that can be replaced at run time.
 */
#include "engine/render/ScreenCapture.h"

namespace engine {

namespace {
ScreenCapture::Writer& TheWriter() {
    static ScreenCapture::Writer writer;
    return writer;
}
}  // namespace

void ScreenCapture::SetWriter(Writer writer) { TheWriter() = std::move(writer); }

bool ScreenCapture::HasWriter() { return static_cast<bool>(TheWriter()); }

bool ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    const Writer& w = TheWriter();
    // Calling an empty std::function throws, so the writer is tested first.
    return w ? w(path, superSize) : false;
}

}  // namespace engine
