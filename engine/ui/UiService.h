#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Camera;
class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class GraphicRaycaster;
class ILayoutController;
class ILayoutElement;
class Mask;
class RectTransform;
class TypeInfo;

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;       // the canvas whose raycaster found it
    int sortingOrder = 0;     // of the canvas batch it draws in
    int depth = 0;            // draw order within that batch (higher is on top)
    Vector2 screenPosition;
    bool IsValid() const { return gameObject.IsValid(); }
};

// A rectangle that clips what is drawn below it: a RectMask2D's own rectangle, or a Mask's graphic.
struct UiClip {
    Ref<RectTransform> rect;
    Ref<Graphic> maskGraphic;  // a Mask's graphic (its own hit test applies too); null for a RectMask2D
};

// One graphic of a batch, in draw order, with what filters it (masks and canvas groups above it, up to the
// batch's canvas) and its last screen rectangle.
struct UiDrawEntry {
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;              // nearest canvas: its raycaster decides whether the graphic is hit
    int clipBegin = 0, clipEnd = 0;  // into the batch's clips, outermost first
    int groupBegin = 0, groupEnd = 0;  // into the batch's groups, nearest first
    // Screen rectangle while the graphic is axis-aligned on a screen-overlay canvas; `aligned` false otherwise.
    uint64_t transformVersion = ~uint64_t(0);
    bool aligned = false;
    Rect screenRect;
};

// The graphics one canvas draws in one go: a root canvas, or a nested canvas that overrides sorting.
struct UiBatch {
    Ref<Canvas> canvas;
    bool overlay = false;  // screen overlay: drawn over every camera, hit first
    int sortingOrder = 0;
    int order = 0;         // hierarchy order among batches
    std::vector<UiDrawEntry> entries;  // bottom first
    std::vector<UiClip> clips;
    std::vector<Ref<CanvasGroup>> groups;
};

// The interface toolkit's per-runtime state: live canvases and graphics, the canvas pass (scalers, root
// rectangles, layout) at FrameStage::LateFrame, and pointer dispatch through the current event system at
// FrameStage::PointerEvents.
//
// It also keeps the interface side of the draw list: batches per canvas in draw order, which both the front
// end and the pointer raycast read. The batches are rebuilt only after a change (a graphic, canvas, mask or
// canvas group enabled or disabled, a canvas's sorting changed, the object tree changed shape); screen
// rectangles are refreshed only for graphics whose transform changed.
class UiService : public RuntimeService {
public:
    void Register(Graphic* g);
    void Unregister(Graphic* g);
    void Register(Canvas* c);
    void Unregister(Canvas* c);
    // Something that changes batches or filters changed (mask, canvas group, sorting); rebuilt on next use.
    void MarkDirty() { dirty_ = true; }

    // Every graphic hit at `screenPoint`, topmost first: canvases by batch (screen overlay above the
    // others, then higher sorting order, then later in the hierarchy), then later-drawn graphics
    // first. Only canvases with an enabled GraphicRaycaster take part; graphics with raycast target
    // off, those outside a mask above them, and those whose canvas groups don't block raycasts, are skipped.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The topmost of those; invalid when nothing is hit.
    RaycastResult Raycast(Vector2 screenPoint);
    // Batches bottom first (the reverse of the raycast's order), rebuilt first when stale.
    const std::vector<UiBatch>& Batches();
    // Rebuilds so far; a frame with no change adds none.
    uint64_t GetRebuildCount() const { return rebuilds_; }
    // Scalers, root canvas rectangles and layout groups, now.
    void UpdateCanvases();
    // Live root canvases in draw order (bottom first).
    std::vector<Canvas*> Canvases() const;
    Vector2 ScreenSize() const;
    float ScreenDpi() const;

    void OnStage(FrameStage stage) override;

private:
    enum class Kind : uint8_t { Other, Canvas, Graphic, Mask, RectMask, Group };
    struct Walker;
    Kind KindOf(Component* c);
    // Bit 1: the type is a layout element, bit 2: a layout controller; kept per type like kinds_.
    uint8_t LayoutRolesOf(Component* c);
    // One canvas's layout parts in call order, kept while the tree, the walked objects and their component
    // lists stay the same (the layout pass runs twice a frame over every node).
    struct LayoutParts {
        const Canvas* canvas = nullptr;
        uint64_t hierarchy = 0;
        std::vector<std::pair<GameObject*, uint64_t>> nodes;  // walk order, with component list versions
        std::vector<std::pair<ILayoutElement*, Behaviour*>> elements;       // bottom-up
        std::vector<std::pair<ILayoutController*, Behaviour*>> controllers;  // top-down
    };
    void FindLayoutParts(const Canvas* canvas, const std::vector<Transform*>& walked, LayoutParts& parts);
    void Rebuild();
    void RefreshRects();
    // Top-first scan; stops after the first hit when `first`.
    void Scan(Vector2 screenPoint, bool first, std::vector<RaycastResult>& out);

    std::vector<Ref<Graphic>> graphics_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<UiBatch> batches_;
    std::unordered_map<const TypeInfo*, Kind> kinds_;
    std::unordered_map<const TypeInfo*, uint8_t> layoutRoles_;
    std::vector<LayoutParts> layoutParts_;  // by canvas, in Canvases() order
    std::vector<Transform*> layoutWalk_;
    bool dirty_ = true;
    uint64_t builtHierarchy_ = 0;
    uint64_t rectsChangeCount_ = ~uint64_t(0);
    uint64_t rebuilds_ = 0;
};

// Marks the current runtime's interface batches stale (no-op without a runtime); for masks, groups, canvases.
void MarkInterfaceDirty();

}  // namespace engine
