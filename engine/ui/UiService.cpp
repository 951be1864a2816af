/*
 * Keeps the interface's draw list, answers which graphics lie under a screen point, and runs
 * canvas layout. Canvases and graphics register themselves, which marks the batches stale, and the
 * next Batches call rebuilds them by walking each canvas's subtree. Scan reads the same batches
 * backwards, so what is drawn last is hit first, after RefreshRects has brought the cached screen
 * rectangles up to date. Layout is a separate path: UpdateCanvases walks the active objects and
 * calls their layout parts, reusing cached lists while the tree is unchanged. OnStage drives both
 * layout and pointer events.
 */
#include "engine/ui/UiService.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Drops dead references along the way and moves an item that is already listed to the end: with
// [A, B, dead], adding A gives [B, A]. For canvases this order later breaks ties between equal
// sorting orders.
template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    Ref<T> r(item);
    std::erase_if(list, [&](const Ref<T>& x) { return !x.IsValid() || x == r; });
    list.push_back(r);
}

// Removing an item that isn't listed changes nothing except that dead references are swept out.
template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    Ref<T> r(item);
    std::erase_if(list, [&](const Ref<T>& x) { return !x.IsValid() || x == r; });
}

// Lists parents before their children. An inactive object ends the walk for its whole subtree.
// FindLayoutParts relies on this order and reads it backwards to go bottom-up.
void CollectControllers(Transform* t, std::vector<Transform*>& out) {
    if (!t->GetGameObject()->IsActiveInHierarchy()) return;
    out.push_back(t);
    for (int i = 0; i < t->GetChildCount(); ++i) CollectControllers(t->GetChild(i), out);
}

// Passes under way: a layout call that asks for a pass (Canvas::ForceUpdateCanvases) gets one that leaves the
// kept lists alone, since the outer pass is walking them.
int layoutPasses = 0;

// Only a behaviour can be switched off.
bool Enabled(const Behaviour* b) { return !b || b->IsActiveAndEnabled(); }

