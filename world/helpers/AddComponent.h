#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// On its first frame gives every direct child an interface renderer (one already there is kept).
class AddComponent : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<AddComponent>& r) { r.Base<engine::MonoBehaviour>(); }

protected:
    void Start() override;
};
