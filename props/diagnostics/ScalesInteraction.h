#pragma once

#include "props/diagnostics/ScalesCounter.h"
#include "world/core/InteractableObject.h"

// The scales' platform pressed by hand: 1 to 4 while pressed, 0 when let go; nothing while anyone stands on
// the scales.
class ScalesInteraction : public ScalesCounter<InteractableObject> {
public:
    static void Reflect(engine::Reflector<ScalesInteraction>& r) { r.Base<ScalesCounter<InteractableObject>>(); }

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
