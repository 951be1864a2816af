#pragma once

#include "engine/core/Vector2.h"

#include <ostream>

namespace engine {

// An axis-aligned 2D rectangle: {x, y} is its minimum corner. A negative width or height is kept as given
// (xMax then lies left of x); Contains and Overlaps treat such a rectangle by its true extent.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static constexpr Rect FromPositionSize(Vector2 position, Vector2 size) {
        return {position.x, position.y, size.x, size.y};
    }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }

    void SetPosition(Vector2 p) { x = p.x; y = p.y; }
    void SetSize(Vector2 s) { width = s.x; height = s.y; }
    // Moves the rectangle so its centre is c; the size is unchanged.
    void SetCenter(Vector2 c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }
    // Edge setters keep the opposite edge where it is.
    void SetXMin(float v) { float oldMax = xMax(); x = v; width = oldMax - x; }
    void SetYMin(float v) { float oldMax = yMax(); y = v; height = oldMax - y; }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }

    // Minimum edges inside, maximum edges outside, so neighbouring rectangles never both contain a point.
    constexpr bool Contains(Vector2 p) const {
        float x0 = width < 0.0f ? x + width : x, x1 = width < 0.0f ? x : x + width;
        float y0 = height < 0.0f ? y + height : y, y1 = height < 0.0f ? y : y + height;
        return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
    }
    // True when the interiors intersect; touching edges do not overlap.
    constexpr bool Overlaps(Rect o) const {
        Rect a = Normalized(*this), b = Normalized(o);
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
    }
    // The same area with non-negative width and height.
    static constexpr Rect Normalized(Rect r) {
        if (r.width < 0.0f) { r.x += r.width; r.width = -r.width; }
        if (r.height < 0.0f) { r.y += r.height; r.height = -r.height; }
        return r;
    }
    // Point inside the rectangle for normalised coordinates (0, 0) = min corner, (1, 1) = max corner.
    static constexpr Vector2 NormalizedToPoint(Rect r, Vector2 n) {
        return {r.x + r.width * n.x, r.y + r.height * n.y};
    }
    // Inverse of NormalizedToPoint, clamped to [0, 1]; 0 on an axis of zero size.
    static constexpr Vector2 PointToNormalized(Rect r, Vector2 p) {
        auto f = [](float v, float a, float len) {
            if (len == 0.0f) return 0.0f;
            float t = (v - a) / len;
            return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        };
        return {f(p.x, r.x, r.width), f(p.y, r.y, r.height)};
    }
};

// Exact comparison.
constexpr bool operator==(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(Rect a, Rect b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, Rect r) {
    return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace engine