// An empty rectangle (a graphic at zero size or scale) holds no point, not even its own corner.
bool Inside(const Rect& r, Vector2 p) {
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both, and the scan order decides which comes first.
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace

// Fills batches by walking each batch's subtree in draw order.
struct UiService::Walker {
    UiService& ui;
    std::vector<UiBatch>& batches;
    int order = 0;

    // What one object contributes to the walk: its canvas, its enabled graphics in component
    // order, its groups, and the clips it puts on its descendants.
    struct Node {
        Canvas* canvas = nullptr;
        std::vector<Graphic*> graphics;
        std::vector<CanvasGroup*> groups;
        std::vector<UiClip> clips;
    };

    Node scratch;  // reused by Read: a node's parts are used before its children are read

    Node& Read(GameObject* go) {
        Node& n = scratch;
        n.canvas = nullptr;
        n.graphics.clear();
        n.groups.clear();
        n.clips.clear();
        Graphic* firstGraphic = nullptr;
        bool hasMask = false;
        for (int i = 0, count = go->GetComponentCount(); i < count; ++i) {
            Component* c = go->GetComponentAt(i);
            switch (ui.KindOf(c)) {
            case Kind::Canvas:
                // The first enabled canvas on the object wins; later ones are ignored.
                if (!n.canvas && static_cast<Canvas*>(c)->IsEnabled()) n.canvas = static_cast<Canvas*>(c);
                break;
            case Kind::Graphic: {
                auto* g = static_cast<Graphic*>(c);
                // Recorded before the enabled test, so a disabled graphic can still give a mask
                // its shape although it isn't drawn.
                if (!firstGraphic) firstGraphic = g;
                if (g->IsEnabled()) n.graphics.push_back(g);
                break;
            }
            case Kind::Group:
                if (static_cast<CanvasGroup*>(c)->IsEnabled()) n.groups.push_back(static_cast<CanvasGroup*>(c));
                break;
            case Kind::Mask:
                hasMask |= static_cast<Mask*>(c)->IsEnabled();
                break;
            case Kind::RectMask:
                if (static_cast<RectMask2D*>(c)->IsEnabled())
                    if (auto* rt = dynamic_cast<RectTransform*>(go->GetTransform())) n.clips.push_back({Ref<RectTransform>(rt), {}});
                break;
            case Kind::Other:
                break;
            }
        }
        // A mask clips only through a graphic on its object.
        if (hasMask && firstGraphic)
            if (auto* rt = dynamic_cast<RectTransform*>(go->GetTransform()))
                n.clips.insert(n.clips.begin(), UiClip{Ref<RectTransform>(rt), Ref<Graphic>(firstGraphic)});
        return n;
    }

    // Filters that hold for a batch root from above it (a root canvas under plain objects).
    void Seed(Transform* root, std::vector<UiClip>& clips, std::vector<CanvasGroup*>& groups) {
        // Parents are gathered going up and then read in reverse, so clips and groups end up
        // outermost first, the order Visit keeps when it pushes more. An enabled canvas found
        // above is not used.
        std::vector<Transform*> above;
        for (Transform* t = root->GetParent(); t; t = t->GetParent()) above.push_back(t);
        for (auto it = above.rbegin(); it != above.rend(); ++it) {
            Node& n = Read((*it)->GetGameObject());
            for (CanvasGroup* g : n.groups) groups.push_back(g);
            for (UiClip& c : n.clips) clips.push_back(c);
        }
    }

    // Walks depth first, giving an object's own graphics lower depths than its children's. clips
    // and groups act as stacks shared by the whole walk, and depth runs on across siblings. The
    // batch is passed as an index because the vector can grow, and move its elements, during the
    // recursion.
    void Visit(size_t b, Transform* t, Canvas* nearest, bool batchRoot, std::vector<UiClip>& clips,
               std::vector<CanvasGroup*>& groups, int& depth) {
        GameObject* go = t->GetGameObject();
        if (!go->IsActiveInHierarchy()) return;
        // n refers to the shared scratch node, which the first child's Read overwrites. Everything
        // needed from it must be copied out before the recursion below.
        Node& n = Read(go);
        if (n.canvas) {
            // Without the batchRoot test, a nested canvas walked as its own batch would queue
            // itself again and Rebuild would never finish.
            if (!batchRoot && n.canvas->IsOverrideSorting()) {
                UiBatch nested;
                nested.canvas = Ref<Canvas>(n.canvas);
                nested.overlay = n.canvas->GetRootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
                nested.sortingOrder = n.canvas->GetSortingOrder();
                nested.order = order++;
                batches.push_back(std::move(nested));
                // The subtree is left for Rebuild's loop, which reaches the appended batch later.
                // It starts there with empty filters, so the clips and groups gathered here don't
                // carry over.
                return;
            }
            nearest = n.canvas;
        }
        size_t groupsBefore = groups.size();
        for (CanvasGroup* g : n.groups) groups.push_back(g);
        if (!n.graphics.empty()) {
            // Groups apply from the nearest up to the first that ignores its parents.
            size_t floor = 0;
            // Searching from the innermost group down, with groups [A, B, C] where only B ignores
            // its parents, floor becomes 1 and the graphic is given C, then B, but not A. If none
            // ignores its parents, floor stays 0 and all apply.
            for (size_t i = groups.size(); i-- > 0;)
                if (groups[i]->GetIgnoreParentGroups()) {
                    floor = i;
                    break;
                }
            // Each entry gets its own copy of the current clips and groups as index ranges into
            // the batch, so the stacks can change afterwards without affecting it. Two graphics
            // under one mask therefore store that clip twice.
            for (Graphic* g : n.graphics) {
                UiBatch& batch = batches[b];
                UiDrawEntry e;
                e.graphic = Ref<Graphic>(g);
                e.canvas = Ref<Canvas>(nearest);
                e.clipBegin = int(batch.clips.size());
                batch.clips.insert(batch.clips.end(), clips.begin(), clips.end());
                e.clipEnd = int(batch.clips.size());
                e.groupBegin = int(batch.groups.size());
                for (size_t i = groups.size(); i-- > floor;) batch.groups.emplace_back(groups[i]);
                e.groupEnd = int(batch.groups.size());
                g->SetDepth(depth++);
                batch.entries.push_back(std::move(e));
            }
        }
        size_t clipsBefore = clips.size();
        // Pushed only after the object's own graphics are recorded, so a mask clips its
        // descendants and not its own object. Groups went in earlier because they do apply to the
        // object's own graphics.
        for (UiClip& c : n.clips) clips.push_back(c);
        for (int i = 0; i < t->GetChildCount(); ++i) Visit(b, t->GetChild(i), nearest, false, clips, groups, depth);
        // Both stacks return to their size on entry, otherwise this object's filters would leak
        // onto its siblings.
        clips.resize(clipsBefore);
        groups.resize(groupsBefore);
    }
};

// The chain of casts runs once per TypeInfo and the result is kept, so objects sharing a TypeInfo
// must be of the same kind. The first match wins. Read's static_casts depend on this answer being
// right.
UiService::Kind UiService::KindOf(Component* c) {
    const TypeInfo* type = &c->GetTypeInfo();
    auto it = kinds_.find(type);
    if (it != kinds_.end()) return it->second;
    Kind k = Kind::Other;
    if (dynamic_cast<Canvas*>(c)) k = Kind::Canvas;
    else if (dynamic_cast<Graphic*>(c)) k = Kind::Graphic;
    else if (dynamic_cast<Mask*>(c)) k = Kind::Mask;
    else if (dynamic_cast<RectMask2D*>(c)) k = Kind::RectMask;
    else if (dynamic_cast<CanvasGroup*>(c)) k = Kind::Group;
    kinds_[type] = k;
    return k;
}

uint8_t UiService::LayoutRolesOf(Component* c) {
    const TypeInfo* type = &c->GetTypeInfo();
    auto it = layoutRoles_.find(type);
    if (it != layoutRoles_.end()) return it->second;
    // The value 1 stands for an element and 2 for a controller. A component that is both gets 3
    // and lands in both lists, so it is measured and also places others.
    const uint8_t roles = uint8_t((dynamic_cast<ILayoutElement*>(c) ? 1 : 0) | (dynamic_cast<ILayoutController*>(c) ? 2 : 0));
    layoutRoles_[type] = roles;
    return roles;
}

void UiService::Register(Graphic* g) {
    AddUnique(graphics_, g);
    dirty_ = true;
}
void UiService::Unregister(Graphic* g) {
    RemoveItem(graphics_, g);
    dirty_ = true;
}
void UiService::Register(Canvas* c) {
    AddUnique(canvases_, c);
    dirty_ = true;
}
void UiService::Unregister(Canvas* c) {
    RemoveItem(canvases_, c);
    dirty_ = true;
}

Vector2 UiService::ScreenSize() const {
    const RuntimeSettings& s = Runtime::Current().Settings();
    return {static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight)};
}

