/*
 * Derives a rectangle from its parent's size, its anchors, pivot and sizeDelta, and projects
 * screen points onto it. No rectangle is cached: GetRect and GetParentSize call each other up the
 * parent chain. What is stored is the local position, and the anchored position is that minus
 * AnchorReference. Changes to anchors, pivot or size therefore go through ChangeRect, which
 * rewrites the local positions of the descendants they affect.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"

namespace engine {

namespace {
const RectTransform* ParentRect(const RectTransform* r) { return dynamic_cast<const RectTransform*>(r->GetParent()); }
}  // namespace

Vector2 RectTransform::GetParentSize() const {
    const RectTransform* p = ParentRect(this);
    if (!p) return {0.0f, 0.0f};
    Rect r = p->GetRect();
    return {r.width, r.height};
}

Rect RectTransform::GetRect() const {
    Vector2 ps = GetParentSize();
    // A parent 800 wide, anchors 0.25 to 0.75 and sizeDelta 100 give 800 * 0.5 + 100 = 500. With
    // pivot 0.5 the left edge is at -250.
    float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect(this);
    if (!p) return {0.0f, 0.0f};
    Rect pr = p->GetRect();
    // The reference lies between the two anchors at the pivot's fraction. Anchors 0.25 to 0.75
    // with pivot 0 give 0.25; in a parent 800 wide with a centred pivot that is -400 + 200 = -200.
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector2 RectTransform::GetAnchoredPosition() const {
    Vector3 lp = GetLocalPosition();
    Vector2 ref = AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Vector2 ref = AnchorReference();
    Vector3 lp = GetLocalPosition();
    SetLocalPosition({v.x + ref.x, v.y + ref.y, lp.z});
}

Vector3 RectTransform::GetAnchoredPosition3D() const {
    Vector2 a = GetAnchoredPosition();
    return {a.x, a.y, GetLocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector2 ref = AnchorReference();
    SetLocalPosition({v.x + ref.x, v.y + ref.y, v.z});
}

// Children (and, through stretched children, grandchildren) keep their anchored positions while
// this rectangle changes.
template <class F>
void RectTransform::ChangeRect(F&& mutate) {
    // Positions must be collected before mutate runs, because GetAnchoredPosition depends on the
    // parent's current rectangle.
    std::vector<std::pair<RectTransform*, Vector2>> saved;
    std::vector<RectTransform*> stack{this};
    while (!stack.empty()) {
        RectTransform* r = stack.back();
        stack.pop_back();
        for (int i = 0; i < r->GetChildCount(); ++i) {
            auto* c = dynamic_cast<RectTransform*>(r->GetChild(i));
            // Rectangles below a plain Transform see a zero-size parent, so nothing changes for
            // them and the branch can be skipped.
            if (!c) continue;
            saved.emplace_back(c, c->GetAnchoredPosition());
            // Only a child with separated anchors takes its size from this rectangle. Below a
            // fixed-size child the rectangles stay as they were, so the walk stops there.
            if (c->anchorMin_.x != c->anchorMax_.x || c->anchorMin_.y != c->anchorMax_.y) stack.push_back(c);
        }
    }
    mutate();
    // The same anchored position against the new rectangles gives each child a new local position.
    for (auto& [c, pos] : saved) c->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Read first: the anchors and the pivot shift this rectangle's own reference point, so the
    // same local position would afterwards read as another anchored position. SetSizeDelta needs
    // no such step, as the reference doesn't depend on sizeDelta.
    Vector2 keep = GetAnchoredPosition();
    ChangeRect([&] { anchorMin_ = v; });
    SetAnchoredPosition(keep);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Vector2 keep = GetAnchoredPosition();
    ChangeRect([&] { anchorMax_ = v; });
    SetAnchoredPosition(keep);
}

void RectTransform::SetPivot(Vector2 v) {
    Vector2 keep = GetAnchoredPosition();
    ChangeRect([&] { pivot_ = v; });
    SetAnchoredPosition(keep);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    ChangeRect([&] { sizeDelta_ = v; });
    SetLocalPosition(GetLocalPosition());  // bumps the version: layout and graphics see the change
}

Vector2 RectTransform::GetOffsetMin() const {
    Vector2 a = GetAnchoredPosition();
    // Anchored position 10, sizeDelta 100 and pivot 0.5 give -40 here and 60 in GetOffsetMax.
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::GetOffsetMax() const {
    Vector2 a = GetAnchoredPosition();
    return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The opposite edge is read before the size changes, so it can be held in place. With max at
    // 60, moving min from -40 to 0 gives size 60 and, at pivot 0.5, anchored position 30, which
    // leaves max at 60.
    Vector2 max = GetOffsetMax();
    Vector2 size{max.x - v.x, max.y - v.y};
    SetSizeDelta(size);
    SetAnchoredPosition({v.x + size.x * pivot_.x, v.y + size.y * pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 min = GetOffsetMin();
    Vector2 size{v.x - min.x, v.y - min.y};
    SetSizeDelta(size);
    SetAnchoredPosition({min.x + size.x * pivot_.x, min.y + size.y * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 ps = GetParentSize();
    Vector2 sd = sizeDelta_;
    // Solves GetRect's formula for sizeDelta. Size 300 over anchors spanning half of an 800 wide
    // parent gives 300 - 400 = -100; a negative sizeDelta is normal for stretched rectangles.
    if (axis == 0) sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.x, r.y, 0.0f}, Vector3{r.x, r.y + r.height, 0.0f}, Vector3{r.x + r.width, r.y + r.height, 0.0f},
            Vector3{r.x + r.width, r.y, 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    for (Vector3& v : c) v = TransformPoint(v);
    return c;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    if (!rect) return false;
    // Without a camera the ray runs along +z from far in front, so the plane's depth doesn't
    // matter within that range.
    Vector3 origin{screenPoint.x, screenPoint.y, -1000000.0f};
    Vector3 dir{0.0f, 0.0f, 1.0f};
    if (camera) {
        Ray ray = camera->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0.0f});
        origin = ray.origin;
        dir = ray.direction;
    }
    Vector3 normal = rect->GetRotation() * Vector3{0.0f, 0.0f, -1.0f};
    Vector3 p0 = rect->GetPosition();
    float denom = Vector3::Dot(dir, normal);
    // The ray runs (almost) parallel to the plane, and dividing would blow up. On false worldPoint
    // is left untouched.
    if (std::fabs(denom) < 1e-8f) return false;
    float t = Vector3::Dot(p0 - origin, normal) / denom;
    // The plane lies behind the ray's start.
    if (t < 0.0f) return false;
    worldPoint = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

// Needs a non-null rect, unlike the two conversions above, because its size is read first.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    // Nothing of no size on screen takes a point: a zero scale maps every point to the local origin.
    Rect r = rect->GetRect();
    Vector3 scale = rect->GetLossyScale();
    if (r.width * scale.x == 0.0f || r.height * scale.y == 0.0f) return false;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // The test is done in local space, so a rotated rectangle is matched by its real shape. All
    // four edges count as inside, and a negative width or height contains nothing.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera) {
        Vector3 s = camera->WorldToScreenPoint(worldPoint);
        return {s.x, s.y};
    }
    return {worldPoint.x, worldPoint.y};
}

}  // namespace engine
