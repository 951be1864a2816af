#include "engine/ui/UiService.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    Ref<T> r(item);
    std::erase_if(list, [&](const Ref<T>& x) { return !x.IsValid() || x == r; });
    list.push_back(r);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    Ref<T> r(item);
    std::erase_if(list, [&](const Ref<T>& x) { return !x.IsValid() || x == r; });
}

Canvas* EnabledCanvasOn(GameObject* go) {
    for (Canvas* c : go->GetComponents<Canvas>())
        if (c->IsEnabled()) return c;
    return nullptr;
}

struct Batch {
    Canvas* canvas;
    int modeRank;  // overlay above camera and world canvases
    int sortingOrder;
    int order;     // hierarchy order among batches
};

// Walks a batch's subtree in draw order: graphics get increasing depths; canvases that sort on
// their own start new batches and are walked separately.
void Walk(Transform* t, Canvas* nearest, bool batchRoot, int& depth, std::vector<Batch>* nested, int& order,
          std::vector<std::pair<Graphic*, Canvas*>>* out) {
    GameObject* go = t->GetGameObject();
    if (!go->IsActiveInHierarchy()) return;
    if (Canvas* c = EnabledCanvasOn(go)) {
        if (!batchRoot && c->IsOverrideSorting()) {
            if (nested) {
                Canvas* root = c->GetRootCanvas();
                nested->push_back({c, root->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0, c->GetSortingOrder(), order++});
            }
            return;
        }
        nearest = c;
    }
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->IsEnabled()) continue;
        g->SetDepth(depth++);
        if (out) out->emplace_back(g, nearest);
    }
    for (int i = 0; i < t->GetChildCount(); ++i) Walk(t->GetChild(i), nearest, false, depth, nested, order, out);
}

void CollectControllers(Transform* t, std::vector<Transform*>& out) {
    if (!t->GetGameObject()->IsActiveInHierarchy()) return;
    out.push_back(t);
    for (int i = 0; i < t->GetChildCount(); ++i) CollectControllers(t->GetChild(i), out);
}

bool ControllerEnabled(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->IsActiveAndEnabled();
}

}  // namespace

void UiService::Register(Graphic* g) { AddUnique(graphics_, g); }
void UiService::Unregister(Graphic* g) { RemoveItem(graphics_, g); }
void UiService::Register(Canvas* c) { AddUnique(canvases_, c); }
void UiService::Unregister(Canvas* c) { RemoveItem(canvases_, c); }

Vector2 UiService::ScreenSize() const {
    const RuntimeSettings& s = Runtime::Current().Settings();
    return {static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight)};
}

float UiService::ScreenDpi() const { return Runtime::Current().Settings().screenDpi; }

std::vector<Canvas*> UiService::Canvases() const {
    std::vector<Canvas*> out;
    for (const auto& r : canvases_)
        if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    return out;
}

std::vector<RaycastResult> UiService::RaycastAll(Vector2 screenPoint) {
    std::vector<Batch> batches;
    int order = 0;
    for (Canvas* c : Canvases())
        batches.push_back({c, c->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0, c->GetSortingOrder(), order++});
    struct Hit {
        RaycastResult r;
        int modeRank, batchOrder;
    };
    std::vector<Hit> hits;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        Batch batch = batches[b];
        int depth = 0;
        std::vector<std::pair<Graphic*, Canvas*>> graphics;
        Walk(batch.canvas->GetTransform(), batch.canvas, true, depth, &batches, order, &graphics);
        for (auto& [g, canvas] : graphics) {
            GraphicRaycaster* rc = canvas->GetGameObject()->GetComponent<GraphicRaycaster>();
            if (!rc || !rc->IsActiveAndEnabled()) continue;
            if (!g->IsRaycastTarget()) continue;
            if (!g->Raycast(screenPoint, canvas->GetEventCamera())) continue;
            RaycastResult r;
            r.gameObject = Ref<GameObject>(g->GetGameObject());
            r.graphic = Ref<Graphic>(g);
            r.canvas = Ref<Canvas>(canvas);
            r.sortingOrder = batch.sortingOrder;
            r.depth = g->GetDepth();
            r.screenPosition = screenPoint;
            hits.push_back({r, batch.modeRank, batch.order});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.modeRank != b.modeRank) return a.modeRank > b.modeRank;
        if (a.r.sortingOrder != b.r.sortingOrder) return a.r.sortingOrder > b.r.sortingOrder;
        if (a.batchOrder != b.batchOrder) return a.batchOrder > b.batchOrder;
        return a.r.depth > b.r.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (Hit& h : hits) out.push_back(h.r);
    return out;
}

void UiService::UpdateCanvases() {
    for (Canvas* c : Canvases()) {
        for (CanvasScaler* s : c->GetGameObject()->GetComponents<CanvasScaler>()) s->Handle();
        c->UpdateRootRect();
        // Layout: sizes bottom-up, then placement top-down, first along x and then along y.
        std::vector<Transform*> nodes;
        CollectControllers(c->GetTransform(), nodes);
        for (int axis = 0; axis < 2; ++axis) {
            for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
                for (ILayoutElement* e : (*it)->GetGameObject()->GetComponents<ILayoutElement>()) {
                    if (!ControllerEnabled(dynamic_cast<Component*>(e))) continue;
                    if (axis == 0) e->CalculateLayoutInputHorizontal();
                    else e->CalculateLayoutInputVertical();
                }
            for (Transform* t : nodes)
                for (ILayoutController* lc : t->GetGameObject()->GetComponents<ILayoutController>()) {
                    if (!ControllerEnabled(dynamic_cast<Component*>(lc))) continue;
                    if (axis == 0) lc->SetLayoutHorizontal();
                    else lc->SetLayoutVertical();
                }
        }
    }
}

void UiService::OnStage(FrameStage stage) {
    if (stage == FrameStage::PointerEvents) {
        UpdateCanvases();
        if (EventSystem* es = EventSystem::GetCurrent(); es && es->IsActiveAndEnabled()) es->Process();
    } else if (stage == FrameStage::LateFrame) {
        UpdateCanvases();
    }
}

}  // namespace engine
