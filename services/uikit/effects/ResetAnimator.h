#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

#include <functional>

// Puts the shared mascot animator back to the mascot's idle state whenever its object is enabled.
class ResetAnimator : public engine::MonoBehaviour {
public:
    // The mascot animation handler lives in the question flow, above this layer; it points this at its
    // ResetAnimator. Empty: nothing happens.
    static inline std::function<void()> MascotResetAnimator;

    static void Reflect(engine::Reflector<ResetAnimator>& r) { r.Base<engine::MonoBehaviour>(); }

    static void ResetStatics() { MascotResetAnimator = nullptr; }

protected:
    void OnEnable() override {
        if (std::function<void()> reset = MascotResetAnimator) reset();
    }
};
