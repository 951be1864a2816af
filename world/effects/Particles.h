#pragma once

// STUB: the particle factory; comes with the effects work.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

class Particles : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<Particles>& r) { r.Base<engine::MonoBehaviour>(); }
};