float UiService::ScreenDpi() const { return Runtime::Current().Settings().screenDpi; }

// Filters on every call, since a registered canvas may be switched off or no longer be a root. The
// result keeps registration order; sorting order is applied to the batches in Rebuild.
std::vector<Canvas*> UiService::Canvases() const {
    std::vector<Canvas*> out;
    for (const auto& r : canvases_)
        if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    return out;
}

void UiService::Rebuild() {
    ++rebuilds_;
    // The flag and the hierarchy version are recorded before the walk, so a change signalled
    // during it leaves the result stale and triggers another rebuild on next use.
    dirty_ = false;
    builtHierarchy_ = GetHierarchyVersion();
    // New entries have no rectangles yet. Resetting this to all ones makes the next RefreshRects
    // run even if no transform has changed since.
    rectsChangeCount_ = ~uint64_t(0);
    batches_.clear();
    Walker w{*this, batches_, 0, {}};
    for (Canvas* c : Canvases()) {
        UiBatch b;
        b.canvas = Ref<Canvas>(c);
        b.overlay = c->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        b.sortingOrder = c->GetSortingOrder();
        b.order = w.order++;
        batches_.push_back(std::move(b));
    }
    // Nested canvases that sort on their own are appended while walking and walked in turn.
    for (size_t b = 0; b < batches_.size(); ++b) {
        Canvas* c = batches_[b].canvas.Get();
        if (!c) continue;
        std::vector<UiClip> clips;
        std::vector<CanvasGroup*> groups;
        if (c->IsRootCanvas()) w.Seed(c->GetTransform(), clips, groups);
        int depth = 0;
        w.Visit(b, c->GetTransform(), c, true, clips, groups, depth);
    }
    // Sorting waits until the walks are done because they address batches by index. Camera
    // canvases precede overlay ones whatever their numbers: overlay 0, camera 5 and camera -1 end
    // up as camera -1, camera 5, overlay 0. Equal sorting orders fall back to creation order.
    std::stable_sort(batches_.begin(), batches_.end(), [](const UiBatch& a, const UiBatch& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.order < b.order;
    });
}

