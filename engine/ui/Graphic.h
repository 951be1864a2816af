#pragma once

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class RectTransform;

struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv0;
};

// Something drawn on a canvas: a coloured mesh in its rectangle's local space, and a target for the
// event system's pointer raycast. The mesh is rebuilt lazily after a change (GetMesh).
class Graphic : public MonoBehaviour {
public:
    static void Reflect(Reflector<Graphic>& r) {
        r.Base<MonoBehaviour>();
        r.Field("m_Color", &Graphic::color_);
        r.Field("m_RaycastTarget", &Graphic::raycastTarget_);
    }

    Color GetColor() const { return color_; }
    void SetColor(Color c);
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Colour a selectable's transition puts over the graphic (white: none).
    Color GetTintColor() const { return tint_; }
    void SetTintColor(Color c) { tint_ = c; }

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas at or above the graphic; null when none.
    Canvas* GetCanvas() const;
    // Order of drawing within its canvas, from the last raycast or draw-order pass (-1: not drawn).
    int GetDepth() const { return depth_; }
    // Set by the draw-order pass of the interface service.
    void SetDepth(int depth) { depth_ = depth; }

    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetAllDirty();
    bool IsVerticesDirty() const { return verticesDirty_; }
    // Counts layout-dirty marks, so owners can tell that a text or sprite change asks for re-layout.
    uint64_t GetLayoutVersion() const { return layoutVersion_; }

    // The mesh, rebuilt first when dirty.
    const std::vector<UIVertex>& GetMesh();
    void Rebuild();

    // Whether the pointer at `screenPoint` hits this graphic: inside its rectangle, and every filter
    // above it (canvas groups blocking raycasts, masks, the graphic's own hit test) agrees.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera);
    // The graphic's own hit test once the point is inside its rectangle (Image: alpha threshold).
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera);

protected:
    // Fills the mesh; the default is one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(std::vector<UIVertex>& vertices);
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class GraphicRaycaster;
    friend class UiService;
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color tint_ = Color::white();
    bool verticesDirty_ = true;
    uint64_t layoutVersion_ = 0;
    int depth_ = -1;
    std::vector<UIVertex> mesh_;
};

}  // namespace engine
