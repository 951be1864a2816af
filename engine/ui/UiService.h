#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;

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

// The interface toolkit's per-runtime state: live canvases and graphics, the canvas pass (scalers,
// root rectangles, layout) at FrameStage::LateFrame, and pointer dispatch through the current event
// system at FrameStage::PointerEvents.
class UiService : public RuntimeService {
public:
    void Register(Graphic* g);
    void Unregister(Graphic* g);
    void Register(Canvas* c);
    void Unregister(Canvas* c);

    // Every graphic hit at `screenPoint`, topmost first: canvases by batch (screen overlay above the
    // others, then higher sorting order, then later in the hierarchy), then later-drawn graphics
    // first. Only canvases with an enabled GraphicRaycaster take part; graphics with raycast target
    // off, and those whose canvas groups don't block raycasts, are skipped.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Scalers, root canvas rectangles and layout groups, now.
    void UpdateCanvases();
    // Live root canvases in draw order (bottom first).
    std::vector<Canvas*> Canvases() const;
    Vector2 ScreenSize() const;
    float ScreenDpi() const;

    void OnStage(FrameStage stage) override;

private:
    std::vector<Ref<Graphic>> graphics_;
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
