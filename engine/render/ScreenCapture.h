#pragma once

#include <functional>
#include <string>

namespace engine {

// Pictures of the screen on request. The front end that shows frames in a window installs the writer; a
// headless run has none, and a request then does nothing.
class ScreenCapture {
public:
    // Writes the current frame to `path` as PNG, `superSize` times the screen resolution where it can.
    using Writer = std::function<bool(const std::string& path, int superSize)>;

    static void SetWriter(Writer writer);
    static bool HasWriter();
    // False when nothing could be written (no writer, or the writer failed).
    static bool CaptureScreenshot(const std::string& path, int superSize = 1);
};

}  // namespace engine
