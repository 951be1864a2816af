/*
 * Computes the scale and bars that fit a logical screen into a window, and maps points both ways,
 * flipping y between the two origins.
 */
#include "engine/frontend/Letterbox.h"

#include <algorithm>

namespace engine::frontend {

Letterbox Letterbox::Fit(float lw, float lh, float ww, float wh) {
    Letterbox b;
    b.logicalWidth = lw;
    b.logicalHeight = lh;
    if (lw <= 0.0f || lh <= 0.0f || ww <= 0.0f || wh <= 0.0f) {
        b.scale = 0.0f;
        return b;
    }
    // The smaller ratio fits both sides: 2340 x 1080 in 1170 x 600 gives 0.5, and bars of (600 -
    // 540) / 2 = 30.
    b.scale = std::min(ww / lw, wh / lh);
    b.offsetX = (ww - lw * b.scale) * 0.5f;
    b.offsetY = (wh - lh * b.scale) * 0.5f;
    return b;
}

Letterbox Letterbox::Scaled(float lw, float lh, float scale) {
    Letterbox b;
    b.logicalWidth = lw;
    b.logicalHeight = lh;
    b.scale = scale;
    return b;
}

Vector2 Letterbox::WindowToLogical(Vector2 w) const {
    // Fit gives scale 0 for an empty window, which would divide by zero below.
    if (scale <= 0.0f) return {};
    return {(w.x - offsetX) / scale, logicalHeight - (w.y - offsetY) / scale};
}

Vector2 Letterbox::LogicalToWindow(Vector2 l) const {
    return {offsetX + l.x * scale, offsetY + (logicalHeight - l.y) * scale};
}

bool Letterbox::OnPicture(Vector2 w) const {
    return scale > 0.0f && w.x >= offsetX && w.y >= offsetY && w.x < offsetX + PictureWidth() &&
           w.y < offsetY + PictureHeight();
}

}  // namespace engine::frontend
