#pragma once
#include "engine/core/MonoBehaviour.h"

// A push-message receiver of another provider; it has no behaviour.
class CleverTapPN : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<CleverTapPN>& r) { r.Base<engine::MonoBehaviour>(); }
};
