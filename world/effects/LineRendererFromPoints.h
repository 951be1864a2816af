#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {
class LineRenderer;
}

// A line through the children "Wire1".."WireN" and on to an end point, at one depth.
class LineRendererFromPoints : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> m_Points;
    engine::Ref<engine::LineRenderer> m_Renderer;
    engine::Ref<engine::Transform> m_EndPoint;
    // Depth of every point; below 0.1 the end point's depth is used.
    float m_Z = 0;

    static void Reflect(engine::Reflector<LineRendererFromPoints>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_EndPoint", &LineRendererFromPoints::m_EndPoint);
        r.Field("m_Z", &LineRendererFromPoints::m_Z);
    }

protected:
    // The renderer and the "Wire<k>" children (a SceneError names the first one missing).
    void Start() override;
    // Points past the renderer's count are left out with its own error log.
    void Update() override;
};
