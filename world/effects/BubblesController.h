#pragma once

// STUB: the condition bubbles of sick characters; comes with the effects work.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

class BubblesController : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<BubblesController>& r) { r.Base<engine::MonoBehaviour>(); }
};
