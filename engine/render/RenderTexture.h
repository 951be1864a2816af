#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Rect.h"

#include <memory>

namespace engine {

// The active render target that ReadPixels copies from. A render texture is a named texture asset; the camera
// that draws into it is the desktop front end's business, so headless it keeps the pixels it was made with.
class RenderTexture {
public:
    // Null: the screen, which cannot be read here.
    static std::shared_ptr<Texture2D> GetActive();
    static void SetActive(std::shared_ptr<Texture2D> target);
    // Copies the part of `source` (pixels, bottom-left origin) inside the active target into dst at (x, y);
    // pixels outside either texture are skipped, and nothing is copied without an active target. Call
    // dst.Apply() afterwards, as for any pixel write.
    static void ReadPixels(Texture2D& dst, Rect source, int x, int y);
    // Fills the active target with `colour`; no active target: nothing.
    static void Clear(Color colour);
};

}  // namespace engine
