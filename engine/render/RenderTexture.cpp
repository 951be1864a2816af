/*
 * Keeps one active texture for the whole process and reads from it or fills it pixel by pixel on
 * the CPU.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>

namespace engine {

namespace {
std::shared_ptr<Texture2D>& Active() {
    static std::shared_ptr<Texture2D> active;
    return active;
}
}  // namespace

std::shared_ptr<Texture2D> RenderTexture::GetActive() { return Active(); }

void RenderTexture::SetActive(std::shared_ptr<Texture2D> target) { Active() = std::move(target); }

void RenderTexture::ReadPixels(Texture2D& dst, Rect source, int x, int y) {
    std::shared_ptr<Texture2D> src = Active();
    if (!src || src->rgba.empty() || dst.rgba.empty()) return;
    // Floor sends -0.5 to -1, where a plain cast would give 0. The size is truncated, so a width
    // of 2.9 copies 2 columns.
    const int sx0 = int(std::floor(source.x)), sy0 = int(std::floor(source.y));
    const int w = int(source.width), h = int(source.height);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int sx = sx0 + i, sy = sy0 + j, dx = x + i, dy = y + j;
            // Skipped pixels do not shift the rest: with source x -2, width 4 and x 0, source
            // columns 0 and 1 land in dst columns 2 and 3.
            if (sx < 0 || sy < 0 || sx >= src->width || sy >= src->height) continue;
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            dst.SetPixel(dx, dy, src->GetPixel(sx, sy));
        }
}

void RenderTexture::Clear(Color colour) {
    std::shared_ptr<Texture2D> target = Active();
    if (!target) return;
    for (int y = 0; y < target->height; ++y)
        for (int x = 0; x < target->width; ++x) target->SetPixel(x, y, colour);
}

}  // namespace engine
