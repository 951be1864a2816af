/*
 * Copies the world positions of two transforms into points 0 and 1 of a line renderer each frame,
 * and leaves the line untouched while any of the three references is null.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace engine {
class LineRenderer;
}

// A line between two placements, kept up every frame.
class LineRendererOfTransforms : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> m_Point1;
    engine::Ref<engine::Transform> m_Point2;
    // Has to be assigned, since Update does not search the object for one.
    engine::Ref<engine::LineRenderer> m_LineRenderer;

    static void Reflect(engine::Reflector<LineRendererOfTransforms>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Point1", &LineRendererOfTransforms::m_Point1);
        r.Field("m_Point2", &LineRendererOfTransforms::m_Point2);
        r.Field("m_LineRenderer", &LineRendererOfTransforms::m_LineRenderer);
    }

protected:
    void Update() override;
};
