#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Fixes the screen orientation of its scene on the first frame: portrait, or landscape-left.
class RotationScript : public engine::MonoBehaviour {
public:
    bool isPortrait = false;

    static void Reflect(engine::Reflector<RotationScript>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("isPortrait", &RotationScript::isPortrait);
    }

protected:
    void Start() override;
};
