#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {
class LineRenderer;
}

// A closed outline through a list of points, drawn with its object's line renderer in local space.
class LineRendererContours : public engine::MonoBehaviour {
public:
    engine::Ref<engine::LineRenderer> m_Contour;
    std::vector<engine::Ref<engine::Transform>> m_Vertices;

    static void Reflect(engine::Reflector<LineRendererContours>& r);

    void SetVertices(const std::vector<engine::Transform*>& verts);
    // No points, no line points.
    void ClearPoints();
    // One line point per vertex (x, y relative to the object, depth 0) and the first again to close it;
    // start width 0.1. With no vertex the line stays empty.
    void CreateContours();
    // Adds the line renderer when missing.
    void CheckComponents();
};
