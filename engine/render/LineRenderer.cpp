/*
 * Keeps a polyline's point array in step with its count and measures the box around the points.
 * `positions` and `positionCount` are public and can be set separately, so accessors that read or
 * write points call Fit() first. The const bounds methods cannot resize and work on the smaller of
 * the two sizes instead.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void LineRenderer::Reflect(Reflector<LineRenderer>& r) {
    r.Base<Renderer>();
    r.Field("positionCount", &LineRenderer::positionCount);
    r.Field("positions", &LineRenderer::positions);
    r.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    r.Field("loop", &LineRenderer::loop);
    r.Field("startWidth", &LineRenderer::startWidth);
    r.Field("endWidth", &LineRenderer::endWidth);
    r.Field("widthMultiplier", &LineRenderer::widthMultiplier);
    r.Field("startColor", &LineRenderer::startColor);
    r.Field("endColor", &LineRenderer::endColor);
}

// Cutting discards points for good: going from 5 points to 2 and back to 5 gives zeros for the
// last three.
void LineRenderer::Fit() { positions.resize(static_cast<size_t>(GetPositionCount())); }

void LineRenderer::SetPositionCount(int count) {
    positionCount = std::max(0, count);
    Fit();
}

// Tests against the count, not the array's size, so an accepted index may still lie past the end
// of `positions` until Fit() has run. With a count of 2 and an empty array, index 1 passes.
bool LineRenderer::CheckIndex(int index, const char* what) const {
    if (index >= 0 && index < GetPositionCount()) return true;
    GameObject* go = GetGameObject();
    Debug::LogError(std::string("LineRenderer.") + what + ": index " + std::to_string(index) +
                    " is out of bounds for " + std::to_string(GetPositionCount()) + " points on \"" +
                    (go ? go->GetPath() : std::string("?")) + "\"");
    return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (!CheckIndex(index, "SetPosition")) return;
    Fit();
    positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) {
    if (!CheckIndex(index, "GetPosition")) return Vector3{};
    Fit();
    return positions[index];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) {
    Fit();
    // With a count of 2, five given points store two; a single given point leaves the second slot
    // as it was.
    size_t n = std::min(points.size(), positions.size());
    std::copy_n(points.begin(), n, positions.begin());
}

std::vector<Vector3> LineRenderer::GetPositions() {
    Fit();
    return positions;
}

namespace {
// Needs `count` of at least 1, because the first point seeds the box; starting from a default box
// would pull the origin into it.
Bounds AroundPoints(const std::vector<Vector3>& pts, size_t count, float width) {
    Bounds b{pts[0], Vector3{}};
    for (size_t i = 1; i < count; ++i) b.Encapsulate(pts[i]);
    b.Expand(width);
    return b;
}
}  // namespace

Bounds LineRenderer::GetLocalBounds() const {
    // Points not yet padded in are left out rather than measured as zeros: 2 stored points with a
    // count of 4 give the box of those two.
    size_t n = std::min(positions.size(), static_cast<size_t>(GetPositionCount()));
    if (n == 0) return Bounds{};
    return AroundPoints(positions, n, std::max(startWidth, endWidth) * widthMultiplier);
}

Bounds LineRenderer::GetBounds() const {
    if (!useWorldSpace) return Renderer::GetBounds();
    size_t n = std::min(positions.size(), static_cast<size_t>(GetPositionCount()));
    if (n == 0) return Renderer::GetBounds();
    return AroundPoints(positions, n, std::max(startWidth, endWidth) * widthMultiplier);
}

}  // namespace engine