// The returned reference is to the live list, so entries taken from it don't outlast the next
// rebuild.
const std::vector<UiBatch>& UiService::Batches() {
    if (dirty_ || builtHierarchy_ != GetHierarchyVersion()) Rebuild();
    return batches_;
}

// Two checks keep this cheap: the global change count skips everything when no transform moved,
// and the version kept in each entry skips graphics that stayed put. Entries of non-overlay
// batches are never marked aligned, so Scan tests them in full.
void UiService::RefreshRects() {
    uint64_t now = Transform::GetChangeCount();
    if (now == rectsChangeCount_) return;
    rectsChangeCount_ = now;
    for (UiBatch& b : batches_) {
        if (!b.overlay) continue;
        for (UiDrawEntry& e : b.entries) {
            Graphic* g = e.graphic.Get();
            RectTransform* rt = g ? g->GetRectTransform() : nullptr;
            if (!rt) {
                e.aligned = false;
                continue;
            }
            if (rt->GetVersion() == e.transformVersion) continue;
            e.transformVersion = rt->GetVersion();
            auto c = rt->GetWorldCorners();
            const float eps = 1e-4f;
            // Corners (0,0), (0,50), (100,50), (100,0) pass the plain test. Turned by a quarter
            // they become (0,0), (-50,0), (-50,100), (0,100) and pass the turned one, giving a
            // rectangle at (-50,0) of 50 by 100.
            bool sameX = std::fabs(c[0].x - c[1].x) < eps && std::fabs(c[2].x - c[3].x) < eps;
            bool sameY = std::fabs(c[0].y - c[3].y) < eps && std::fabs(c[1].y - c[2].y) < eps;
            // Turned by a quarter: the rectangle's edges swap axes but stay axis-aligned.
            bool sameXTurned = std::fabs(c[0].x - c[3].x) < eps && std::fabs(c[1].x - c[2].x) < eps;
            bool sameYTurned = std::fabs(c[0].y - c[1].y) < eps && std::fabs(c[2].y - c[3].y) < eps;
            // Only the diagonals are compared. In a parallelogram the diagonals share a midpoint,
            // so equal depth along each of them means all four corners have the same depth.
            bool planar = std::fabs(c[0].z - c[2].z) < eps && std::fabs(c[1].z - c[3].z) < eps;
            e.aligned = planar && ((sameX && sameY) || (sameXTurned && sameYTurned));
            if (e.aligned) {
                float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
                float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
                e.aligned = std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1);
                e.screenRect = Rect{x0, y0, x1 - x0, y1 - y0};
            }
        }
    }
}

