#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Sends a floating balloon along its path tween again after a random pause of 30 to 49 whole seconds.
class BaloonRestart : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<BaloonRestart>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("ReplayTween", &BaloonRestart::ReplayTween);
    }

    // The object's local-position tween: a new start delay, rewound and enabled (nothing without one).
    void ReplayTween();
};
