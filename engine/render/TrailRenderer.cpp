/*
 * Records world positions over time and derives the trail's box from them. Enabling puts the trail
 * in both the draw list and RenderSystem, which then calls Record each late frame.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace engine {

void TrailRenderer::Reflect(Reflector<TrailRenderer>& r) {
    r.Base<Renderer>();
    r.Field("time", &TrailRenderer::time);
    r.Field("startWidth", &TrailRenderer::startWidth);
    r.Field("endWidth", &TrailRenderer::endWidth);
    r.Field("widthMultiplier", &TrailRenderer::widthMultiplier);
    r.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    r.Field("emitting", &TrailRenderer::emitting);
    r.Field("startColor", &TrailRenderer::startColor);
    r.Field("endColor", &TrailRenderer::endColor);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) return Vector3{};
    return points_[index].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (const auto& p : points_) out.push_back(p.position);
    return out;
}

// No distance check here, and the point expires like a recorded one.
void TrailRenderer::AddPosition(Vector3 p) { points_.push_back({p, Time::GetTime()}); }

void TrailRenderer::Record(float now) {
    // With a time of 5, a point born at 2 is still kept at 7 and goes just after. Expiry comes
    // before the emitting test, so a stopped trail still runs out.
    auto expired = [&](const Point& p) { return now - p.born > time; };
    points_.erase(std::remove_if(points_.begin(), points_.end(), expired), points_.end());
    if (!emitting) return;
    Vector3 here = GetTransform()->GetPosition();
    // Distance is taken from the last stored point, so small moves add up: at 0.04 per frame and a
    // minimum of 0.1, the third frame stores one.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

Bounds TrailRenderer::GetBounds() const {
    if (points_.empty()) return Renderer::GetBounds();
    Bounds b{points_[0].position, Vector3{}};
    for (const auto& p : points_) b.Encapsulate(p.position);
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

void TrailRenderer::OnComponentEnable() {
    Renderer::OnComponentEnable();
    // Disabling does not undo this; RenderSystem drops the trail at its next step.
    Runtime::Current().Service<RenderSystem>().Add(this);
}

}  // namespace engine
