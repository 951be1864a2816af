#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"

// Breathes while its object is active: grows to 1.2 over 1 s, waits 1 s, shrinks back to 1 over 1 s,
// waits 1 s, and starts over (game time).
class BalloonInflation : public engine::MonoBehaviour {
public:
    static constexpr float kInflated = 1.2f;
    static constexpr float kStepTime = 1.0f;

    static void Reflect(engine::Reflector<BalloonInflation>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("Inflate", &BalloonInflation::Inflate);
    }

    // One breath, which starts the next when it ends.
    engine::Sequence Inflate();

protected:
    void OnEnable() override;
};
