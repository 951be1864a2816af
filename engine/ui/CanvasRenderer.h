#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"  // AddComponent<T> needs LifecycleHooks
#include "engine/core/Reflect.h"

namespace engine {

// Marks an interface element as drawn by its canvas. It holds no state of its own: the graphic on the same
// object says what is drawn.
class CanvasRenderer : public Component {
public:
    static void Reflect(Reflector<CanvasRenderer>& r) { r.Base<Component>(); }
};

}  // namespace engine
