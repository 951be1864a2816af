#pragma once

#include "questions/screens/MascotAnimation.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"

// A mascot controller kept for the scenes that carry it; it changes nothing.
class MascotAnimationController : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<MascotAnimationController>& r) { r.Base<engine::MonoBehaviour>(); }

    void SetAnimation(bool /*loop*/, float /*timeScale*/) {}
    void SetCharecterState(MascotAnimation /*type*/) {}
    // Waits 0.1 s and ends.
    engine::Sequence GiobackToIdeal() { co_await engine::WaitForSeconds{0.1f}; }
};
