#pragma once

#include "engine/core/Vector2.h"

namespace engine::frontend {

// Fits the game's logical screen into a window of another size, keeping its aspect: the picture is scaled by
// `scale` and centred, with bars on two sides. Window points are pixels from the top left (SDL's); logical
// points are the engine's screen pixels from the bottom left.
struct Letterbox {
    float logicalWidth = 2340.0f;
    float logicalHeight = 1080.0f;
    float scale = 1.0f;
    float offsetX = 0.0f;  // left bar, window pixels
    float offsetY = 0.0f;  // top bar, window pixels

    // The largest fit of the logical screen into a window of that many pixels (scale 0 for an empty window).
    static Letterbox Fit(float logicalWidth, float logicalHeight, float windowWidth, float windowHeight);
    // A picture exactly `scale` times the logical size, without bars.
    static Letterbox Scaled(float logicalWidth, float logicalHeight, float scale);

    Vector2 WindowToLogical(Vector2 window) const;
    Vector2 LogicalToWindow(Vector2 logical) const;
    // Whether a window point falls on the picture rather than on a bar.
    bool OnPicture(Vector2 window) const;
    float PictureWidth() const { return logicalWidth * scale; }
    float PictureHeight() const { return logicalHeight * scale; }
};

}  // namespace engine::frontend
