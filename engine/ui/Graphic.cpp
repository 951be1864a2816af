/*
 * Gives drawables a lazily built mesh, a pointer hit test and registration with the interface
 * service while enabled. Setters only mark state dirty; GetMesh rebuilds on demand through the
 * virtual OnPopulateMesh. Raycast checks the graphic's own rectangle and hit test first, then
 * climbs the parents, where masks and canvas groups can each veto the hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace engine {

void Graphic::SetColor(Color c) {
    // An equal colour leaves the current mesh valid. A new one marks vertices only, as layout does
    // not depend on it.
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
    for (Transform* t = GetTransform(); t; t = t->GetParent()) {
        for (Canvas* c : t->GetGameObject()->GetComponents<Canvas>())
            if (c->IsEnabled()) return c;
    }
    return nullptr;
}

void Graphic::SetVerticesDirty() { verticesDirty_ = true; }
// A counter rather than a flag, so several readers can each compare it with the value they last
// saw without resetting it.
void Graphic::SetLayoutDirty() { ++layoutVersion_; }
void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

const std::vector<UIVertex>& Graphic::GetMesh() {
    if (verticesDirty_) Rebuild();
    return mesh_;
}

void Graphic::Rebuild() {
    // OnPopulateMesh appends, so the old vertices must go first.
    mesh_.clear();
    OnPopulateMesh(mesh_);
    verticesDirty_ = false;
}

void Graphic::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    Color c = color_;
    // Corners go round from the minimum one, y first: a rectangle at (-50, -10) sized 100 by 20
    // gives (-50, -10), (-50, 10), (50, 10), (50, -10).
    vertices.push_back({{r.x, r.y, 0.0f}, c, {0.0f, 0.0f}});
    vertices.push_back({{r.x, r.y + r.height, 0.0f}, c, {0.0f, 1.0f}});
    vertices.push_back({{r.x + r.width, r.y + r.height, 0.0f}, c, {1.0f, 1.0f}});
    vertices.push_back({{r.x + r.width, r.y, 0.0f}, c, {1.0f, 0.0f}});
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) { return true; }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    if (!IsActiveAndEnabled()) return false;
    RectTransform* own = GetRectTransform();
    if (!own || !RectTransformUtility::RectangleContainsScreenPoint(own, screenPoint, eventCamera)) return false;
    if (!IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    // Set once an enabled group ignores its parents; groups further up are then skipped, while
    // masks still apply.
    bool groupsDone = false;
    for (Transform* t = GetTransform(); t; t = t->GetParent()) {
        GameObject* go = t->GetGameObject();
        bool stop = false;
        // A mask clips what lies beneath it, so masks on the graphic's own object are not
        // consulted.
        if (t != GetTransform()) {
            for (Mask* m : go->GetComponents<Mask>()) {
                if (!m->IsEnabled()) continue;
                Graphic* mg = go->GetComponent<Graphic>();
                auto* mr = dynamic_cast<RectTransform*>(t);
                if (mg && mr && !RectTransformUtility::RectangleContainsScreenPoint(mr, screenPoint, eventCamera)) return false;
                if (mg && !mg->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            }
            for (RectMask2D* m : go->GetComponents<RectMask2D>()) {
                auto* mr = dynamic_cast<RectTransform*>(t);
                if (m->IsEnabled() && mr && !RectTransformUtility::RectangleContainsScreenPoint(mr, screenPoint, eventCamera))
                    return false;
            }
        }
        if (!groupsDone) {
            for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
                if (!g->IsEnabled()) continue;
                if (!g->GetBlocksRaycasts()) return false;
                if (g->GetIgnoreParentGroups()) groupsDone = true;
            }
        }
        // Filters above a canvas that sorts on its own no longer apply to what it draws.
        for (Canvas* c : go->GetComponents<Canvas>())
            if (c->IsEnabled() && c->IsOverrideSorting()) stop = true;
        // Leaving only here means the masks and groups on the overriding canvas's own object have
        // still been tested.
        if (stop) break;
    }
    return true;
}

void Graphic::OnEnable() {
    Runtime::Current().Service<UiService>().Register(this);
    SetAllDirty();
}

void Graphic::OnDisable() {
    // Without a current runtime there is no service to leave.
    if (Runtime::HasCurrent()) Runtime::Current().Service<UiService>().Unregister(this);
}

}  // namespace engine
