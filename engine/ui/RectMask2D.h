#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips its children to its own rectangle, without needing a graphic.
class RectMask2D : public Behaviour {
public:
    static void Reflect(Reflector<RectMask2D>& r) { r.Base<Behaviour>(); }
};

}  // namespace engine
