#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiService.h"

namespace engine {

// Clips its children (pointers and drawing) to its own rectangle, without needing a graphic.
class RectMask2D : public Behaviour {
public:
    static void Reflect(Reflector<RectMask2D>& r) { r.Base<Behaviour>(); }

protected:
    void OnComponentEnable() override { MarkInterfaceDirty(); }
    void OnComponentDisable() override { MarkInterfaceDirty(); }
};

}  // namespace engine