// Goes through batches and entries from last to first, running the cached rectangle test before
// the costlier lookups. A graphic is reported only if it passes every filter.
void UiService::Scan(Vector2 p, bool first, std::vector<RaycastResult>& out) {
    // Batches must come first, because a rebuild replaces the very entries whose rectangles
    // RefreshRects fills in.
    Batches();
    RefreshRects();
    for (auto bi = batches_.rbegin(); bi != batches_.rend(); ++bi) {
        UiBatch& b = *bi;
        for (auto ei = b.entries.rbegin(); ei != b.entries.rend(); ++ei) {
            UiDrawEntry& e = *ei;
            // The cached rectangle first: it is current (RefreshRects) and most graphics miss.
            if (e.aligned && !Inside(e.screenRect, p)) continue;
            Graphic* g = e.graphic.Get();
            if (!g || !g->IsRaycastTarget()) continue;
            Canvas* canvas = e.canvas.Get();
            if (!canvas) continue;
            const Camera* camera = nullptr;
            // Rotated, tilted or camera-drawn graphics have no usable cached rectangle, so they
            // need the full test with the canvas's event camera.
            if (!e.aligned) {
                camera = canvas->GetEventCamera();
                RectTransform* rt = g->GetRectTransform();
                if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, p, camera)) continue;
            }
            if (!g->IsActiveAndEnabled()) continue;
            // The raycaster is looked up on the nearest canvas, not the batch's, so a nested
            // canvas without one hides its graphics from the pointer even when the canvas above
            // has one.
            GraphicRaycaster* rc = canvas->GetGameObject()->GetComponent<GraphicRaycaster>();
            if (!rc || !rc->IsActiveAndEnabled()) continue;
            if (e.aligned) camera = canvas->GetEventCamera();
            if (!g->IsRaycastLocationValid(p, camera)) continue;
            bool clipped = false;
            // The point must lie inside every clip's rectangle and, for a mask, also pass its
            // graphic's own location test. A clip whose references have died filters nothing.
            for (int i = e.clipBegin; i < e.clipEnd && !clipped; ++i) {
                const UiClip& clip = b.clips[size_t(i)];
                RectTransform* mr = clip.rect.Get();
                if (mr && !RectTransformUtility::RectangleContainsScreenPoint(mr, p, camera)) clipped = true;
                Graphic* mg = clip.maskGraphic.Get();
                if (!clipped && mg && !mg->IsRaycastLocationValid(p, camera)) clipped = true;
            }
            if (clipped) continue;
            bool blocked = false;
            // One group that doesn't block raycasts is enough to drop the hit. Groups beyond one
            // that ignores its parents were left out when the entry was built.
            for (int i = e.groupBegin; i < e.groupEnd && !blocked; ++i)
                if (CanvasGroup* cg = b.groups[size_t(i)].Get()) blocked = !cg->GetBlocksRaycasts();
            if (blocked) continue;
            RaycastResult r;
            r.gameObject = Ref<GameObject>(g->GetGameObject());
            r.graphic = e.graphic;
            r.canvas = e.canvas;
            r.sortingOrder = b.sortingOrder;
            r.depth = g->GetDepth();
            r.screenPosition = p;
            out.push_back(r);
            if (first) return;
        }
    }
}

std::vector<RaycastResult> UiService::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    Scan(screenPoint, false, out);
    return out;
}

RaycastResult UiService::Raycast(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    Scan(screenPoint, true, out);
    return out.empty() ? RaycastResult{} : out.front();
}

