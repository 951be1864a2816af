#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Base of the world's managers. App calls Init once when the world root is created.
class MainComponent : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<MainComponent>& r) { r.Base<engine::MonoBehaviour>(); }

    virtual void Init() {}
    // Kept for subclasses; nothing calls it.
    virtual void LateInit() {}
};
