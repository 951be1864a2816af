#pragma once
#include "engine/core/MonoBehaviour.h"

// A push-message receiver of another provider; it has no behaviour.
class FirebasePN : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<FirebasePN>& r) { r.Base<engine::MonoBehaviour>(); }
};