// Reuses the previous lists if the canvas, the hierarchy version, and each walked object with its
// component list version all match. The lists hold raw pointers, so they must not be used without
// this check.
void UiService::FindLayoutParts(const Canvas* canvas, const std::vector<Transform*>& walked, LayoutParts& parts) {
    const uint64_t hierarchy = GetHierarchyVersion();
    bool same = parts.canvas == canvas && parts.hierarchy == hierarchy && parts.nodes.size() == walked.size();
    for (size_t i = 0; same && i < walked.size(); ++i) {
        GameObject* go = walked[i]->GetGameObject();
        same = parts.nodes[i].first == go && parts.nodes[i].second == go->GetComponentListVersion();
    }
    if (same) return;
    parts.canvas = canvas;
    parts.hierarchy = hierarchy;
    parts.nodes.clear();
    parts.elements.clear();
    parts.controllers.clear();
    for (Transform* t : walked) parts.nodes.emplace_back(t->GetGameObject(), t->GetGameObject()->GetComponentListVersion());
    // Reversing a parents-first walk puts every child before its parent: A, B, C, D, with D under
    // C, is read as D, C, B, A. Sizes can then build on those of the children.
    for (auto it = walked.rbegin(); it != walked.rend(); ++it) {
        GameObject* go = (*it)->GetGameObject();
        for (int i = 0; i < go->GetComponentCount(); ++i) {
            Component* part = go->GetComponentAt(i);
            if (LayoutRolesOf(part) & 1)
                parts.elements.emplace_back(dynamic_cast<ILayoutElement*>(part), dynamic_cast<Behaviour*>(part));
        }
    }
    for (Transform* t : walked) {
        GameObject* go = t->GetGameObject();
        for (int i = 0; i < go->GetComponentCount(); ++i) {
            Component* part = go->GetComponentAt(i);
            if (LayoutRolesOf(part) & 2)
                parts.controllers.emplace_back(dynamic_cast<ILayoutController*>(part), dynamic_cast<Behaviour*>(part));
        }
    }
}

void UiService::UpdateCanvases() {
    // Counts the pass for as long as the object lives, so the count drops again on every way out,
    // including an exception.
    struct Pass {
        Pass() { ++layoutPasses; }
        ~Pass() { --layoutPasses; }
    } pass;
    const bool inner = layoutPasses > 1;
    std::vector<Transform*> innerWalk;
    LayoutParts innerParts;
    // A nested pass works on local lists. Refilling the kept ones would invalidate the ranges the
    // outer pass is still looping over.
    std::vector<Transform*>& walk = inner ? innerWalk : layoutWalk_;
    const std::vector<Canvas*> canvases = Canvases();
    if (!inner) layoutParts_.resize(canvases.size());
    for (size_t ci = 0; ci < canvases.size(); ++ci) {
        Canvas* c = canvases[ci];
        // Scalers run before the root rectangle is updated, and both before layout, so the layout
        // calls start from this pass's root size.
        for (CanvasScaler* s : c->GetGameObject()->GetComponents<CanvasScaler>()) s->Handle();
        c->UpdateRootRect();
        // Layout: sizes bottom-up, then placement top-down, first along x and then along y.
        walk.clear();
        CollectControllers(c->GetTransform(), walk);
        LayoutParts& parts = inner ? innerParts : layoutParts_[ci];
        FindLayoutParts(c, walk, parts);
        for (int axis = 0; axis < 2; ++axis) {
            for (auto [e, b] : parts.elements) {
                // Being enabled isn't part of the cache check, so it is tested at each call. A
                // part switched off by an earlier call in the same pass is skipped from then on.
                if (!Enabled(b)) continue;
                if (axis == 0) e->CalculateLayoutInputHorizontal();
                else e->CalculateLayoutInputVertical();
            }
            for (auto [lc, b] : parts.controllers) {
                if (!Enabled(b)) continue;
                if (axis == 0) lc->SetLayoutHorizontal();
                else lc->SetLayoutVertical();
            }
        }
    }
}

// Only raises the flag; the work is done at the next Batches call, so many changes in one frame
// can share one rebuild.
void MarkInterfaceDirty() {
    if (!Runtime::HasCurrent()) return;
    if (UiService* ui = Runtime::Current().FindService<UiService>()) ui->MarkDirty();
}

void UiService::OnStage(FrameStage stage) {
    if (stage == FrameStage::PointerEvents) {
        // Layout runs before the event system so that pointer handling sees current rectangles.
        // The pass at LateFrame then picks up what changed in between.
        UpdateCanvases();
        if (EventSystem* es = EventSystem::GetCurrent(); es && es->IsActiveAndEnabled()) es->Process();
    } else if (stage == FrameStage::LateFrame) {
        UpdateCanvases();
    }
}

}  // namespace engine
