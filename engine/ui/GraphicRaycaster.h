#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Lets the event system hit the graphics of the canvas on its object (those whose nearest canvas it
// is). A canvas without an enabled raycaster takes no pointer events.
class GraphicRaycaster : public Behaviour {
public:
    static void Reflect(Reflector<GraphicRaycaster>& r) {
        r.Base<Behaviour>();
        r.Field("m_IgnoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics_);
    }
    bool GetIgnoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }

private:
    bool ignoreReversedGraphics_ = true;
};

}  // namespace engine
