#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Turns `target` clockwise on screen about its own depth axis at Speed degrees per second of game time.
class TovanaRotateUtility : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    float Speed = 0.0f;

    static void Reflect(engine::Reflector<TovanaRotateUtility>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("target", &TovanaRotateUtility::target);
        r.Field("Speed", &TovanaRotateUtility::Speed);
    }

protected:
    void Update() override;
};
